#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/data/net/Version.h"

namespace NuvUtils::Data {

// What the service says about the current release of a product.
struct ServerVersion {
    // The release's version; none when the service gave none or an unreadable one.
    std::optional<Version> version;
    // Where the installer can be downloaded; none when missing.
    std::optional<std::string> URL;
    // The installer's size in bytes; 0 when missing.
    std::int64_t Size = 0;

    // True when a version, an address and a positive size are all present.
    bool IsValid() const;
};

// Reads and writes the payload of a version answer: {"Version": "1.4.2", "URL": ..., "Size": n}.
class ServerVersionConverter {
  public:
    // Reads member by member; a missing, empty, "UNKNOWN" or malformed "Version" gives no
    // version. A "Size" that is not an integer is a FormatError.
    static ServerVersion Read(const nlohmann::json& json);
    // The three fields as a JSON object (a missing value as null).
    static nlohmann::json Write(const ServerVersion& value);
};

}  // namespace NuvUtils::Data
