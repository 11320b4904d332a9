#pragma once

#include <memory>

namespace engine {
class CertificateHandler;
class WebRequest;
}  // namespace engine

namespace NuvUtils::Data {

// The certificate policy of every web request the system builds itself (HTTP loader, online
// logger, service client). The policy is the platform's standard verification: the chain must
// lead to a trusted authority and name the host. Nothing here can switch that off.
class CertHandlerManager {
  public:
    // The policy, made on first use.
    static CertHandlerManager& Instance();
    // Applies the policy to a request before it is sent.
    static void ApplyCertHandler(engine::WebRequest& request);
    // The extra handler a request gets: none, so the standard verification decides alone.
    std::shared_ptr<engine::CertificateHandler> GetCertificateHandler() const;

    // Requests are always made with TLS verification.
    bool UseSsl = true;
};

}  // namespace NuvUtils::Data
