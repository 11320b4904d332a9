#include "src/data/net/APIClient.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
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
    // A day: far beyond any real answer, and safely within the milliseconds of the transfer.
    constexpr float longest = 24 * 60 * 60;
    if (!(timeout >= 1.0f)) {  // also a time-out that is not a number
        return 1;
    }
    // The default rounding mode sends halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    return static_cast<int>(std::nearbyint(std::min(timeout, longest)));
}

StepRoutine APIClient::SendRequest(std::string url, float timeout,
                                   std::function<void(const std::string&)> onBody,
                                   std::function<void(const std::string&)> onError) {
    auto request = std::make_unique<engine::WebRequest>(engine::WebRequest::Get(url));
    request->timeout = RequestTimeout(timeout);
    request->maxBodyBytes = ProductSettings::GetCount(MAX_BODY_SETTING, DEFAULT_MAX_BODY_BYTES);
    CertHandlerManager::ApplyCertHandler(*request);
    request->SendWebRequest();
    // The request's own time-out ends it on the network's clock; the deadline here ends the
    // wait on the program's clock as well, so a request that is never delivered is given up
    // after the same time.
    const double waitSeconds =
        timeout >= 1.0f && timeout <= float(request->timeout) + 1.0f ? timeout : request->timeout;
    const double deadline = double(engine::Time::realtimeSinceStartup()) + waitSeconds;
    while (!request->isDone() && double(engine::Time::realtimeSinceStartup()) < deadline) {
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
