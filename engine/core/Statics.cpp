/*
 * Collects reset functions under a mutex and runs them in batches, newest first, until no new ones
 * appear.
 */
#include "engine/core/Statics.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex& resetsMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

void Statics::registerReset(std::function<void()> reset) {
    std::lock_guard lock(resetsMutex());
    resets().push_back(std::move(reset));
}

void Statics::resetAll() {
    // A reset may create and register other state (rare); loop until quiet.
    for (;;) {
        std::vector<std::function<void()>> pending;
        {
            // The batch is taken under the lock but run without it: a reset that creates state
            // calls registerReset, which locks this same non-recursive mutex and would otherwise
            // deadlock.
            std::lock_guard lock(resetsMutex());
            pending.swap(resets());
        }
        if (pending.empty()) {
            return;
        }
        for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
            (*it)();
        }
    }
}

}  // namespace engine
