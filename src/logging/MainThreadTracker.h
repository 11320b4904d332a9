#pragma once

#include <optional>
#include <thread>

#include "engine/core/Component.h"

namespace NuvUtils::Common::Logging {

// Records the engine's main thread the first time one is placed on a scene object, so code that
// may run anywhere can ask whether it is on the main thread.
class MainThreadTracker : public engine::Component {
  public:
    // The thread recorded as the main thread; none until the first tracker wakes.
    static std::optional<std::thread::id> MainThread();
    // Whether the calling thread is the recorded main thread. With none recorded it warns and
    // answers true.
    static bool IsMainThread();

    // Records the current thread when none is recorded; otherwise reports the extra tracker.
    void Awake() override;
};

}  // namespace NuvUtils::Common::Logging
