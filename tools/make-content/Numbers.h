#pragma once

#include <cstdio>
#include <string>

namespace makecontent {

// A number as the command-line tools read it: a point for decimals, at most four of them,
// no trailing zeros. The program keeps the C locale, so the point never turns into a comma.
inline std::string FormatNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string s(text);
    while (s.back() == '0') {
        s.pop_back();
    }
    if (s.back() == '.') {
        s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

}  // namespace makecontent
