#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace NuvUtils::Interface {

// Development tool: remembers how the last game tried from the scene list ended.
class DebugBuildGameEndState : public engine::Component {
  public:
    DebugBuildGameEndState() = default;
    DebugBuildGameEndState(const DebugBuildGameEndState&) = default;

    // The last game's end state; -1 when none is known.
    static int32_t lastState();
    static void lastState(int32_t value);
};

}  // namespace NuvUtils::Interface
