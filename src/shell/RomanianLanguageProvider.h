#pragma once

#include "src/shell/LanguageTable.h"

namespace NuvUtils {

// The Romanian texts of every label.
class RomanianLanguageProvider : public LanguageTable {
  public:
    RomanianLanguageProvider();
};

}  // namespace NuvUtils
