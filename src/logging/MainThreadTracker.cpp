#include "src/logging/MainThreadTracker.h"

#include <mutex>

#include "engine/core/Statics.h"
#include "src/logging/NUVLogger.h"

namespace NuvUtils::Common::Logging {
namespace {
struct Recorded {
    std::mutex mutex;
    std::optional<std::thread::id> thread;
    bool resetRegistered = false;
};
Recorded& recorded() {
    static Recorded* r = new Recorded();
    return *r;
}
}  // namespace

std::optional<std::thread::id> MainThreadTracker::MainThread() {
    std::lock_guard lock(recorded().mutex);
    return recorded().thread;
}

bool MainThreadTracker::IsMainThread() {
    auto main = MainThread();
    if (!main) {
        NUVLogger::LogWarning(
            "No main thread is recorded: a MainThreadTracker must be added at least once to some "
            "scene object. IsMainThread answers true.");
        return true;
    }
    return *main == std::this_thread::get_id();
}

void MainThreadTracker::Awake() {
    auto current = std::this_thread::get_id();
    std::optional<std::thread::id> before;
    {
        Recorded& r = recorded();
        std::lock_guard lock(r.mutex);
        before = r.thread;
        if (!before) {
            r.thread = current;
            if (!r.resetRegistered) {
                r.resetRegistered = true;
                engine::Statics::registerReset([] {
                    std::lock_guard lock(recorded().mutex);
                    recorded().thread.reset();
                    recorded().resetRegistered = false;
                });
            }
        }
    }
    if (!before) {
        return;
    }
    if (*before == current) {
        NUVLogger::Log(
            "MainThreadTracker was added more than once; this is harmless but not needed.");
    } else {
        NUVLogger::LogError(
            "MainThreadTracker was created on a different thread than the main thread first "
            "recorded; this should never happen.");
    }
}

}  // namespace NuvUtils::Common::Logging
