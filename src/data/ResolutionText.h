#pragma once

#include <string>

#include "engine/core/Screen.h"

namespace NuvUtils::Data {

// The text form in which resolutions are stored: width, "x", height in decimal (1024x768).
class ResolutionText {
  public:
    // "1024x768" for 1024 by 768; the refresh rate is not written.
    static std::string Format(const engine::Resolution& resolution);
    // Width and height of a stored text (the refresh rate reads 0). Throws FormatError unless
    // the text has exactly one "x", both parts are decimal integers and neither is -1.
    static engine::Resolution Parse(const std::string& text);
};

}  // namespace NuvUtils::Data
