#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/events/MouseEventSystem.h"

namespace NuvUtils::Interface {

// Wires a menu button to `open`: a sprite button (a sprite renderer on it or below it) gets
// pointer events with hover on and opens on a click; otherwise the button's UI button opens
// on its click. Returns the pointer events of a sprite button (empty otherwise).
engine::Ref<Events::MouseEventSystem> wireMenuButton(engine::Component& owner,
                                                     std::function<void()> open);

// The intro's movie request, as the menu's intro button and the first visit make it.
void requestIntro(bool streamingAssets);

}  // namespace NuvUtils::Interface
