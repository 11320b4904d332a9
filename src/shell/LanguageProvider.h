#pragma once

#include <memory>

#include "src/shell/ILanguageTable.h"

namespace NuvUtils {

// Holds the language table in use; the Romanian one unless something switches it.
class LanguageProvider {
  public:
    // The current table (a Romanian table on first use).
    static ILanguageTable& currentLanguage();
    // Switches to another table; null restores the Romanian default.
    static void currentLanguage(std::shared_ptr<ILanguageTable> table);
};

}  // namespace NuvUtils
