#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace NuvUtils::Common::Logging {

// Cipher and signer of online log uploads: AES-256 in CBC mode with PKCS#7 padding, Base64
// outside, and an HMAC-SHA256 signature. Key and vector are Base64 texts from the product
// settings that decode to 32 and 16 ASCII characters; the publisher's service uses the same.
class OnlineLoggerCrypto {
  public:
    OnlineLoggerCrypto(std::string key, std::string iv);

    // Whether key and vector decode to 32 and 16 ASCII characters.
    bool IsConfigured() const { return keyBytes_.has_value() && ivBytes_.has_value(); }

    // UTF-8 text to Base64 of its encryption. Empty text is an ArgumentError; an unusable key
    // or vector an InvalidOperationError.
    std::string EncryptPayload(const std::string& text) const;
    // HMAC-SHA256 of `text`, keyed with the UTF-8 bytes of the Base64-decoded `secret`, as 64
    // lower-case hexadecimal digits. Malformed Base64 is a FormatError.
    static std::string SignPayload(const std::string& text, const std::string& secret);
    // Decodes Base64 text (standard alphabet, padded) and reads the bytes as UTF-8 text.
    // Malformed Base64 is a FormatError.
    static std::string Base64Decode(const std::string& base64EncodedData);
    // Base64 text of `bytes` (standard alphabet, padded).
    static std::string Base64Encode(std::string_view bytes);
    // `text` as a URI data string: everything except letters, digits and "-._~" becomes %XX.
    static std::string EscapeDataString(const std::string& text);

    // The settings' Base64 texts.
    const std::string key;
    const std::string iv;

  private:
    std::optional<std::string> keyBytes_;
    std::optional<std::string> ivBytes_;
};

}  // namespace NuvUtils::Common::Logging
