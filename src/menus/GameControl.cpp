/*
 * Two buttons leave the scene through one helper: continue loads the chapter screen, restart a
 * game scene whose name is built from a stored chapter and game index. Those indices are static
 * state, so they have to be set before restart is clicked.
 */
#include "src/menus/GameControl.h"

#include "engine/core/Statics.h"
#include "src/menus/PointerEvents.h"
#include "src/shell/DefaultSceneNameHandler.h"
#include "src/shell/Navigator.h"
#include "src/shell/SceneNames.h"

namespace NuvUtils::Interface {
namespace {
struct LastOutro {
    int cap = 0;
    int game = 0;
};
// The record belongs to no component, so the setters work before a GameControl exists. Until they
// are called both indices are 0.
LastOutro& lastOutro() {
    return engine::StaticSlot<LastOutro>::get();
}

void leaveFor(const std::string& scene) {
    Navigator& navigator = Navigator::getInstance();
    // The target is changed before the load begins. Restart passes here too and so also leaves
    // CAPITOL as the target; with no parameter only the scene is loaded.
    if (navigator.currentNavParam) {
        navigator.currentNavParam->targetType =
            NavigationEventParams::NavigationTargetType::CAPITOL;
    }
    navigator.LoadLevel(scene);
}
}  // namespace

int GameControl::lastOutroCapIndex() {
    return lastOutro().cap;
}
void GameControl::lastOutroCapIndex(int cap) {
    lastOutro().cap = cap;
}
int GameControl::lastOutroGameIndex() {
    return lastOutro().game;
}
void GameControl::lastOutroGameIndex(int game) {
    lastOutro().game = game;
}

void GameControl::Awake() {
    if (continueButton) {
        GetOrAddMouseEvents(*continueButton).MouseEvent.add(this, &GameControl::continueClicked);
    }
    if (restartButton) {
        GetOrAddMouseEvents(*restartButton).MouseEvent.add(this, &GameControl::restartClicked);
    }
}

void GameControl::continueClicked(engine::GameObject*, Events::MouseEventType type) {
    if (type == Events::MouseEventType::CLICK) {
        leaveFor(SceneNames::INTERFACE_CAPITOL);
    }
}

void GameControl::restartClicked(engine::GameObject*, Events::MouseEventType type) {
    if (type == Events::MouseEventType::CLICK) {
        leaveFor(DefaultSceneNameHandler().contruct(lastOutroCapIndex(), lastOutroGameIndex()));
    }
}

}  // namespace NuvUtils::Interface
