#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "src/data/net/APIResponse.h"
#include "src/data/net/ServerVersion.h"
#include "src/data/net/StepRoutine.h"

namespace NuvUtils::Data {

// Client of the publisher's web service: one GET per call, the decoded answer handed to a
// callback on the main thread.
class APIClient {
  public:
    // Product setting with the service's base address (HTTPS, no trailing slash).
    static constexpr const char* BASE_URL_SETTING = "publisherServiceUrl";

    // The client, made on first use.
    static APIClient& Instance();

    // Asks which version of `packageName` is current. The request runs as a detached routine
    // "API_VERSION_CHECK" and gives up after `timeout` seconds.
    void GetAppVersion(const std::string& packageName,
                       std::function<void(APIResponse<ServerVersion>)> callback, float timeout);

    // The routine of one request to BASE_URL + "/" + `method`: on success the body decoded as an
    // envelope goes to `callback`; on failure an ERROR envelope with the error text does. A body
    // that cannot be decoded ends the routine with the decoding error.
    template <typename T>
    StepRoutine SendGetRequest(const std::string& method,
                               std::function<void(APIResponse<T>)> callback, float timeout) {
        return SendRequest(
            BASE_URL + "/" + method, timeout,
            [callback](const std::string& body) { callback(DecodeAPIResponse<T>(body)); },
            [callback](const std::string& message) {
                APIResponse<T> failure;
                failure.Status = APIStatus::ERROR;
                failure.Message = message;
                callback(std::move(failure));
            });
    }

    // A request's time-out in whole seconds: `timeout` to the nearest integer, ties to even, and
    // at least 1 (0 would mean no limit at all); a time-out that is not a number is 1.
    static int RequestTimeout(float timeout);
    // Product setting with the longest answer body accepted, in bytes.
    static constexpr const char* MAX_BODY_SETTING = "serviceMaxBodyBytes";
    static constexpr std::int64_t DEFAULT_MAX_BODY_BYTES = 1024 * 1024;

    // The service's base address, from the product settings.
    const std::string BASE_URL;

    APIClient();

  private:
    static StepRoutine SendRequest(std::string url, float timeout,
                                   std::function<void(const std::string&)> onBody,
                                   std::function<void(const std::string&)> onError);
};

}  // namespace NuvUtils::Data
