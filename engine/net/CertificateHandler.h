#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Extra policy for a request's TLS server certificate. The standard verification (chain to a
// trusted authority, host name) always runs first and cannot be switched off; a handler can
// only refuse a certificate that the standard verification accepted, for example to pin a key.
class CertificateHandler {
  public:
    virtual ~CertificateHandler() = default;

    // Decides on the server's own certificate, given in DER form, once its chain has passed
    // the standard verification (the host name is checked as well, right after). Called on the
    // transfer thread during the TLS handshake of every new connection, so it must not touch
    // scene objects. Returning false (or throwing) ends the request with a connection error.
    virtual bool ValidateCertificate(const std::vector<std::uint8_t>& certificateData) {
        (void)certificateData;
        return true;
    }
};

}  // namespace engine
