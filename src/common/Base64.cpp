/*
 * Converts whole strings to and from Base64 through OpenSSL's block functions. Decode first drops
 * white space, then checks length and padding itself and leaves the alphabet to OpenSSL; each
 * refusal is the same FormatError.
 */
#include "src/common/Base64.h"

#include <openssl/evp.h>

#include "src/common/Errors.h"

namespace NuvUtils::Common {
namespace {
constexpr const char* kInvalid = "The input is not a valid Base-64 string.";

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Four symbols per started group of three bytes, plus one for the terminating zero OpenSSL
    // writes: 4 bytes give 2 * 4 + 1 = 9. The resize below drops that zero.
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                 reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(length));
    return out;
}

std::string Base64::Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        if (!isSpace(c)) {
            symbols += c;
        }
    }
    if (symbols.size() % 4 != 0) {
        throw FormatError(kInvalid);
    }
    // Padding may only close the last group, one or two '=' long; OpenSSL would read a '='
    // elsewhere as a zero.
    size_t firstPad = symbols.find('=');
    // Counts from the first '=' to the end: "QQ==" gives 2, "Q=Q=" gives 3 and is refused. "QQ=Q"
    // also gives 2, but the search finds the Q after the padding.
    size_t padding = firstPad == std::string::npos ? 0 : symbols.size() - firstPad;
    if (padding > 2 || (padding > 0 && symbols.find_first_not_of('=', firstPad) != std::string::npos)) {
        throw FormatError(kInvalid);
    }
    // Room for three bytes per group. "QQ==" decodes to a length of 3, and taking off its padding
    // of 2 leaves the single byte "A".
    std::string out(symbols.size() / 4 * 3, '\0');
    int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                 reinterpret_cast<const unsigned char*>(symbols.data()),
                                 static_cast<int>(symbols.size()));
    if (length < 0) {
        throw FormatError(kInvalid);
    }
    // EVP_DecodeBlock counts the zero bytes that stand for the padding.
    out.resize(static_cast<size_t>(length) - padding);
    return out;
}

}  // namespace NuvUtils::Common
