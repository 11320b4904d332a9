/*
 * Keeps crash metadata, the analytics switch and queued online-services callbacks in one shared
 * ServiceState. Callbacks wait in the queue until deliverPending runs them.
 */
#include "engine/core/PlatformServices.h"

#include <vector>

#include "engine/core/ExceptionBoundary.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
struct ServiceState {
    std::map<std::string, std::string> metadata;
    bool outcome = true;
    std::vector<std::function<void(bool)>> pending;
    bool analytics = true;
    int analyticsOff = 0;
};
ServiceState& state() {
    return StaticSlot<ServiceState>::get();
}
}  // namespace

void PlatformServices::SetCrashMetadata(const std::string& key, const std::string& value) {
    state().metadata[key] = value;
}
const std::map<std::string, std::string>& PlatformServices::crashMetadata() {
    return state().metadata;
}
void PlatformServices::InitializeOnlineServices(std::function<void(bool)> done) {
    state().pending.push_back(std::move(done));
}
void PlatformServices::setOnlineServicesOutcome(bool success) {
    state().outcome = success;
}
void PlatformServices::deliverPending() {
    auto& s = state();
    if (s.pending.empty()) {
        return;
    }
    // The queue is emptied before any callback runs, so one that calls InitializeOnlineServices
    // queues for the next delivery instead of changing the vector being looped over. The outcome
    // is read here, not when the request was made, and is the same for the whole batch.
    auto pending = std::move(s.pending);
    s.pending.clear();
    bool outcome = s.outcome;
    for (auto& done : pending) {
        ExceptionBoundary::call(nullptr, "online services callback", [&] { done(outcome); });
    }
}
void PlatformServices::setAnalyticsEnabled(bool enabled) {
    if (!enabled) {
        // Counts calls that pass false, even when analytics is already off.
        state().analyticsOff++;
    }
    state().analytics = enabled;
}
bool PlatformServices::analyticsEnabled() {
    return state().analytics;
}
int PlatformServices::analyticsDisableCount() {
    return state().analyticsOff;
}

}  // namespace engine
