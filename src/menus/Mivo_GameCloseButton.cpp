/*
 * Adds pointer events to its own object at start and turns a click into a load of the main menu.
 */
#include "src/menus/Mivo_GameCloseButton.h"

#include "src/events/MouseEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/shell/SceneNames.h"

namespace NuvUtils::Interface {

void Mivo_GameCloseButton::Start() {
    gameObject().AddComponent<Events::MouseEventSystem>().MouseEvent.add(
        this, &Mivo_GameCloseButton::clicked);
}

void Mivo_GameCloseButton::clicked(engine::GameObject*, Events::MouseEventType type) {
    // Clicks that arrive during a load are dropped, so they request no second one.
    if (type == Events::MouseEventType::CLICK && !Navigator::getInstance().isLoading()) {
        Navigator::getInstance().LoadLevel(SceneNames::INTERFACE);
    }
}

}  // namespace NuvUtils::Interface
