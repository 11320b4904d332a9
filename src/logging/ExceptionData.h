#pragma once

#include <map>
#include <string>
#include <vector>

namespace NuvUtils::Common::Logging {

// Notes a logger may attach to an exception it reports (the console logger records the tags
// of the call under "Tags"). Exceptions that want to carry such notes derive from this beside
// their std::exception base.
class ExceptionData {
  public:
    virtual ~ExceptionData() = default;
    // Attached notes by key. Mutable: loggers see exceptions through const references.
    mutable std::map<std::string, std::vector<std::string>> Data;
};

}  // namespace NuvUtils::Common::Logging
