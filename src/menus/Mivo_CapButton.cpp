/*
 * Takes the object's name as the button's configuration: it selects the intro or a game, supplies
 * the digits of the video and names the scene that follows. In both branches the movie request is
 * made before navigation starts.
 */
#include "src/menus/Mivo_CapButton.h"

#include <array>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "src/menus/MenuButtonWiring.h"
#include "src/shell/MovieConfig.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/shell/SceneNames.h"
#include "src/shell/VideoNames.h"

namespace NuvUtils::Interface {

void Mivo_CapButton::Start() {
    mouseEventSystem = wireMenuButton(*this, [this] { OpenCap(); });
}

void Mivo_CapButton::OpenCap() {
    const std::string& name = gameObject().name;
    if (name == "intro") {
        requestIntro(isIntroOffline);
        // The intro goes through a navigation event with a movie target instead of loading the
        // player scene directly.
        NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
            NavigationEventParams(NavigationEventParams::EventType::START,
                                  NavigationEventParams::NavigationTargetType::MOVIE, ""));
        return;
    }
    // For "cap1game2" this gives 1 and 2, hence "c1i2.mp4". A name without digits throws here,
    // before the scene check.
    std::array<int, 2> numbers = VideoNames::singleDigitNumbersOf(name);
    // Without its scene the game could only leave the child in the player after the intro.
    if (!engine::SceneManager::hasScene(name)) {
        engine::Debug::LogError("The game scene " + name + " does not exist");
        return;
    }
    MovieConfig::Create(VideoNames::gameIntro(numbers[0], numbers[1]), name, SceneNames::INTERFACE,
                        true, true, true, false, false, MovieConfig::MovieType::NORMAL, true);
    Navigator::getInstance().LoadLevel(SceneNames::VIDEO_PLAYER);
}

}  // namespace NuvUtils::Interface
