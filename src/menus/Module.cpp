/*
 * Ties the menu classes, records and enumerations to string names in the engine's component
 * registry. The public entry point runs three local helpers (eases, main menu, menu buttons) and
 * then registers the chapter screen, game ends and difficulty screen itself. A component entry is
 * a type name followed by a chain of field calls, each pairing a text key with a member pointer.
 * The keys are separate from the C++ names: renaming a member leaves its key alone, while changing
 * a key cuts off data that uses the old one.
 */
#include "src/menus/Module.h"

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "src/events/MouseEventSystem.h"
#include "src/magazine/CuprinsCanvas.h"
#include "src/menus/ActionType.h"
#include "src/menus/AudioPlayer.h"
#include "src/menus/CapButton.h"
#include "src/menus/CapButtonResolver.h"
#include "src/menus/CapElementType.h"
#include "src/menus/CapitolInterface.h"
#include "src/menus/CapitolList.h"
#include "src/menus/DebugBuildGameEndState.h"
#include "src/menus/DebugBuildStateIndicator.h"
#include "src/menus/DebugSceneButton.h"
#include "src/menus/DificultySelector.h"
#include "src/menus/Element.h"
#include "src/menus/FolderButton.h"
#include "src/menus/GameCloseButton.h"
#include "src/menus/GameControl.h"
#include "src/menus/InterfaceAction.h"
#include "src/menus/InterfaceButton.h"
#include "src/menus/InterfaceClickableButton.h"
#include "src/menus/InterfaceCloseButton.h"
#include "src/menus/InterfaceController.h"
#include "src/menus/InterfaceIndicator.h"
#include "src/menus/MainGameScript.h"
#include "src/menus/MainInterface.h"
#include "src/menus/Mivo_CapButton.h"
#include "src/menus/Mivo_GameCloseButton.h"
#include "src/menus/Mivo_MainGameScript.h"
#include "src/menus/NameSayer.h"
#include "src/menus/NoCollider.h"
#include "src/menus/OutroStars.h"
#include "src/menus/PlayStoreButton.h"
#include "src/menus/SceneLoaderButton.h"
#include "src/menus/SiteButton.h"
#include "src/menus/SongButton.h"
#include "src/ui/SettingsCanvas.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Interface {

