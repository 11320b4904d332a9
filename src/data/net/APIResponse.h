#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace NuvUtils::Data {

// Outcome of a request to the publisher's service.
enum class APIStatus : int32_t { OK = 0, ERROR = 1 };

// The envelope of every answer of the publisher's service: {"Status", "Message", "Data"}.
template <typename T>
struct APIResponse {
    APIStatus Status = APIStatus::OK;
    // A message of the service, or the client's error text.
    std::string Message;
    // The payload; none on error.
    std::optional<T> Data;
};

// Reads an envelope from the body text of an answer. Text that is not such a JSON document is a
// FormatError (or the JSON reader's own error); a payload is read by its type's converter.
template <typename T>
APIResponse<T> DecodeAPIResponse(const std::string& body);

}  // namespace NuvUtils::Data
