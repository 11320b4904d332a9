#include "src/data/SaveFileCopy.h"

#include <stdexcept>

#include "src/data/SaveDocument.h"

namespace NuvUtils::Data {

bool SaveFileCopy::TryVerify(const std::string& contents) {
    return SaveDocument::Parse(contents).has_value();
}

std::string SaveFileCopy::Decode(ICrypto& crypto, const std::string& stored, bool encrypted,
                                 const std::string& parseError) {
    if (!encrypted) {
        return stored;
    }
    std::string once = crypto.Decrypt(stored);
    if (TryVerify(once)) {
        return once;
    }
    std::string twice = crypto.Decrypt(once);
    if (TryVerify(twice)) {
        return twice;
    }
    throw std::runtime_error(parseError);
}

}  // namespace NuvUtils::Data
