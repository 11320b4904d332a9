#pragma once

#include <string>
#include <string_view>

namespace NuvUtils::Data {

// Base64 with the standard alphabet and '=' padding.
class Base64 {
  public:
    static std::string Encode(std::string_view bytes);
    // Decodes `text`; white space is skipped. Malformed text is a FormatError.
    static std::string Decode(std::string_view text);
};

}  // namespace NuvUtils::Data
