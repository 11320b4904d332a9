/*
 * Runs the main menu from its first frame: Awake loads the settings and subscribes to them, then
 * Start deals with the video failure notice and either leaves for the intro or wires the buttons.
 * From then on, clicks open canvases, setting changes go to the sound layers or the video player,
 * and a long press on the settings button clears stored video preferences. activeCanvas records
 * the canvas in front, and the coroutines check it before they give pointer events back to the
 * menu. Preferences carry the notice's silence between runs.
 */
#include "src/menus/MainInterface.h"

#include <charconv>
#include <chrono>
#include <exception>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Preferences.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "src/data/ISettings.h"
#include "src/data/ResolutionText.h"
#include "src/data/SettingsFactory.h"
#include "src/events/MouseEventProccessor.h"
#include "src/magazine/CuprinsCanvas.h"
#include "src/menus/ActionList.h"
#include "src/menus/CapButton.h"
#include "src/menus/MenuButtonWiring.h"
#include "src/menus/PointerEvents.h"
#include "src/shell/LanguageProvider.h"
#include "src/shell/MovieConfig.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/shell/ProductConfig.h"
#include "src/shell/SceneNames.h"
#include "src/shell/VideoNames.h"
#include "src/sound/SoundManager.h"
#include "src/ui/SettingsCanvas.h"
#include "src/ui/VersionDisplayUtility.h"
#include "src/video/FullscreenPlayer.h"
#include "src/video/VideoDownloader.h"
#include "src/visual/NUVCam.h"

