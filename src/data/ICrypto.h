#pragma once

#include <string>

namespace NuvUtils::Data {

// A text cipher: encrypted text in, plain text out, and back.
class ICrypto {
  public:
    virtual ~ICrypto() = default;
    virtual std::string Encrypt(const std::string& originalString) = 0;
    virtual std::string Decrypt(const std::string& encryptedString) = 0;
};

}  // namespace NuvUtils::Data
