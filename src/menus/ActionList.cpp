/*
 * Keeps an ordered list of actions per chapter and runs the one at the list's current position.
 * AddCapitol fills a shared store, the chapter index picks a list from it, and ProccessAction
 * either runs that list's action or, past the end, loads the interface scene. Games are started by
 * a navigation event, and so are movies unless a player scene is already active. The position can
 * also be taken from a screen element, which is matched against the actions.
 */
#include "src/menus/ActionList.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "src/common/Errors.h"
#include "src/menus/RunningMoviePlayer.h"
#include "src/menus/VirtualElement.h"
#include "src/shell/MovieConfig.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/shell/SceneNames.h"
#include "src/shell/VideoNames.h"

namespace NuvUtils::Interface {
namespace {
// The lists are held by pointer, so an ActionList keeps its address when the vector grows and a
// result of currentChapter stays valid after AddCapitol.
struct Chapters {
    int currentChapterIndex = -1;
    std::vector<std::unique_ptr<ActionList>> lists;
};
Chapters& state() {
    return engine::StaticSlot<Chapters>::get();
}

void startNavigation(NavigationEventParams::NavigationTargetType target, std::string name) {
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        NavigationEventParams(NavigationEventParams::EventType::START, target, std::move(name)));
}
}  // namespace

ActionList::ActionList(std::vector<InterfaceAction> actions) : actions(std::move(actions)) {}

int ActionList::currentChapterIndex() {
    return state().currentChapterIndex;
}
void ActionList::currentChapterIndex(int index) {
    // Stored unchecked; currentChapter does the range test, so an index may be set before its list
    // is added.
    state().currentChapterIndex = index;
}

ActionList* ActionList::currentChapter() {
    Chapters& s = state();
    if (s.currentChapterIndex < 0 || s.currentChapterIndex >= static_cast<int>(s.lists.size())) {
        return nullptr;
    }
    return s.lists[static_cast<size_t>(s.currentChapterIndex)].get();
}

const std::vector<std::unique_ptr<ActionList>>& ActionList::chapters() {
    return state().lists;
}

int ActionList::AddCapitol(std::vector<InterfaceAction> tempActions) {
    Chapters& s = state();
    s.lists.push_back(std::make_unique<ActionList>(std::move(tempActions)));
    return static_cast<int>(s.lists.size()) - 1;
}

InterfaceAction* ActionList::CurrentAction() {
    if (actions.empty()) {
        return nullptr;
    }
    // currentIndex is public and can lie past the end, where the last action stands in. A negative
    // index gives null through getActionAt.
    if (currentIndex >= Count()) {
        return &actions.back();
    }
    return getActionAt(currentIndex);
}

bool ActionList::NextAction() {
    // With three actions, index 2 stays put. ProccessAction(true) differs: it may step past the
    // end, which is how a chapter finishes.
    if (currentIndex + 1 < Count()) {
        ++currentIndex;
        return true;
    }
    return false;
}

InterfaceAction* ActionList::getActionAt(int index) {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return &actions[static_cast<size_t>(index)];
}

InterfaceAction& ActionList::getActionFromElement(const IElement* element) {
    for (InterfaceAction& action : actions) {
        std::shared_ptr<IElement> described = action.parseName();
        // An action whose parseName gives nothing cannot match and is skipped.
        if (described && described->isSameElementMetadata(element)) {
            return action;
        }
    }
    throw ArgumentError("Could not find action with same definition as element!", "element");
}

void ActionList::setCurrentActionFromElement(const IElement* element) {
    InterfaceAction& action = getActionFromElement(element);
    // The reference points into the contiguous actions vector, so the pointer difference is its
    // index. When the lookup throws, currentIndex is unchanged.
    currentIndex = static_cast<int>(&action - actions.data());
}

void ActionList::ProccessAction(bool advanceBeforeProccess) {
    engine::Debug::Log("Action list processing called!");
    if (advanceBeforeProccess) {
        ++currentIndex;
    }
    if (currentIndex >= Count()) {
        int last = Count() - 1;
        // Steps back over trailing placeholders: for MOVIE, GAME, NONE, NONE, last goes from 3 to
        // 1. It stops at 0 even if that action is NONE, and an empty list gives -1, stored as 0.
        while (last > 0 && actions[static_cast<size_t>(last)].type == ActionType::NONE) {
            --last;
        }
        currentIndex = last < 0 ? 0 : last;
        Navigator::getInstance().LoadLevel(SceneNames::INTERFACE);
        return;
    }
    InterfaceAction* current = getActionAt(currentIndex);
    // The index stays on the placeholder, so a call that advances first moves on to the action
    // after it.
    if (!current || current->type == ActionType::NONE) {
        return;
    }
    Proccess(*current);
}

void ActionList::Proccess(InterfaceAction& targetAction) {
    engine::Debug::Log("Processing:" + targetAction.ToString());
    using Target = NavigationEventParams::NavigationTargetType;
    switch (targetAction.type) {
        case ActionType::MOVIE: {
            // The configuration is created before the scene is checked, so it is in place
            // whichever way the movie starts.
            MovieConfig::Create(VideoNames::lesson(targetAction.target), "", "", true, true,
                                targetAction.subType == ActionSubType::PART, false, true,
                                MovieConfig::MovieType::NORMAL, false);
            std::string scene = engine::SceneManager::activeSceneName();
            // Inside a player scene no navigation is started; the running player is asked to take
            // the request, and a warning is logged if none does.
            if (scene != SceneNames::VIDEO_PLAYER && scene != SceneNames::ANDROID_VIDEO_PLAYER) {
                startNavigation(Target::MOVIE, "");
            } else if (!RunningMoviePlayer::takePendingRequest()) {
                engine::Debug::LogWarning("No running video player took the request for " +
                                          targetAction.target);
            }
            break;
        }
        case ActionType::GAME:
        case ActionType::JUMPER:
            startNavigation(targetAction.subType == ActionSubType::GAME_DIFICULTY
                                ? Target::GAME_DIFICULTY
                                : Target::GAME,
                            targetAction.target);
            break;
        case ActionType::NONE:
            break;
    }
}

}  // namespace NuvUtils::Interface
