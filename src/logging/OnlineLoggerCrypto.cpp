/*
 * Encrypts, signs and escapes text for online log uploads. The constructor decodes the key and
 * vector once and keeps the results as optionals, so bad settings surface when EncryptPayload is
 * called, not at construction. Signing, Base64 and escaping are static and use neither setting.
 */
#include "src/logging/OnlineLoggerCrypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>
#include <stdexcept>

#include "src/common/Base64.h"
#include "src/common/Errors.h"

namespace NuvUtils::Common::Logging {
namespace {

// The decoded text when it has exactly `length` ASCII characters.
std::optional<std::string> asciiOfLength(const std::string& base64, size_t length) {
    // Malformed Base64 ends as an empty optional, the same result as a wrong length, so the
    // constructor does not throw a FormatError.
    try {
        std::string text = OnlineLoggerCrypto::Base64Decode(base64);
        if (text.size() != length) {
            return std::nullopt;
        }
        // The size check counts bytes; with every byte at most 0x7F, bytes and characters are the
        // same number. The unsigned type matters, since a signed char could never exceed 0x7F.
        for (unsigned char c : text) {
            if (c > 0x7F) {
                return std::nullopt;
            }
        }
        return text;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
}  // namespace

OnlineLoggerCrypto::OnlineLoggerCrypto(std::string key, std::string iv)
    : key(std::move(key)), iv(std::move(iv)) {
    // The parameters share the members' names and have been moved from, so `this->` is needed to
    // read the stored texts. In padded Base64, 32 bytes take 44 characters and 16 bytes take 24.
    keyBytes_ = asciiOfLength(this->key, 32);
    ivBytes_ = asciiOfLength(this->iv, 16);
}

std::string OnlineLoggerCrypto::EncryptPayload(const std::string& text) const {
    // Checked before the settings, so empty text gives an ArgumentError even when the key is
    // unusable.
    if (text.empty()) {
        throw ArgumentError("The string which needs to be encrypted can not be null.", "text");
    }
    if (!IsConfigured()) {
        throw InvalidOperationError(
            "The online logger's key or vector setting is missing or malformed.");
    }
    // The unique_ptr frees the context on every way out, the throws included.
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    auto* keyData = reinterpret_cast<const unsigned char*>(keyBytes_->data());
    auto* ivData = reinterpret_cast<const unsigned char*>(ivBytes_->data());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, keyData, ivData) != 1) {
        throw std::runtime_error("Cannot set up the online log cipher");
    }
    // Padding adds 1 to 16 bytes, so 16 spare bytes always suffice: 20 bytes of text become 32,
    // and 32 become 48.
    std::string out(text.size() + 16, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    if (EVP_EncryptUpdate(ctx.get(), buffer, &written,
                          reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size())) != 1) {
        throw std::runtime_error("Cannot run the online log cipher");
    }
    int total = written;
    // Writes the padded last block behind what the update produced. For 20 bytes the update writes
    // 16 and this call 16 more; the buffer of 36 is then cut to 32.
    if (EVP_EncryptFinal_ex(ctx.get(), buffer + total, &written) != 1) {
        throw std::runtime_error("Cannot run the online log cipher");
    }
    total += written;
    out.resize(static_cast<size_t>(total));
    return Base64Encode(out);
}

std::string OnlineLoggerCrypto::SignPayload(const std::string& text, const std::string& secret) {
    std::string secretText = Base64Decode(secret);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), secretText.data(), static_cast<int>(secretText.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length)) {
        throw std::runtime_error("Cannot sign the online log payload");
    }
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0xA7 becomes "a7".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0F];
    }
    return out;
}

std::string OnlineLoggerCrypto::Base64Decode(const std::string& base64EncodedData) {
    return Common::Base64::Decode(base64EncodedData);
}

std::string OnlineLoggerCrypto::Base64Encode(std::string_view bytes) {
    return Common::Base64::Encode(bytes);
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes: a space gives %20,
// the bytes C3 A9 give %C3%A9. Base64's "+", "/" and "=" are escaped too.
std::string OnlineLoggerCrypto::EscapeDataString(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace NuvUtils::Common::Logging
