#pragma once

#include "src/shell/VersionDisplayAlignment.h"

namespace NuvUtils::UI {

// Writes the application's version into a corner of the screen, above everything else.
class VersionDisplayUtility {
  public:
    // Shows "v" + the application version in the corner the product configuration names
    // (bottom right without one).
    static void ShowAppVersion();
    // The same in a given corner; an unknown value means top right.
    static void ShowAppVersion(VersionDisplayAlignment alignment);
};

}  // namespace NuvUtils::UI
