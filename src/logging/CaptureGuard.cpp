/*
 * Holds the flag in thread-local storage, so setting it leaves the other threads' captures alone.
 */
#include "src/logging/CaptureGuard.h"

namespace NuvUtils::Common::Logging {
namespace {
thread_local bool ignoreCapture = false;
}

bool CaptureGuard::IgnoreCapture() {
    return ignoreCapture;
}
void CaptureGuard::IgnoreCapture(bool value) {
    ignoreCapture = value;
}

}  // namespace NuvUtils::Common::Logging
