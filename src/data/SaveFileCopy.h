#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "src/data/ICrypto.h"

namespace NuvUtils::Data {

// Turning a stored save-file copy back into document text.
class SaveFileCopy {
  public:
    // The largest stored copy that is read; documents are a few hundred bytes, so anything
    // bigger is damage or an attack and is refused before it is decoded.
    static constexpr size_t MAX_COPY_SIZE = size_t{1} << 20;

    // The stored text of the copy at `path`, after leftovers of interrupted writes of it are
    // removed. Throws IOError when the file cannot be read or is larger than MAX_COPY_SIZE.
    static std::string ReadStoredFile(const std::string& path);
    // Throws IOError naming `where` when `stored` is larger than MAX_COPY_SIZE.
    static void CheckSize(const std::string& stored, const std::string& where);
    // When the file at `path` was last written; none when it cannot be found out.
    static std::optional<std::chrono::file_clock::time_point> WriteTimeOf(const std::string& path);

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
