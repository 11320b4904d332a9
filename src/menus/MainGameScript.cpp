/*
 * Ending a game runs in a fixed order: mark it as ended, find its numbers, silence the sound,
 * describe the outro movie, request the movie scene and advance the chapter. A second call only
 * logs a warning.
 */
#include "src/menus/MainGameScript.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "src/menus/ActionList.h"
#include "src/shell/MovieConfig.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/SceneNames.h"
#include "src/shell/VideoNames.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils::Interface {

void MainGameScript::die(int state) {
    if (gameIsDead) {
        engine::Debug::LogWarning("Cannot call die more than 1 time!!!");
        return;
    }
    gameIsDead = true;
    // Read before the sounds stop and the movie is described, because a scene name can be
    // rejected.
    int game = VideoNames::gameNumberOf(engine::SceneManager::activeSceneName());
    Sound::SoundManager::getInstance()->StopAll();
    // The list index counts from 0 and video names from 1, so index 0 gives chapter 1.
    int chapter = ActionList::currentChapterIndex() + 1;
    MovieConfig::Create(VideoNames::gameOutro(chapter, game, state == 1),
                        SceneNames::INTERFACE_CAPITOL, "", true, true, false, true, true,
                        MovieConfig::MovieType::NORMAL, false);
    // The event carries no name, so the movie's description has to be created before it is sent.
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        NavigationEventParams(NavigationEventParams::EventType::START,
                              NavigationEventParams::NavigationTargetType::MOVIE, ""));
    if (ActionList* chapterList = ActionList::currentChapter()) {
        chapterList->ProccessAction(true);
    } else {
        engine::Debug::LogWarning("No chapter is open; the outro leads back to the chapter screen");
    }
}

}  // namespace NuvUtils::Interface
