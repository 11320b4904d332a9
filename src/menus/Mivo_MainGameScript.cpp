/*
 * Ends a game by requesting its outro movie and then loading the player scene, guarded by a flag.
 */
#include "src/menus/Mivo_MainGameScript.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "src/shell/MovieConfig.h"
#include "src/shell/Navigator.h"
#include "src/shell/SceneNames.h"
#include "src/shell/VideoNames.h"

namespace NuvUtils::Interface {

void Mivo_MainGameScript::die(int state) {
    if (gameIsDead) {
        engine::Debug::LogWarning("Cannot call die more than 1 time!!!");
        return;
    }
    // Set before the scene name is parsed, so after a FormatError a further call just logs the
    // warning.
    gameIsDead = true;
    std::string scene = engine::SceneManager::activeSceneName();
    std::array<int, 2> numbers = VideoNames::singleDigitNumbersOf(scene);
    // In cap1game2, state 1 selects the good outro of chapter 1, game 2.
    MovieConfig::Create(VideoNames::gameOutro(numbers[0], numbers[1], state == 1),
                        SceneNames::INTERFACE, scene, true, true, true, true, false,
                        MovieConfig::MovieType::NORMAL, true);
    Navigator::getInstance().LoadLevel(SceneNames::VIDEO_PLAYER);
}

}  // namespace NuvUtils::Interface
