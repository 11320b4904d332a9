#pragma once

#include <optional>
#include <string>

namespace NuvUtils::Data {

// One line of the download tool's progress meter, e.g.
//   " 45  100M   45 45.0M    0     0  10.0M      0  0:00:10  0:00:04  0:00:06 10.0M"
// (percentage done first, time left eleventh).
struct CurlProgress {
    // The first field as an integer; -1 when it is not one.
    int percent = -1;
    // The time left as the tool prints it (h:mm:ss), when the line has one.
    std::optional<std::string> eta;

    // Reads a line; none for lines that are not progress lines (empty, or not starting with a
    // digit once trimmed, such as the meter's headings).
    static std::optional<CurlProgress> Parse(const std::string& line);
    // The line without white space around it.
    static std::string Trim(const std::string& line);
};

}  // namespace NuvUtils::Data
