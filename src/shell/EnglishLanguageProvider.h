#pragma once

#include "src/shell/LanguageTable.h"

namespace NuvUtils {

// The English texts of every label.
class EnglishLanguageProvider : public LanguageTable {
  public:
    EnglishLanguageProvider();
};

}  // namespace NuvUtils
