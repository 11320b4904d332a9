#pragma once

#include <string>

namespace NuvUtils {

// A table of user-facing texts in one language, looked up by label.
class ILanguageTable {
  public:
    virtual ~ILanguageTable() = default;
    // The text stored under `token`; an empty text (and a warning) for unknown labels.
    virtual std::string getText(const std::string& token) = 0;
};

}  // namespace NuvUtils