namespace NuvUtils::Interface {

namespace {

// Shared by all menu instances, so a notice already shown is not repeated when the menu scene is
// opened again.
struct State {
    bool showedVideoError = false;
    std::function<int64_t()> clock;
};

State& state() {
    return engine::StaticSlot<State>::get();
}

std::string text(const std::string& label) {
    return LanguageProvider::currentLanguage().getText(label);
}

void pointerEvents(bool on) {
    Events::MouseEventProccessor::Instance()->captureEvents(on);
}

bool repeatedVideoFailure() {
    return Video::FullscreenPlayer::VideoPlayerRepeatedFail();
}

// The stored time of the notice's silence; none when never silenced. A text that is not a
// number counts as never, so that a damaged preference cannot hide the notice for good.
std::optional<int64_t> silencedAt() {
    std::string stored =
        engine::Preferences::GetString(MainInterface::BLOCK_ANDROID_VIDEO_ERROR, "-1");
    int64_t value = 0;
    auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    // The number must fill the whole text: 12x parses as 12 but leaves the x, so it is rejected,
    // as is an empty text.
    if (error != std::errc() || end != stored.data() + stored.size()) {
        engine::Debug::LogWarning(std::string("Ignoring the stored ") +
                                  MainInterface::BLOCK_ANDROID_VIDEO_ERROR + " value " + stored);
        return std::nullopt;
    }
    // This is also the default passed above, so a missing preference and a stored -1 both mean
    // never silenced.
    if (value == -1) {
        return std::nullopt;
    }
    return value;
}

void setLayerVolume(const char* layer, float volume) {
    // A layer that does not exist is skipped, so the volume change has no effect on it.
    if (auto found = Sound::SoundManager::getInstance()->getLayerByName(layer)) {
        found->Volume(volume);
    }
}

}  // namespace

bool MainInterface::ShowedVideoError() {
    return state().showedVideoError;
}

void MainInterface::ShowedVideoError(bool value) {
    state().showedVideoError = value;
}

int64_t MainInterface::CurrentUtcSeconds() {
    // A clock set through SetClock replaces the system time until it is replaced by an empty
    // function. It must count in seconds, since the silence period is added to its values.
    if (state().clock) {
        return state().clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void MainInterface::SetClock(std::function<int64_t()> clock) {
    state().clock = std::move(clock);
}

void MainInterface::Awake() {
    CapButton::isIntroOffline(introIsOffline);
    settings = Data::SettingsFactory::Settings();
    // No chapter is open while the menu shows; this drops the one left from an earlier visit.
    ActionList::currentChapterIndex(-1);
    const ProductConfig* config = ProductConfig::getInstance();
    if (config && config->showVersionText) {
        UI::VersionDisplayUtility::ShowAppVersion();
    }
    if (settings) {
        // The token is kept because OnDestroy needs it to remove exactly this subscription.
        settingsToken_ = settings->SettingsChanged().add(this, &MainInterface::settingsChange);
        subscribed_ = true;
    } else {
        engine::Debug::LogWarning("The main menu found no settings");
    }
}

void MainInterface::Start() {
    // Comes before the intro decision, so the retry counter is reset or the notice raised even
    // when the menu leaves at once.
    showVideoErrorIfDue();
    Navigator::getInstance();
    if (versionIndicator) {
        engine::Debug::LogWarning(
            "Version indicator is deprecated, please remove it from the scene.");
        versionIndicator->SetActive(false);
    }
    // The intro plays by itself only if it has not been played, the product has one and video
    // playback has not failed repeatedly. Without settings it is skipped, as there is nowhere to
    // record that it ran.
    if (settings && !settings->playedIntro() && hasIntro && !repeatedVideoFailure()) {
        // The player scene follows; the menu is not wired.
        openIntro();
        return;
    }
    wireMenu();
}

void MainInterface::showVideoErrorIfDue() {
    // Without a repeated failure the stored retry count starts again from 0.
    if (!repeatedVideoFailure()) {
        engine::Preferences::SetInt(LOGO_RETRY_COUNT, 0);
        engine::Preferences::Save();
        return;
    }
    // The notice has two limits: the user's stored silence, which lasts across runs, and the
    // shared flag, which holds it to one showing until that flag is cleared.
    if (videoErrorSilenced() || ShowedVideoError()) {
        return;
    }
    ShowedVideoError(true);
    std::string acknowledge = text("ANDROID_VIDEO_ERROR_ACKNOWLEDGE");
    if (acknowledge.empty()) {
        // A dialog without a way out would hold the menu for good.
        acknowledge = "OK";
    }
    // The answer may come after the menu has been destroyed. The reference then tests false and
    // the callback does nothing, where a plain this would dangle.
    engine::Ref<MainInterface> self(this);
    UI::FallbackMessageBox::Create().Show(
        text("ANDROID_VIDEO_ERROR_TEXT"),
        UI::FallbackMessageBox::ButtonOption(acknowledge,
                                             [self](bool toggle) {
                                                 if (self) {
                                                     self->VideoErrorMessageResponseReceived(
                                                         nullptr, toggle);
                                                 }
                                             }),
        text("DONT_ASK_AGAIN"));
    // The menu beneath must not react while the notice is open; pointerOnAfterNotice turns the
    // events on again after the answer.
    pointerEvents(false);
}

bool MainInterface::videoErrorSilenced() const {
    std::optional<int64_t> at = silencedAt();
    // The limit is inclusive: a silence stored at second 1000 still holds at exactly 1000 +
    // VIDEO_ERROR_TIMEOUT and ends one second later.
    return at && *at + VIDEO_ERROR_TIMEOUT >= CurrentUtcSeconds();
}

void MainInterface::wireMenu() {
    // Settings need both the button and the canvas. The contents canvas and its button are wired
    // separately, and cuprinsClicked checks for the canvas itself.
    if (settingsButton && settingsCanvas) {
        GetOrAddMouseEvents(*settingsButton)
            .MouseEvent.add(this, &MainInterface::settingsButtonClick);
        settingsCanvas->ElementClosed.add(this, &MainInterface::uiElementClosed);
        settingsCanvas->ResolutionChangeRequested.add(
            this, [this](std::string chosen) { resolutionChangeRequested(chosen); });
    }
    if (cuprinsCanvas) {
        cuprinsCanvas->ElementClosed.add(this, &MainInterface::uiElementClosed);
    }
    if (cuprinsButton) {
        GetOrAddMouseEvents(*cuprinsButton).MouseEvent.add(this, &MainInterface::cuprinsClicked);
    }
}

void MainInterface::OnDestroy() {
    // The flag makes a second call harmless and skips menus that never subscribed.
    if (!subscribed_ || !settings) {
        return;
    }
    try {
        settings->SettingsChanged().remove(settingsToken_);
    } catch (const std::exception&) {
        // The store may already be gone at the end of the run.
    }
    subscribed_ = false;
}

void MainInterface::openIntro() {
    // A request made during a load is put off, not lost: the coroutine calls this method again
    // once the navigator is idle.
    if (Navigator::getInstance().isLoading()) {
        StartCoroutine(openIntroWhenIdle());
        return;
    }
    requestIntro(engine::Application::isMobilePlatform() && introIsOffline);
    // Recorded before the movie is requested, so the menu that opens afterwards finds the intro
    // played and wires its buttons instead of starting it again.
    if (settings) {
        settings->playedIntro(true);
    }
    NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
        NavigationEventParams(NavigationEventParams::EventType::START,
                              NavigationEventParams::NavigationTargetType::MOVIE, "intro"));
}

engine::Routine MainInterface::openIntroWhenIdle() {
    while (Navigator::getInstance().isLoading()) {
        co_await engine::EndOfFrame{};
    }
    // The loading test runs again inside, so a load begun in the meantime only leads to another
    // wait.
    openIntro();
}

void MainInterface::settingsChange(Data::SettingsType type) {
    if (!settings) {
        return;
    }
    switch (type) {
        case Data::SettingsType::BACKGROUND_VOLUME:
            setLayerVolume(Sound::SoundManager::BACKGROUND, settings->backgroundVolume());
            break;
        case Data::SettingsType::SFX_VOLUME:
            setLayerVolume(Sound::SoundManager::SFX, settings->sfxVolume());
            break;
        case Data::SettingsType::VOICE_VOLUME:
            setLayerVolume(Sound::SoundManager::VOICE, settings->voiceVolume());
            break;
        case Data::SettingsType::ANDROID_VIDEO_API:
            // Choosing another video method matters here only after repeated failures. The logo is
            // then played again as a trial from a forced temporary file, and the player leads back
            // to this menu.
            if (repeatedVideoFailure()) {
                // Cleared before the scene changes: with the mark still set, the next Start would
                // skip the intro and could raise the notice again.
                Video::FullscreenPlayer::VideoPlayerRepeatedFail(false);
                Video::FullscreenPlayer::IsRetryAfterRepeatedFail(true);
                MovieConfig::Create(VideoNames::LOGO, SceneNames::INTERFACE, SceneNames::INTERFACE,
                                    false, false, false, false, false,
                                    MovieConfig::MovieType::FORCED_TEMP_FILE, true);
                Navigator::getInstance().LoadLevel(SceneNames::VIDEO_PLAYER);
            }
            break;
        default:
            break;
    }
}

void MainInterface::VideoErrorMessageResponseReceived(const UI::FallbackMessageBox::ButtonOption*,
                                                      bool toggle) {
    // The toggle is the "don't ask again" choice. Only then is the current time stored; the
    // pointer is given back in both cases.
    if (toggle) {
        engine::Preferences::SetString(BLOCK_ANDROID_VIDEO_ERROR,
                                       std::to_string(CurrentUtcSeconds()));
        engine::Preferences::Save();
    }
    StartCoroutine(pointerOnAfterNotice());
}

engine::Routine MainInterface::pointerOnAfterNotice() {
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    // A canvas may have opened during the two frames. The pointer events are then left as they
    // are, since afterElementClosed restores them when that canvas closes.
    if (!activeCanvas) {
        pointerEvents(true);
    }
}

// Hides the canvas but leaves activeCanvas pointing to it, so a caller has to set the new one
// straight afterwards.
void MainInterface::hideActive() {
    if (activeCanvas) {
        activeCanvas->gameObject().SetActive(false);
    }
}

void MainInterface::cuprinsClicked(engine::GameObject*, Events::MouseEventType type) {
    if (type != Events::MouseEventType::CLICK || !cuprinsCanvas) {
        return;
    }
    // The order matters: once activeCanvas is overwritten, the earlier canvas can no longer be
    // hidden through it.
    hideActive();
    activeCanvas = cuprinsCanvas.get();
    cuprinsCanvas->Activate();
}

void MainInterface::settingsButtonClick(engine::GameObject*, Events::MouseEventType type) {
    switch (type) {
        case Events::MouseEventType::UP:
        case Events::MouseEventType::EXIT:
            // Letting go or sliding off the button cancels the hold, and the next press counts
            // from zero.
            pressingTime = 0;
            resetting = false;
            break;
        case Events::MouseEventType::PRESSED:
            // Only starts the hold; the time is added up in Update, one frame after another.
            resetting = true;
            break;
        case Events::MouseEventType::CLICK:
            if (settingsCanvas) {
                hideActive();
                activeCanvas = settingsCanvas.get();
                settingsCanvas->Activate();
            }
            break;
        default:
            break;
    }
}

void MainInterface::Update() {
    if (resetting) {
        holdResetButton();
    }
}

void MainInterface::holdResetButton() {
    // The release is also read from the input directly, so the hold ends even if the button
    // receives no UP event.
    if (engine::Input::GetMouseButtonUp(0)) {
        pressingTime = 0;
        resetting = false;
        return;
    }
    // Frame times are summed, so the length does not depend on the frame rate: 50 frames of 0.02
    // seconds count as one second. The reset happens in the first frame that reaches
    // RESETTING_TIMEOUT.
    pressingTime += engine::Time::deltaTime();
    if (pressingTime < RESETTING_TIMEOUT) {
        return;
    }
    // With the silence key gone, silencedAt falls back to its default and the notice may appear
    // again. The flag in the shared state is untouched, so this takes effect once that flag is
    // false.
    for (const char* key : {LOGO_RETRY_COUNT, BLOCK_ANDROID_VIDEO_ERROR}) {
        if (engine::Preferences::HasKey(key)) {
            engine::Preferences::DeleteKey(key);
        }
    }
    engine::Preferences::Save();
    pressingTime = 0;
    // Ends the hold, so keeping the button down does not delete and save again in every frame.
    resetting = false;
}

void MainInterface::uiElementClosed(UI::InterfaceCanvasElement& element) {
    // The element is passed on as a reference that can be tested, because the coroutine uses it
    // only two frames later.
    StartCoroutine(afterElementClosed(engine::Ref<UI::InterfaceCanvasElement>(&element)));
}

engine::Routine MainInterface::afterElementClosed(engine::Ref<UI::InterfaceCanvasElement> element) {
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    // Another dialog opened meanwhile (the resolution question follows the settings screen):
    // its pointer shield and its place as the open one stay.
    if (activeCanvas && activeCanvas.get() != element.get()) {
        co_return;
    }
    pointerEvents(true);
    activeCanvas = nullptr;
    // Users who keep videos offline are told when the check of those videos has not run. The box
    // becomes the active canvas, so opening another one hides it.
    if (Video::VideoDownloader::VideoState() == Video::VideoDownloader::State::CEHCK_NOT_RUN &&
        settings && settings->OfflineVideoStorage() && messageBox) {
        messageBox->Activate(UI::MessageBoxType::OK, text("VIDEO_CEHCK_NOT_RUN"), 0);
        activeCanvas = messageBox.get();
    }
}

void MainInterface::resolutionChangeRequested(const std::string& newRes) {
    if (!settings || !messageBox) {
        engine::Debug::LogWarning(
            "The resolution cannot be changed without settings and a message box");
        return;
    }
    engine::Resolution wanted = Data::ResolutionText::Parse(newRes);
    if (settingsCanvas) {
        // Closed before activeCanvas is set to the message box; the closing coroutine waits two
        // frames and by then sees the new value.
        settingsCanvas->closeMe();
    }
    // Must be read before the switch, since this is the size resolutionAnswer goes back to.
    oldResolution = settings->getActualCurrentResolution();
    // The new size is applied at once as a trial, and the question is then asked on the changed
    // screen.
    switchResolution(wanted, settings->isFullScreen());
    activeCanvas = messageBox.get();
    messageBox->Activate(UI::MessageBoxType::YES_NO_TIMEOUT, RESOLUTION_QUESTION,
                         RESOLUTION_TIMEOUT);
    messageBox->MessageBoxButtonPressed.add(this, &MainInterface::resolutionAnswer);
}

void MainInterface::resolutionAnswer(UI::MessageBoxButton pressed) {
    activeCanvas = nullptr;
    if (!settings) {
        return;
    }
    // Only YES writes to the settings, and it stores the size actually in use, not the text that
    // was requested. Every other answer returns to the earlier size and leaves the stored one
    // alone.
    if (pressed == UI::MessageBoxButton::YES) {
        settings->resolution(settings->getActualCurrentResolution());
    } else {
        switchResolution(oldResolution, settings->isFullScreen());
    }
}

void MainInterface::switchResolution(const engine::Resolution& resolution, bool fullScreen) {
    engine::Screen::SetResolution(resolution.width, resolution.height, fullScreen);
    // The camera is given the requested width and height, for example 1920 and 1080, and not
    // values read back from the screen. A scene without this camera only changes the screen.
    if (Visual::NUVCam* camera = Visual::NUVCam::Instance()) {
        camera->updateAspect(static_cast<float>(resolution.width),
                             static_cast<float>(resolution.height));
    }
}

void MainInterface::doAutoPlay(engine::GameObject*, Events::MouseEventType type) {
    if (type != Events::MouseEventType::CLICK || Navigator::getInstance().isLoading()) {
        return;
    }
    // With no chapter open the click has no effect.
    if (ActionList* chapter = ActionList::currentChapter()) {
        chapter->ProccessAction(false);
    }
}

}  // namespace NuvUtils::Interface
