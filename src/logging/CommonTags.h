#pragma once

namespace NuvUtils::Common::Logging {

// Tags used across the system.
struct CommonTags {
    // Messages of the save file; one of the tags the online logger forwards.
    static constexpr const char* FILE_TAG = "SAVE_FILE";
    // Marks an error as critical for the online logger.
    static constexpr const char* CRITICAL = "CRITICAL";
};

}  // namespace NuvUtils::Common::Logging
