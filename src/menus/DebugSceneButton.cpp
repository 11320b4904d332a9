/*
 * Uses the object's name twice: as the label shown to the user and as the scene to load. The name
 * must therefore match a loadable scene exactly.
 */
#include "src/menus/DebugSceneButton.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/menus/DebugBuildGameEndState.h"
#include "src/menus/PointerEvents.h"

namespace NuvUtils::Interface {

void DebugSceneButton::Awake() {
    if (transform().childCount() > 0) {
        if (auto* label = transform().GetChild(0)->GetComponent<engine::ui::Text>()) {
            label->text = gameObject().name;
        }
    }
    GetOrAddMouseEvents(gameObject()).MouseEvent.add(this, &DebugSceneButton::clicked);
}

void DebugSceneButton::clicked(engine::GameObject*, Events::MouseEventType type) {
    if (type != Events::MouseEventType::CLICK) {
        return;
    }
    // Forgets the previous result, so a scene left without a new one gives
    // DebugBuildStateIndicator nothing to colour.
    DebugBuildGameEndState::lastState(-1);
    engine::SceneManager::LoadScene(gameObject().name);
}

}  // namespace NuvUtils::Interface
