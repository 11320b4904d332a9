#pragma once

#include <string>

#include "src/data/ICrypto.h"

namespace NuvUtils::Data {

// Turning a stored save-file copy back into document text.
class SaveFileCopy {
  public:
    // Whether `contents` is a JSON object.
    static bool TryVerify(const std::string& contents);
    // The document text of a stored copy. Encrypted copies are decrypted once and, when that
    // is not a JSON object, once more (copies stored doubly encrypted are accepted); when
    // neither is, throws a runtime error with `parseError`. Decryption errors propagate.
    // Unencrypted copies are returned as they are.
    static std::string Decode(ICrypto& crypto, const std::string& stored, bool encrypted,
                              const std::string& parseError);
};

}  // namespace NuvUtils::Data
