/*
 * Turns a press on a main menu button into a navigation request. Start hands openCap to the menu
 * wiring as the action to run, and openCap reads the object's name to choose between the intro and
 * a chapter. A chapter is first selected and reset in the shared ActionList and only then
 * announced, so the list is ready before the start event goes out.
 */
#include "src/menus/CapButton.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Statics.h"
#include "src/menus/ActionList.h"
#include "src/menus/MenuButtonWiring.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/SceneNameParsing.h"

namespace NuvUtils::Interface {

namespace {

struct State {
    bool isIntroOffline = false;
};

State& state() {
    return engine::StaticSlot<State>::get();
}

void raiseStart(NavigationEventParams::NavigationTargetType target) {
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        NavigationEventParams(NavigationEventParams::EventType::START, target, ""));
}

}  // namespace

bool CapButton::isIntroOffline() {
    return state().isIntroOffline;
}

void CapButton::isIntroOffline(bool value) {
    state().isIntroOffline = value;
}

void CapButton::Start() {
    mouseEventSystem = wireMenuButton(*this, [this] { openCap(); });
}

void CapButton::openCap() {
    const std::string& name = gameObject().name;
    if (name == "intro") {
        requestIntro(isIntroOffline());
        raiseStart(NavigationEventParams::NavigationTargetType::MOVIE);
        return;
    }
    // "cap3" leaves "3", so chapter 3 becomes index 2. "cap0" gives index -1 and is refused by the
    // range check below.
    int chapter = SceneNameParsing::parseDecimal(SceneNameParsing::removeAll(name, "cap"), name);
    int index = chapter - 1;
    if (index < 0 || index >= static_cast<int>(ActionList::chapters().size())) {
        engine::Debug::LogError("The product has no chapter " + std::to_string(chapter) +
                                " for the button " + name);
        return;
    }
    // Order matters: the index picks the chapter that Reset then acts on.
    ActionList::currentChapterIndex(index);
    ActionList::currentChapter()->Reset();
    raiseStart(NavigationEventParams::NavigationTargetType::CAPITOL);
}

}  // namespace NuvUtils::Interface
