#pragma once

namespace NuvUtils::Common::Logging {

// Per-thread switch that keeps the console logger's own output from being captured again by
// the registry's log-stream handler.
class CaptureGuard {
  public:
    // Whether captures are ignored on the calling thread (initially false on every thread).
    static bool IgnoreCapture();
    static void IgnoreCapture(bool value);
};

}  // namespace NuvUtils::Common::Logging
