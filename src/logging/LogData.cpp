#include "src/logging/LogData.h"

#include <nlohmann/json.hpp>

namespace NuvUtils::Common::Logging {
namespace {
template <typename T>
nlohmann::ordered_json orNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}
}  // namespace

std::string LogDataContainer::ToJson() const {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const LogData& log : logs) {
        nlohmann::ordered_json record;
        record["uuid"] = log.uuid;
        record["productID"] = orNull(log.productID);
        record["message"] = log.message;
        record["tags"] = orNull(log.tags);
        record["level"] = static_cast<std::int32_t>(log.level);
        record["stackTrace"] = orNull(log.stackTrace);
        record["PID"] = log.PID;
        record["timestamp"] = log.timestamp;
        record["NOnce"] = log.NOnce;
        record["Version"] = log.Version;
        records.push_back(std::move(record));
    }
    nlohmann::ordered_json container;
    container["logs"] = std::move(records);
    // A message with broken UTF-8 must not cost the whole upload.
    return container.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace NuvUtils::Common::Logging
