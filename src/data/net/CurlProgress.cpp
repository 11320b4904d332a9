#include "src/data/net/CurlProgress.h"

#include <charconv>
#include <regex>
#include <sstream>
#include <vector>

namespace NuvUtils::Data {
namespace {
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
}  // namespace

std::string CurlProgress::Trim(const std::string& line) {
    size_t begin = 0;
    size_t end = line.size();
    while (begin < end && isSpace(line[begin])) {
        ++begin;
    }
    while (end > begin && isSpace(line[end - 1])) {
        --end;
    }
    return line.substr(begin, end - begin);
}

std::optional<CurlProgress> CurlProgress::Parse(const std::string& line) {
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] < '0' || trimmed[0] > '9') {
        return std::nullopt;
    }
    std::vector<std::string> fields;
    std::istringstream in(trimmed);
    for (std::string field; in >> field;) {
        fields.push_back(field);
    }
    CurlProgress out;
    const std::string& first = fields[0];
    int value = 0;
    auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), value);
    if (error == std::errc() && end == first.data() + first.size()) {
        out.percent = value;
    }
    if (fields.size() > 10) {
        static const std::regex kTimeLeft(R"(\d{1,2}:\d{2}:\d{2})");
        std::string left = Trim(fields[10]);
        if (std::regex_match(left, kTimeLeft)) {
            out.eta = left;
        }
    }
    return out;
}

}  // namespace NuvUtils::Data
