/*
 * Forwards the analytics switch to the platform services and keeps no state.
 */
#include "src/shell/AndroidInit.h"

#include "engine/core/PlatformServices.h"

namespace NuvUtils {

void AndroidInit::DisableAnalytcs() { engine::PlatformServices::setAnalyticsEnabled(false); }

}  // namespace NuvUtils
