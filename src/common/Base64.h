#pragma once

#include <string>
#include <string_view>

namespace NuvUtils::Common {

// Base64 with the standard alphabet and '=' padding (OpenSSL underneath).
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Decodes `text`; white space is skipped. Malformed text is a FormatError
    // "The input is not a valid Base-64 string.".
    static std::string Decode(std::string_view text);
};

}  // namespace NuvUtils::Common
