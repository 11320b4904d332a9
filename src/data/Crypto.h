#pragma once

#include <array>
#include <optional>
#include <string>

#include "src/data/ICrypto.h"

namespace NuvUtils::Data {

// The save-file cipher: DES in CBC mode with PKCS#7 padding, one 8-byte value as key and
// initialisation vector, Base64 text outside. The key is the product setting "saveFileKey"
// (8 ASCII characters), the same for writing and reading.
class Crypto : public ICrypto {
  public:
    // Setting name of the key text.
    static constexpr const char* KEY_SETTING = "saveFileKey";

    // Uses the product's key setting. A missing or malformed setting is reported on the
    // console; every later Encrypt or Decrypt then fails with an InvalidOperationError.
    Crypto();
    // Uses the given key text (8 ASCII characters).
    explicit Crypto(const std::string& keyText);

    // UTF-8 text to Base64 of its DES-CBC encryption. Empty text is an ArgumentError.
    std::string Encrypt(const std::string& originalString) override;
    // The reverse; a leading byte-order mark of the result is skipped. Empty text is an
    // ArgumentError, malformed Base64 a FormatError, a bad padding a runtime error.
    std::string Decrypt(const std::string& cryptedString) override;

  private:
    void useKey(const std::optional<std::string>& keyText);

    std::optional<std::array<unsigned char, 8>> bytes;
};

}  // namespace NuvUtils::Data
