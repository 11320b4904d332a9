/*
 * Stores the quality level names and the current level, keeping the level a valid index into the
 * names.
 */
#include "engine/core/QualitySettings.h"

#include <algorithm>

#include "engine/core/Statics.h"

namespace engine {
namespace {
struct QualityState {
    std::vector<std::string> names{"Low", "Medium", "High"};
    int level = 2;
};
QualityState& state() { return StaticSlot<QualityState>::get(); }
}  // namespace

const std::vector<std::string>& QualitySettings::names() { return state().names; }
void QualitySettings::setNames(std::vector<std::string> names, int defaultLevel) {
    state().names = std::move(names);
    // Runs after the names are replaced, because the level is clamped against the new count.
    SetQualityLevel(defaultLevel);
}
int QualitySettings::GetQualityLevel() { return state().level; }
void QualitySettings::SetQualityLevel(int level) {
    int count = static_cast<int>(state().names.size());
    // With three names, 5 becomes 2 and -1 becomes 0. An empty list is handled apart, since
    // std::clamp needs its upper bound not to be below the lower.
    state().level = count == 0 ? 0 : std::clamp(level, 0, count - 1);
}

}  // namespace engine
