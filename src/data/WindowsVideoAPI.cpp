#include "src/data/WindowsVideoAPI.h"

#include <array>
#include <charconv>
#include <utility>

#include "src/common/Errors.h"

namespace NuvUtils::Data {
namespace {
constexpr std::array<std::pair<WindowsVideoAPI, const char*>, 4> kNames{{
    {WindowsVideoAPI::FORCE_DIRECTSHOW_NO_HW, "FORCE_DIRECTSHOW_NO_HW"},
    {WindowsVideoAPI::FORCE_DIRECTSHOW_HW, "FORCE_DIRECTSHOW_HW"},
    {WindowsVideoAPI::FORCE_MF_NO_HW, "FORCE_MF_NO_HW"},
    {WindowsVideoAPI::FORCE_MF_HW, "FORCE_MF_HW"},
}};
}  // namespace

std::string ToString(WindowsVideoAPI api) {
    for (const auto& [value, name] : kNames) {
        if (value == api) {
            return name;
        }
    }
    return std::to_string(static_cast<int32_t>(api));
}

WindowsVideoAPI ParseWindowsVideoAPI(const std::string& text) {
    for (const auto& [value, name] : kNames) {
        if (text == name) {
            return value;
        }
    }
    int32_t number = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    auto [ptr, ec] = std::from_chars(begin, end, number);
    if (begin != end && ec == std::errc() && ptr == end) {
        return static_cast<WindowsVideoAPI>(number);
    }
    throw ArgumentError("Unknown WindowsVideoAPI value: " + text, "value");
}

}  // namespace NuvUtils::Data
