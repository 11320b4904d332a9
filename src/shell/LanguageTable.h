#pragma once

#include <map>
#include <string>

#include "src/shell/ILanguageTable.h"

namespace NuvUtils {

// Shared lookup of the concrete language tables: a dictionary from label to text.
class LanguageTable : public ILanguageTable {
  public:
    std::string getText(const std::string& token) override;

    // Label -> text.
    std::map<std::string, std::string> texts;
};

}  // namespace NuvUtils
