/*
 * A click and the Escape key both end in doExit, which first moves the open chapter's current
 * index back and then requests the chapter screen through the navigation event system. With no
 * chapter open, only the request is made.
 */
#include "src/menus/GameCloseButton.h"

#include "engine/input/Input.h"
#include "src/menus/ActionList.h"
#include "src/menus/PointerEvents.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"

namespace NuvUtils::Interface {

void GameCloseButton::Start() {
    GetOrAddMouseEvents(gameObject()).MouseEvent.add(this, &GameCloseButton::clicked);
}

void GameCloseButton::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        doExit();
    }
}

void GameCloseButton::clicked(engine::GameObject*, Events::MouseEventType type) {
    if (type == Events::MouseEventType::CLICK) {
        doExit();
    }
}

void GameCloseButton::doExit() {
    // A request during loading is dropped before canExit is used up, so a later click can still
    // leave.
    if (!canExit || Navigator::getInstance().isLoading()) {
        return;
    }
    canExit = false;
    if (ActionList* chapter = ActionList::currentChapter()) {
        // Back over the game and the placeholders before it, never before the first action.
        if (chapter->currentIndex > 0) {
            --chapter->currentIndex;
        }
        // With the game at index 4 and a NONE action at 3, the step above gives 3 and this loop
        // gives 2. It stops at 0 even when that action is NONE.
        while (chapter->currentIndex > 0 && chapter->CurrentAction() &&
               chapter->CurrentAction()->type == ActionType::NONE) {
            --chapter->currentIndex;
        }
    }
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        NavigationEventParams(NavigationEventParams::EventType::START,
                              NavigationEventParams::NavigationTargetType::CAPITOL, ""));
}

}  // namespace NuvUtils::Interface
