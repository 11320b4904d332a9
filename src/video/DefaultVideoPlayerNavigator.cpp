/*
 * Decides where the game goes when a video ends or is skipped, restarted or left. Requests that
 * use the action list move the open chapter on, the others load scenes named in the request, and a
 * blank name leads to the main interface. When the Navigator is busy, the step is put into a
 * coroutine that looks again every frame. Both kinds of wait share pendingLoad_, so a later wait
 * replaces an earlier one.
 */
#include "src/video/DefaultVideoPlayerNavigator.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "src/menus/ActionList.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/shell/SceneNames.h"

namespace NuvUtils::Video {

using Interface::ActionList;
using Interface::ActionSubType;
using Interface::ActionType;

namespace {
// An empty text counts as blank too, because all_of is true for an empty range. The unsigned char
// matters: isspace is undefined for negative char values.
bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string orInterface(const std::string& levelName) {
    return blank(levelName) ? std::string(SceneNames::INTERFACE) : levelName;
}
}  // namespace

bool DefaultVideoPlayerNavigator::usesActionList() const {
    // A true result also means that config is set, so callers may read it without another check on
    // that path.
    return config && config->useActionListForNavigation;
}

void DefaultVideoPlayerNavigator::videoDone() {
    if (!usesActionList()) {
        loadScene(config ? config->targetScene : std::string());
        return;
    }
    ActionList* chapter = ActionList::currentChapter();
    if (!chapter) {
        loadScene(config->targetScene);
        return;
    }
    // A game still waits for its turn: its own navigation decides what comes next.
    const Interface::InterfaceAction* current = chapter->CurrentAction();
    // A current action of subtype NONE_BLOCKING_OUTRO does not hold the chapter back, even when
    // its type is GAME.
    if (current && current->type == ActionType::GAME &&
        current->subType != ActionSubType::NONE_BLOCKING_OUTRO) {
        return;
    }
    // The next action may be a scene (a game, the difficulty screen): asked for while the
    // navigation into the player is still uncovering, the navigator would refuse it and the
    // player would stay on its ended video.
    if (Navigator::getInstance().isLoading()) {
        // Dropping the earlier wait keeps two calls during one navigation from advancing the
        // chapter twice.
        if (pendingLoad_) {
            StopCoroutine(pendingLoad_);
        }
        pendingLoad_ = StartCoroutine(advanceWhenNavigatorIdle());
        return;
    }
    chapter->ProccessAction(true);
}

void DefaultVideoPlayerNavigator::doContinue() {
    videoDone();
}

// Unlike videoDone, a skip neither looks at the chapter's current action nor waits for the
// navigator; FullscreenPlayer accepts a skip click only while the navigator is idle.
void DefaultVideoPlayerNavigator::doSkip() {
    if (usesActionList()) {
        if (ActionList* chapter = ActionList::currentChapter()) {
            chapter->ProccessAction(true);
            return;
        }
    }
    Navigator::getInstance().LoadLevel(orInterface(config ? config->targetScene : std::string()));
}

void DefaultVideoPlayerNavigator::goBack() {
    if (!usesActionList()) {
        loadScene(config ? config->prevScene : std::string());
        return;
    }
    // In action list mode the previous scene of the request is not used; the event leaves the
    // change of scene to its listeners.
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        NavigationEventParams(NavigationEventParams::EventType::START,
                              NavigationEventParams::NavigationTargetType::CAPITOL, ""));
}

void DefaultVideoPlayerNavigator::doRestart() {
    // A previous scene wins even when the request uses the action list; the chapter is stepped
    // back only without one.
    if (config && !config->prevScene.empty()) {
        Navigator::getInstance().LoadLevel(config->prevScene);
        return;
    }
    ActionList* chapter = ActionList::currentChapter();
    if (!chapter) {
        engine::Debug::LogWarning("Restart without a previous scene or an open chapter");
        loadScene(SceneNames::INTERFACE);
        return;
    }
    chapter->currentIndex -= 1;
    chapter->ProccessAction(false);
}

void DefaultVideoPlayerNavigator::loadScene(const std::string& levelName) {
    // Resolved before the branch, so the navigator, the waiting coroutine and the plain load all
    // get a usable name.
    std::string scene = orInterface(levelName);
    if (config && config->useLoadingScreen) {
        Navigator& navigator = Navigator::getInstance();
        if (!navigator.isLoading()) {
            navigator.LoadLevel(scene);
            return;
        }
        if (pendingLoad_) {
            StopCoroutine(pendingLoad_);
        }
        pendingLoad_ = StartCoroutine(loadWhenNavigatorIdle(scene));
        return;
    }
    engine::Debug::Log("Loading " + scene + " " + CONFIG_TYPE_NAME);
    engine::SceneManager::LoadSceneAsync(scene);
}

engine::Routine DefaultVideoPlayerNavigator::advanceWhenNavigatorIdle() {
    while (Navigator::getInstance().isLoading()) {
        co_await engine::NextFrame{};
    }
    // Cleared before the chapter moves on, since that may lead back into this class, which would
    // then stop the very coroutine it is running in.
    pendingLoad_ = {};
    // The chapter is looked up afresh because it may have been closed or changed during the wait.
    if (ActionList* chapter = ActionList::currentChapter()) {
        chapter->ProccessAction(true);
    }
}

// The name is taken by value: the coroutine outlives the call that started it, and a reference to
// the caller's local text would dangle.
engine::Routine DefaultVideoPlayerNavigator::loadWhenNavigatorIdle(std::string levelName) {
    while (Navigator::getInstance().isLoading()) {
        co_await engine::NextFrame{};
    }
    pendingLoad_ = {};
    Navigator::getInstance().LoadLevel(levelName);
}

}  // namespace NuvUtils::Video
