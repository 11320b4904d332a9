#include "src/data/net/APIResponse.h"

#include <nlohmann/json.hpp>

#include "src/common/Errors.h"
#include "src/data/net/ServerVersion.h"

namespace NuvUtils::Data {
namespace {
// How a payload type is read from its JSON value.
template <typename T>
struct PayloadReader;

template <>
struct PayloadReader<ServerVersion> {
    static ServerVersion Read(const nlohmann::json& json) {
        return ServerVersionConverter::Read(json);
    }
};

APIStatus ReadStatus(const nlohmann::json& json) {
    if (json.is_number_integer()) {
        auto value = json.get<std::int64_t>();
        if (value == 0 || value == 1) {
            return static_cast<APIStatus>(value);
        }
    } else if (json.is_string()) {
        const auto& name = json.get_ref<const std::string&>();
        if (name == "OK") {
            return APIStatus::OK;
        }
        if (name == "ERROR") {
            return APIStatus::ERROR;
        }
    }
    throw FormatError("The answer's Status is neither 0, 1, \"OK\" nor \"ERROR\".");
}
}  // namespace

template <typename T>
APIResponse<T> DecodeAPIResponse(const std::string& body) {
    nlohmann::json json = nlohmann::json::parse(body);
    if (!json.is_object()) {
        throw FormatError("The answer is not a JSON object.");
    }
    APIResponse<T> out;
    if (auto it = json.find("Status"); it != json.end() && !it->is_null()) {
        out.Status = ReadStatus(*it);
    }
    if (auto it = json.find("Message"); it != json.end() && it->is_string()) {
        out.Message = it->get<std::string>();
    }
    if (auto it = json.find("Data"); it != json.end() && !it->is_null()) {
        out.Data = PayloadReader<T>::Read(*it);
    }
    return out;
}

template APIResponse<ServerVersion> DecodeAPIResponse<ServerVersion>(const std::string& body);

}  // namespace NuvUtils::Data
