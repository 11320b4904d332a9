/*
 * Keeps the scene monitor that woke last in a static slot and lets routines wait, frame by frame,
 * for its ready flag, which is set by other code or after a fixed delay. A wait ends when the flag
 * is set, when the time limit passes and TimedOut is raised, or when the monitor is gone. The flag
 * is checked before the limit, so readiness wins if both hold in the same frame.
 */
#include "src/shell/SceneInitMonitor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "src/common/Errors.h"

namespace NuvUtils {
namespace {
struct MonitorState {
    engine::Ref<SceneInitMonitor> instance;
};
MonitorState& state() {
    return engine::StaticSlot<MonitorState>::get();
}

// Shortest text that reads back as the same float ("10", "2.5").
std::string formatSeconds(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// The tolerance grows with the values: 10 and 10.1 differ because 0.1 exceeds 0.00001. Two zeros
// do not differ, since the comparison is strict.
bool differ(float a, float b) {
    return std::fabs(a - b) > 1e-6f * std::max(std::fabs(a), std::fabs(b));
}
}  // namespace

SceneInitMonitor* SceneInitMonitor::Instance() {
    return state().instance.get();
}

void SceneInitMonitor::SetTimeout(float timeout) {
    if (timeout < 0) {
        throw ArgumentError("Timeout must be positive!", "timeout");
    }
    Timeout = timeout;
}

void SceneInitMonitor::Awake() {
    SceneInitMonitor* current = state().instance.get();
    if (current && current != this) {
        engine::Debug::LogError(
            "Multiple SceneInitMonitor instances detected! Overriding old instance!");
    }
    // Checked before registering, so a monitor with a negative value does not replace the current
    // one. The fields are public and can be set without passing through SetTimeout.
    if (Timeout < 0 || FixedDelay < 0) {
        throw ArgumentError("Timeout must be positive!", "Timeout");
    }
    state().instance = this;
    if (FixedDelay != 0) {
        if (Timeout != 0) {
            throw std::runtime_error("FixedDelay and Timeout are mutually exclusive.");
        }
        StartCoroutine(readyAfterFixedDelay());
    }
}

void SceneInitMonitor::OnDestroy() {
    // An older monitor that goes must not take the newer one's registration with it.
    if (state().instance.get() == this) {
        state().instance.reset();
    }
}

engine::Routine SceneInitMonitor::readyAfterFixedDelay() {
    co_await engine::Seconds{FixedDelay};
    isInitDone = true;
}

engine::Routine SceneInitMonitor::WaitForInitDone(float timeout) {
    // The wait may run on another component's routine: stop touching this monitor once it is
    // gone.
    engine::Ref<SceneInitMonitor> self(this);
    engine::Debug::Log("Waiting for scene to initialize (" + gameObject().name + ")");
    if (timeout < 0) {
        throw ArgumentError("timeout must be positive!", "timeout");
    }
    // The argument wins over the field: 5 with a Timeout of 10 gives 5, while 0 with 10 gives 10.
    float limit = timeout != 0 ? timeout : Timeout;
    if (timeout != 0 && Timeout != 0 && differ(timeout, Timeout)) {
        engine::Debug::Log("Arg timeout " + formatSeconds(timeout) +
                           " overrides pre filled Timeout " + formatSeconds(Timeout));
    }
    float start = engine::Time::realtimeSinceStartup();
    // If the monitor goes away between frames, the wait ends quietly without raising TimedOut.
    while (self) {
        if (isInitDone) {
            // Gives the ready scene one more frame before the waiting code goes on.
            co_await engine::NextFrame{};
            co_return;
        }
        if (limit != 0 && engine::Time::realtimeSinceStartup() - start >= limit) {
            engine::Debug::LogError("SceneInit timed out!");
            // The ready flag stays false here, so listeners can tell a timeout from readiness.
            TimedOut.invoke();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace NuvUtils
