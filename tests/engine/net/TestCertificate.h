#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/net/TempFolder.h"

namespace nettest {

// A self-signed certificate and its key, made at test time in a temporary folder that goes
// with the object.
class TestCertificate {
  public:
    // `subjectAltName` in OpenSSL's notation, e.g. "IP:127.0.0.1" or "DNS:example.test".
    explicit TestCertificate(const std::string& subjectAltName = "IP:127.0.0.1");

    std::string certFile() const { return (folder_.path() / "cert.pem").string(); }
    std::string keyFile() const { return (folder_.path() / "key.pem").string(); }
    // The certificate in DER form, as a TLS peer presents it.
    const std::vector<std::uint8_t>& der() const { return der_; }

  private:
    TempFolder folder_;
    std::vector<std::uint8_t> der_;
};

}  // namespace nettest
