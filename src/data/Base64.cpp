/*
 * Converts between bytes and Base64 text, three bytes to four symbols, by packing each group into
 * a 24-bit number and cutting it up again. Encode pads the last group with "=". Decode skips
 * blanks, looks symbols up in a table built at compile time from the same alphabet, and throws a
 * FormatError on other malformed input.
 */
#include "src/data/Base64.h"

#include <array>
#include <cstdint>

#include "src/common/Errors.h"

namespace NuvUtils::Data {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr const char* kInvalid = "The input is not a valid Base-64 string.";

// Maps a byte to its six-bit value, or to -1 when it is not in the alphabet. "=" also maps to -1,
// which is how Decode refuses padding in the wrong place.
constexpr std::array<int8_t, 256> decodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) {
        v = -1;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    }
    return table;
}
constexpr auto kDecode = decodeTable();

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 symbols.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t v = (static_cast<uint8_t>(bytes[i]) << 16) |
                     (static_cast<uint8_t>(bytes[i + 1]) << 8) | static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, and the missing ones count as zero bits. The single byte "A"
        // (0x41) gives v = 0x410000, two symbols of value 16 and two pads: "QQ==".
        uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
        if (rest == 2) {
            v |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        }
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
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
    size_t padding = 0;
    if (!symbols.empty() && symbols.back() == '=') {
        // The length is a non-zero multiple of four here, so the second-last symbol exists.
        padding = symbols[symbols.size() - 2] == '=' ? 2 : 1;
    }
    std::string out;
    out.reserve(symbols.size() / 4 * 3);
    for (size_t i = 0; i < symbols.size(); i += 4) {
        bool last = i + 4 == symbols.size();
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = symbols[i + k];
            int8_t d = kDecode[static_cast<unsigned char>(c)];
            // Only the last one or two places of the final group may hold "=". They add zero bits,
            // which keeps the real symbols at their usual shifts.
            bool padSlot = last && k >= 4 - padding;
            if (padSlot) {
                if (c != '=') {
                    throw FormatError(kInvalid);
                }
                d = 0;
            } else if (d < 0) {
                throw FormatError(kInvalid);
            }
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        out += static_cast<char>((v >> 16) & 0xFF);
        // Each pad stands for one absent byte: "QQ==" has two, so only the top byte, "A", is
        // written.
        if (!last || padding < 2) {
            out += static_cast<char>((v >> 8) & 0xFF);
        }
        if (!last || padding < 1) {
            out += static_cast<char>(v & 0xFF);
        }
    }
    return out;
}

}  // namespace NuvUtils::Data
