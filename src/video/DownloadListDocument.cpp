/*
 * Reads the numbered entries of a JSON download list into two parallel lists, in which index k
 * belongs to "file" + k. Parse counts up from 0 and has parseSize turn each size text into a
 * number. A malformed entry throws, so the caller gets the complete list or none.
 */
#include "src/video/DownloadListDocument.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "src/common/Errors.h"

namespace NuvUtils::Video {
namespace {
int64_t parseSize(const nlohmann::json& size, const std::string& member) {
    if (!size.is_string()) {
        throw FormatError("Download list entry " + member + " has no size text");
    }
    const std::string& text = size.get_ref<const std::string&>();
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end is checked as well:
    // "12kb" stops after "12" and is refused. A number beyond 64 bits sets ec.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw FormatError("Download list entry " + member + " has the size '" + text +
                          "', which is not a whole number of bytes");
    }
    return value;
}
}  // namespace

DownloadListDocument DownloadListDocument::Parse(const std::string& json) {
    // The last argument turns off the parser's exceptions; broken text comes back as a discarded
    // value and is reported as a FormatError like the other faults.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw FormatError("The download list is not a JSON object");
    }
    DownloadListDocument list;
    // The numbers must have no gap: "file0", "file1" and "file3" give two entries, and an object
    // without "file0" gives an empty list.
    for (int k = 0;; ++k) {
        std::string member = "file" + std::to_string(k);
        auto entry = document.find(member);
        if (entry == document.end()) {
            break;
        }
        if (!entry->is_object() || !entry->contains("name") || !(*entry)["name"].is_string()) {
            throw FormatError("Download list entry " + member + " has no file name");
        }
        list.fileNames.push_back((*entry)["name"].get<std::string>());
        // A missing size is passed on as JSON null, which parseSize refuses because it is not a
        // string.
        list.fileSizeInBytes.push_back(
            parseSize(entry->contains("size") ? (*entry)["size"] : nlohmann::json(), member));
    }
    return list;
}

}  // namespace NuvUtils::Video
