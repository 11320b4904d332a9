/*
 * Turns a menu object into a working button and builds the intro's movie request; starting the
 * scene change is left to the caller. Whichever kind of button is found, its click ends in the
 * same `open` callback, registered under the owning component.
 */
#include "src/menus/MenuButtonWiring.h"

#include "engine/core/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "src/events/MouseEventProccessor.h"
#include "src/menus/PointerEvents.h"
#include "src/shell/MovieConfig.h"
#include "src/shell/SceneNames.h"
#include "src/shell/VideoNames.h"

namespace NuvUtils::Interface {

engine::Ref<Events::MouseEventSystem> wireMenuButton(engine::Component& owner,
                                                     std::function<void()> open) {
    engine::GameObject& go = owner.gameObject();
    // Sprites are looked for first, so an object with both a sprite and a UI button gets pointer
    // events and its onClick stays unwired.
    if (!go.GetComponentsInChildren<engine::SpriteRenderer>(true).empty()) {
        Events::MouseEventSystem& events = GetOrAddMouseEvents(go);
        Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
        events.MouseEvent.add(&owner, [open](engine::GameObject*, Events::MouseEventType type) {
            if (type == Events::MouseEventType::CLICK) {
                open();
            }
        });
        return engine::Ref<Events::MouseEventSystem>(&events);
    }
    if (auto* button = go.GetComponent<engine::ui::Button>()) {
        button->onClick.add(&owner, [open] { open(); });
    } else {
        engine::Debug::LogWarning("The menu button " + go.name +
                                  " has neither a sprite nor a UI button");
    }
    // Also reached after a UI button was wired, so an empty result does not mean failure.
    return {};
}

void requestIntro(bool streamingAssets) {
    // Both scene arguments name the menu.
    MovieConfig::Create(
        VideoNames::INTRO, SceneNames::INTERFACE, SceneNames::INTERFACE, true, true, false, false,
        false,
        streamingAssets ? MovieConfig::MovieType::STREAMING_ASSETS : MovieConfig::MovieType::NORMAL,
        false);
}

}  // namespace NuvUtils::Interface
