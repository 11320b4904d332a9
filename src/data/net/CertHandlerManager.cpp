#include "src/data/net/CertHandlerManager.h"

#include "engine/core/Statics.h"
#include "engine/net/CertificateHandler.h"
#include "engine/net/WebRequest.h"

namespace NuvUtils::Data {

CertHandlerManager& CertHandlerManager::Instance() {
    return engine::StaticSlot<CertHandlerManager>::get();
}

void CertHandlerManager::ApplyCertHandler(engine::WebRequest& request) {
    request.certificateHandler = Instance().GetCertificateHandler();
}

std::shared_ptr<engine::CertificateHandler> CertHandlerManager::GetCertificateHandler() const {
    return nullptr;
}

}  // namespace NuvUtils::Data