namespace {

// Builds the name table by walking the enum's numeric values from Linear to InOutBack, both
// included. This relies on the values between them being contiguous; an ease numbered outside that
// range would get no name here.
void registerEases() {
    std::map<std::string, engine::Ease> names;
    for (int i = static_cast<int>(engine::Ease::Linear);
         i <= static_cast<int>(engine::Ease::InOutBack); ++i) {
        auto ease = static_cast<engine::Ease>(i);
        // The name comes from the engine, so it need not be kept in step by hand. Should two eases
        // share a name, the later one would replace the earlier.
        names[std::string(engine::EaseName(ease))] = ease;
    }
    engine::ComponentRegistry::enumeration<engine::Ease>(std::move(names));
}

void registerMainMenu() {
    using engine::ComponentRegistry;
    // Just the references and switches that a scene sets up are listed. State the menu builds
    // while running, such as settings, activeCanvas, oldResolution and pressingTime, has no key
    // and is left to the component itself.
    ComponentRegistry::add<MainInterface>("MainInterface")
        .field("hasIntro", &MainInterface::hasIntro)
        .field("cuprinsButton", &MainInterface::cuprinsButton)
        .field("settingsButton", &MainInterface::settingsButton)
        .field("settingsCanvas", &MainInterface::settingsCanvas)
        .field("messageBox", &MainInterface::messageBox)
        .field("cuprinsCanvas", &MainInterface::cuprinsCanvas)
        .field("versionIndicator", &MainInterface::versionIndicator)
        .field("introIsOffline", &MainInterface::introIsOffline);
    // The value type is spelled out instead of deduced. This matters for members inherited from a
    // base class: a pointer to such a member has the base's type, and template deduction does not
    // apply the conversion to the derived class.
    ComponentRegistry::add<CapButton>("CapButton")
        .field<std::shared_ptr<engine::Sprite>>("normalState", &CapButton::normalState)
        .field<std::shared_ptr<engine::Sprite>>("overState", &CapButton::overState);
    // mouseEventSystem is left out because Start assigns it from the result of wireMenuButton.
    ComponentRegistry::add<Mivo_CapButton>("Mivo_CapButton")
        .field("isIntroOffline", &Mivo_CapButton::isIntroOffline);
    ComponentRegistry::add<AudioPlayer>("AudioPlayer")
        .field("backBtn", &AudioPlayer::backBtn)
        .field("image", &AudioPlayer::image)
        .field("playButton", &AudioPlayer::playButton)
        .field("stopButton", &AudioPlayer::stopButton)
        .field("pauseButton", &AudioPlayer::pauseButton)
        .field("seekBar", &AudioPlayer::seekBar)
        .field("volume", &AudioPlayer::volume);
}

// InterfaceButton, InterfaceCloseButton, SceneLoaderButton and SongButton each list the
// normalState and overState pair in full. A new sprite button needs its own two lines as well,
// since a chain describes one class.
void registerMenuButtons() {
    using engine::ComponentRegistry;
    ComponentRegistry::add<InterfaceButton>("InterfaceButton")
        .field<std::shared_ptr<engine::Sprite>>("normalState", &InterfaceButton::normalState)
        .field<std::shared_ptr<engine::Sprite>>("overState", &InterfaceButton::overState);
    ComponentRegistry::add<InterfaceCloseButton>("InterfaceCloseButton")
        .field<std::shared_ptr<engine::Sprite>>("normalState", &InterfaceCloseButton::normalState)
        .field<std::shared_ptr<engine::Sprite>>("overState", &InterfaceCloseButton::overState)
        .field("spriteRenderer", &InterfaceCloseButton::spriteRenderer);
    ComponentRegistry::add<SceneLoaderButton>("SceneLoaderButton")
        .field<std::shared_ptr<engine::Sprite>>("normalState", &SceneLoaderButton::normalState)
        .field<std::shared_ptr<engine::Sprite>>("overState", &SceneLoaderButton::overState)
        .field("sceneToLoad", &SceneLoaderButton::sceneToLoad)
        .field("validate", &SceneLoaderButton::validate);
    // sceneToLoad is given an explicit type here, unlike in the SceneLoaderButton entry, for the
    // same reason as the sprite fields.
    ComponentRegistry::add<SongButton>("SongButton")
        .field<std::shared_ptr<engine::Sprite>>("normalState", &SongButton::normalState)
        .field<std::shared_ptr<engine::Sprite>>("overState", &SongButton::overState)
        .field<std::string>("sceneToLoad", &SongButton::sceneToLoad)
        .field("songIndex", &SongButton::songIndex);
    ComponentRegistry::add<SiteButton>("SiteButton").field("url", &SiteButton::url);
    // A component without fields still needs its entry, because that is what connects the name to
    // the type.
    ComponentRegistry::add<PlayStoreButton>("PlayStoreButton");
    ComponentRegistry::add<FolderButton>("FolderButton")
        .field("folderName", &FolderButton::folderName);
    ComponentRegistry::add<NameSayer>("NameSayer");
    // The keys keep the leading underscore of the members, so data has to spell it too.
    ComponentRegistry::add<InterfaceController>("InterfaceController")
        .field("_mouseOverClip", &InterfaceController::_mouseOverClip)
        .field("_mouseOverTarget", &InterfaceController::_mouseOverTarget)
        .field("_clickableButtons", &InterfaceController::_clickableButtons)
        .field("_focusTime", &InterfaceController::_focusTime)
        .field("_focusRepeatTime", &InterfaceController::_focusRepeatTime)
        .field("_easeType", &InterfaceController::_easeType);
    ComponentRegistry::add<InterfaceClickableButton>("InterfaceClickableButton");
    ComponentRegistry::add<NoCollider>("NoCollider");
    ComponentRegistry::add<DebugSceneButton>("DebugSceneButton");
    ComponentRegistry::add<DebugBuildStateIndicator>("DebugBuildStateIndicator")
        .field("sRenderer", &DebugBuildStateIndicator::sRenderer);
    ComponentRegistry::add<DebugBuildGameEndState>("DebugBuildGameEndState");
}

}  // namespace

