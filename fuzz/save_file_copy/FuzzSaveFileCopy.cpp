// Feeds arbitrary bytes to the reading path of a stored save-file copy. The first byte picks
// what the rest is: a stored copy (decrypted once or twice, then parsed), a document text that
// is encrypted and read back, or a document text parsed directly. Whatever parses must survive
// its own text form unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/data/Crypto.h"
#include "src/data/SaveDocument.h"
#include "src/data/SaveFileCopy.h"

namespace {
using NuvUtils::Data::Crypto;
using NuvUtils::Data::SaveDocument;
using NuvUtils::Data::SaveFileCopy;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A parsed document written out and read again gives the same members, and its text is a fixed
// point of reading and writing.
void checkRoundTrip(const SaveDocument& document) {
    std::string text = document.ToString();
    auto again = SaveDocument::Parse(text);
    require(again.has_value());
    require(again->Keys() == document.Keys());
    for (const auto& key : document.Keys()) {
        require(again->Get(key)->text == document.Get(key)->text);
    }
    require(again->ToString() == text);
}

void readStoredCopy(Crypto& crypto, const std::string& stored) {
    try {
        std::string text = SaveFileCopy::Decode(crypto, stored, true, "Could not parse data");
        auto document = SaveDocument::Parse(text);
        require(document.has_value());  // Decode only returns documents
        checkRoundTrip(*document);
    } catch (const std::exception&) {
        // Unreadable copies are refused with an error; the save file passes them over.
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    static Crypto crypto("fuzzK3y!");
    std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            readStoredCopy(crypto, rest);
            break;
        case 1:
            if (!rest.empty()) {
                std::string once = crypto.Encrypt(rest);
                readStoredCopy(crypto, once);
                readStoredCopy(crypto, crypto.Encrypt(once));
                if (SaveDocument::Parse(rest)) {
                    std::string back = SaveFileCopy::Decode(crypto, once, true, "x");
                    require(back == rest ||
                            (rest.starts_with("\xEF\xBB\xBF") && back == rest.substr(3)));
                }
            }
            break;
        default:
            if (auto document = SaveDocument::Parse(rest)) {
                checkRoundTrip(*document);
            }
            break;
    }
    return 0;
}
