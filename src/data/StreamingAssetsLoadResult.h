#pragma once

#include <optional>
#include <string>

namespace NuvUtils::Data {

// Outcome of copying a packaged content file into a temporary file.
struct StreamingAssetsLoadResult {
    bool Success = false;
    // Path of the temporary copy when it succeeded.
    std::optional<std::string> FileName;
};

}  // namespace NuvUtils::Data