// Within this body, enumerations and records come before the components, so their names are in
// place when component fields are added.
void registerModule() {
    registerEases();
    registerMainMenu();
    registerMenuButtons();
    using engine::ComponentRegistry;
    // These names are typed by hand, unlike the eases. A new enumerator has to be added here as
    // well, or its name stays unknown to the registry.
    ComponentRegistry::enumeration<ActionType>({{"GAME", ActionType::GAME},
                                                {"MOVIE", ActionType::MOVIE},
                                                {"JUMPER", ActionType::JUMPER},
                                                {"NONE", ActionType::NONE}});
    // NONE also occurs in ActionType, and GAME in both ActionType and CapElementType. The tables
    // are registered per enum type, so each name is given its meaning by the type it belongs to.
    ComponentRegistry::enumeration<ActionSubType>(
        {{"NONE", ActionSubType::NONE},
         {"PART", ActionSubType::PART},
         {"GAME_INTRO", ActionSubType::GAME_INTRO},
         {"GAME_DIFICULTY", ActionSubType::GAME_DIFICULTY},
         {"NON_VISUAL", ActionSubType::NON_VISUAL},
         {"NONE_BLOCKING_OUTRO", ActionSubType::NONE_BLOCKING_OUTRO}});
    ComponentRegistry::enumeration<CapElementType>(
        {{"LESSON", CapElementType::LESSON}, {"GAME", CapElementType::GAME}});
    // Registered as a record rather than a component: it is a plain group of values with named
    // fields, not something attached to a scene object by itself.
    ComponentRegistry::record<InterfaceAction>("InterfaceAction")
        .field("type", &InterfaceAction::type)
        .field("subType", &InterfaceAction::subType)
        .field("target", &InterfaceAction::target);
    ComponentRegistry::record<CapitolList>("CapitolList").field("elements", &CapitolList::elements);

    ComponentRegistry::add<Element>("Element")
        .field("type", &Element::type)
        .field("ElementID", &Element::ElementID)
        .field("tryToResolve", &Element::tryToResolve);
    ComponentRegistry::add<InterfaceIndicator>("InterfaceIndicator")
        .field("indicators", &InterfaceIndicator::indicators);
    ComponentRegistry::add<CapitolInterface>("CapitolInterface")
        .field("backButton", &CapitolInterface::backButton)
        .field("indicator", &CapitolInterface::indicator)
        .field("playButton", &CapitolInterface::playButton)
        .field("capitols", &CapitolInterface::capitols)
        .field("skipNoneVisual", &CapitolInterface::skipNoneVisual);
    ComponentRegistry::add<CapButtonResolver>("CapButtonResolver");

    // The two game scripts have separate names, so scenes of either edition can refer to their
    // own. gameIsDead gets no key, being run state that die sets.
    ComponentRegistry::add<MainGameScript>("MainGameScript");
    ComponentRegistry::add<Mivo_MainGameScript>("Mivo_MainGameScript");
    ComponentRegistry::add<OutroStars>("OutroStars")
        .field("litStars", &OutroStars::litStars)
        .field("emptyStars", &OutroStars::emptyStars);
    ComponentRegistry::add<GameControl>("GameControl")
        .field("continueButton", &GameControl::continueButton)
        .field("restartButton", &GameControl::restartButton);
    ComponentRegistry::add<GameCloseButton>("GameCloseButton")
        .field("canExit", &GameCloseButton::canExit);
    // Nothing to configure: its destination is fixed in code as the main menu.
    ComponentRegistry::add<Mivo_GameCloseButton>("Mivo_GameCloseButton");
    ComponentRegistry::add<DificultySelector>("DificultySelector")
        .field("medieButton", &DificultySelector::medieButton)
        .field("mareButton", &DificultySelector::mareButton);
}

}  // namespace NuvUtils::Interface
