#pragma once

#include "src/data/ISettings.h"

namespace NuvUtils::Data {

// Where the rest of the system finds the settings. The start-up hands the store over once.
class SettingsFactory {
  public:
    // The settings handed over, or null before that.
    static ISettings* Settings();
    // Hands the settings over. A second call raises InvalidOperationError "Settings reference
    // already set!" and keeps the first.
    static void SetSettingsReference(ISettings& settings);
    // Forgets `settings` if it is the reference (a store that goes away calls this).
    static void Forget(const ISettings* settings);
};

}  // namespace NuvUtils::Data
