#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Marks the object of an event system as reading the mouse and the keyboard. The event system
// itself routes them (there is one input source on every platform), so this component only
// stands where scenes expect it.
class StandaloneInputModule : public Component {
  public:
    StandaloneInputModule() = default;
    StandaloneInputModule(const StandaloneInputModule&) = default;
};

}  // namespace engine::ui
