/*
 * Subscribes both buttons to one handler, which stores the choice and then moves the chapter on. A
 * button that is not set is skipped.
 */
#include "src/menus/DificultySelector.h"

#include "src/events/MouseEventSystem.h"
#include "src/menus/ActionList.h"
#include "src/menus/DificultyLevel.h"
#include "src/shell/Navigator.h"

namespace NuvUtils::Interface {

void DificultySelector::Start() {
    for (engine::GameObject* button : {medieButton.get(), mareButton.get()}) {
        if (button) {
            button->AddComponent<Events::MouseEventSystem>().MouseEvent.add(
                this, &DificultySelector::dificultySelect);
        }
    }
}

void DificultySelector::dificultySelect(engine::GameObject* target, Events::MouseEventType type) {
    // The clicked flag is not reset here, so a second click cannot advance the chapter twice.
    if (type != Events::MouseEventType::CLICK || Navigator::getInstance().isLoading() || clicked) {
        return;
    }
    clicked = true;
    // Stored before the chapter advances, so the next action can already read it.
    DificultyLevel::SelectedDifficulty(target == medieButton.get() ? 0 : 1);
    if (ActionList* chapter = ActionList::currentChapter()) {
        chapter->ProccessAction(true);
    }
}

}  // namespace NuvUtils::Interface
