/*
 * Keeps the last end state in a static slot instead of in the component, so reading or setting it
 * needs no instance.
 */
#include "src/menus/DebugBuildGameEndState.h"

#include "engine/core/Statics.h"

namespace NuvUtils::Interface {

namespace {

struct State {
    int32_t lastState = -1;
};

State& state() {
    return engine::StaticSlot<State>::get();
}

}  // namespace

int32_t DebugBuildGameEndState::lastState() {
    return state().lastState;
}

void DebugBuildGameEndState::lastState(int32_t value) {
    state().lastState = value;
}

}  // namespace NuvUtils::Interface
