#include "src/data/net/ServerVersion.h"

#include <nlohmann/json.hpp>

#include "src/common/Errors.h"

namespace NuvUtils::Data {

bool ServerVersion::IsValid() const {
    return version.has_value() && URL.has_value() && Size > 0;
}

ServerVersion ServerVersionConverter::Read(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw FormatError("The version payload is not a JSON object.");
    }
    ServerVersion out;
    if (auto it = json.find("Version"); it != json.end() && it->is_string()) {
        const auto& text = it->get_ref<const std::string&>();
        if (!text.empty() && text != "UNKNOWN") {
            out.version = Version::Parse(text);
        }
    }
    if (auto it = json.find("URL"); it != json.end() && it->is_string()) {
        out.URL = it->get<std::string>();
    }
    if (auto it = json.find("Size"); it != json.end() && !it->is_null()) {
        if (!it->is_number_integer()) {
            throw FormatError("The version payload's Size is not an integer.");
        }
        out.Size = it->get<std::int64_t>();
    }
    return out;
}

nlohmann::json ServerVersionConverter::Write(const ServerVersion& value) {
    nlohmann::json out = nlohmann::json::object();
    out["Version"] = value.version ? nlohmann::json(value.version->ToString()) : nullptr;
    out["URL"] = value.URL ? nlohmann::json(*value.URL) : nullptr;
    out["Size"] = value.Size;
    return out;
}

}  // namespace NuvUtils::Data
