#include "src/data/net/APIClient.h"

#include <cfenv>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "engine/net/WebRequest.h"
#include "src/common/ProductSettings.h"
#include "src/data/net/CertHandlerManager.h"
#include "src/data/net/StandaloneRoutineHelper.h"
#include "src/logging/NUVLogger.h"

namespace NuvUtils::Data {

APIClient::APIClient() : BASE_URL(ProductSettings::GetString(BASE_URL_SETTING).value_or("")) {}

APIClient& APIClient::Instance() {
    return engine::StaticSlot<APIClient>::get();
}

void APIClient::GetAppVersion(const std::string& packageName,
                              std::function<void(APIResponse<ServerVersion>)> callback,
                              float timeout) {
    Common::Logging::NUVLogger::Log("Checking version number for package: " + packageName);
    StandaloneRoutineHelper::StartRoutine(
        SendGetRequest<ServerVersion>("Products/Version/" + packageName, std::move(callback),
                                      timeout),
        "API_VERSION_CHECK", StandaloneRoutineHelper::DestroyMode::DELAYED, false);
}

int APIClient::RequestTimeout(float timeout) {
    // The default rounding mode sends halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    return static_cast<int>(std::nearbyint(timeout));
}

StepRoutine APIClient::SendRequest(std::string url, float timeout,
                                   std::function<void(const std::string&)> onBody,
                                   std::function<void(const std::string&)> onError) {
    auto request = std::make_unique<engine::WebRequest>(engine::WebRequest::Get(url));
    request->timeout = RequestTimeout(timeout);
    CertHandlerManager::ApplyCertHandler(*request);
    request->SendWebRequest();
    // Its own time-out bounds the request; it is polled once per step.
    while (!request->isDone()) {
        co_yield nullptr;
    }
    if (request->result() == engine::WebRequest::Result::Success) {
        onBody(request->text());
    } else {
        engine::Debug::LogError("API request failed: " + request->error());
        engine::Debug::LogError("API response: " + request->text());
        engine::Debug::LogError(std::string("State: ") + engine::ToString(request->result()));
        onError(request->error().empty() ? std::string("Unknown error") : request->error());
    }
    request.reset();
}

}  // namespace NuvUtils::Data
