/*
 * Plays one requested video on the full screen and leaves the next step to a navigator component.
 * GetConfig consumes the waiting MovieConfig, LoadVideo starts a coroutine that opens the file,
 * and the video component's ready event sets mediaPlayer and begins playback. The finished event
 * or a key press ends in videoDone. mediaPlayer is empty until a video is ready, so the playback
 * methods test it first. Settings, navigator, video component and listeners must be in place
 * before the first GetConfig, which is why Start calls it last.
 */
#include "src/video/FullscreenPlayer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/video/VideoPlayer.h"
#include "src/data/IOUtility.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/events/MouseEventSystem.h"
#include "src/logging/NUVLogger.h"
#include "src/menus/RunningMoviePlayer.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/shell/SceneNames.h"
#include "src/video/DefaultVideoPlayerNavigator.h"
#include "src/video/MobileVideoPlaybackMode.h"
#include "src/video/VideoAPIEnforcer.h"

namespace NuvUtils::Video {

using Common::Logging::NUVLogger;
using engine::VideoEvent;

namespace {
// Held outside the component, so the fail flags outlast the player of a single scene.
struct PlayerState {
    bool isDebug = true;
    bool repeatedFail = false;
    bool retryAfterRepeatedFail = false;
    engine::Ref<FullscreenPlayer> current;
};
PlayerState& state() {
    return engine::StaticSlot<PlayerState>::get();
}

void setActive(engine::Component* component, bool active) {
    if (component) {
        component->gameObject().SetActive(active);
    }
}

bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// Works on its own copy, which is put into lower case in place: "Logo.MP4" becomes "logo.mp4" and
// matches.
bool isLogo(std::string movie) {
    std::transform(movie.begin(), movie.end(), movie.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return movie == "logo" || movie == "logo.mp4";
}
}  // namespace

FullscreenPlayer::FullscreenPlayer() = default;
// A copy takes the scene fields; what the original plays stays with it.
FullscreenPlayer::FullscreenPlayer(const FullscreenPlayer& other)
    : engine::Component(other),
      buttonFrame(other.buttonFrame),
      playButton(other.playButton),
      pauseButton(other.pauseButton),
      stopButton(other.stopButton),
      backButton(other.backButton),
      skipButton(other.skipButton),
      volumeSlider(other.volumeSlider),
      seekBar(other.seekBar),
      continueButton(other.continueButton),
      restartButton(other.restartButton),
      display(other.display),
      navigator(other.navigator),
      SceneInitMonitor(other.SceneInitMonitor) {}
FullscreenPlayer::~FullscreenPlayer() = default;

bool FullscreenPlayer::isDebug() {
    return state().isDebug;
}
void FullscreenPlayer::isDebug(bool value) {
    state().isDebug = value;
}
bool FullscreenPlayer::VideoPlayerRepeatedFail() {
    return state().repeatedFail;
}
void FullscreenPlayer::VideoPlayerRepeatedFail(bool value) {
    state().repeatedFail = value;
}
bool FullscreenPlayer::IsRetryAfterRepeatedFail() {
    return state().retryAfterRepeatedFail;
}
void FullscreenPlayer::IsRetryAfterRepeatedFail(bool value) {
    state().retryAfterRepeatedFail = value;
}
FullscreenPlayer* FullscreenPlayer::current() {
    return state().current.get();
}

void FullscreenPlayer::Awake() {
    state().current = this;
    // The action lists hand the next lesson to the running player through this.
    Interface::RunningMoviePlayer::provide([] {
        // The player is looked up at the time of the call instead of being captured, so the
        // callback does not depend on the instance that registered it. False tells the caller that
        // no player took the request.
        FullscreenPlayer* player = FullscreenPlayer::current();
        if (!player) {
            return false;
        }
        player->GetConfig();
        return true;
    });
}

void FullscreenPlayer::Start() {
    UsesTempFiles = true;
    watchSceneInit();
    // Has to come before the settings are read below, because it may be what installs the settings
    // store, and before GetConfig, which consumes the request it creates.
    if (isDebug()) {
        startOnItsOwn();
    }
    settings = Data::SettingsFactory::Settings();
    if (!navigator) {
        SetNavigator(&gameObject().AddComponent<DefaultVideoPlayerNavigator>());
    }
    video = GetComponent<engine::VideoPlayer>();
    if (!video) {
        video = &gameObject().AddComponent<engine::VideoPlayer>();
    }
    // Applied before GetConfig opens the first video on this component.
    VideoAPIEnforcer::EnforceAPI(video.get());
    wireControls();
    listenToNavigation();
    GetConfig();
}

void FullscreenPlayer::watchSceneInit() {
    if (!SceneInitMonitor) {
        SceneInitMonitor = ::NuvUtils::SceneInitMonitor::Instance();
    }
    if (SceneInitMonitor) {
        // The watch ends with markInitDone. If that call does not come in time, SceneInitTimeout
        // moves on without the video.
        SceneInitMonitor->SetTimeout(SCENE_INIT_TIMEOUT);
        SceneInitMonitor->TimedOut.add(this, &FullscreenPlayer::SceneInitTimeout);
    }
}

// Without the start-up nothing handed the settings over or asked for a video. A second visit
// in such a run finds the settings handed over already.
void FullscreenPlayer::startOnItsOwn() {
    if (!Data::SettingsFactory::Settings()) {
        Data::SettingsFactory::SetSettingsReference(Data::SaveDataManager::getInstance());
    }
    MovieConfig::Create("cap1part2.mp4", SceneNames::INTERFACE, SceneNames::INTERFACE, true, true,
                        true, true, false, MovieConfig::MovieType::NORMAL, false);
}

// Fetching the navigator makes it report on this scene's hub, so the end of the navigation
// into the player reaches doNavComplete.
void FullscreenPlayer::listenToNavigation() {
    Navigator::getInstance();
    NavigationEventSystem::getInstance()->NavigationCompleteEvent.add(
        this, &FullscreenPlayer::doNavComplete);
}

void FullscreenPlayer::wireControls() {
    if (volumeSlider) {
        // The stored volume is shown without an event and before the listener is added, so opening
        // the scene does not write it back to the settings.
        volumeSlider->SetValueWithoutNotify(settings ? settings->MovieVolume() : 1.0f);
        volumeSlider->onValueChanged.add(this, &FullscreenPlayer::movieVolumeChange);
    }
    if (playButton) {
        playButton->onClick.add(this, &FullscreenPlayer::Play);
    }
    if (pauseButton) {
        pauseButton->onClick.add(this, &FullscreenPlayer::Pause);
    }
    if (stopButton) {
        stopButton->onClick.add(this, &FullscreenPlayer::Stop);
    }
    if (backButton) {
        backButton->MouseEvent.add(this, &FullscreenPlayer::onBack);
    }
    if (skipButton) {
        skipButton->MouseEvent.add(this, &FullscreenPlayer::onSkip);
    }
    if (continueButton) {
        continueButton->onClick.add(this, &FullscreenPlayer::onContinue);
    }
    if (restartButton) {
        restartButton->onClick.add(this, &FullscreenPlayer::onRestart);
    }
    video->stateChanged.add(this, &FullscreenPlayer::playerStateChanged);
}

void FullscreenPlayer::SetNavigator(VideoPlayerNavigator* value) {
    navigator = value;
    if (value) {
        value->config = config;
    }
}

// Runs once from Start and again whenever the running player is handed a following request, so it
// must renew everything that depends on the request.
void FullscreenPlayer::GetConfig() {
    config = MovieConfig::Consume();
    if (!navigator) {
        SetNavigator(&gameObject().AddComponent<DefaultVideoPlayerNavigator>());
    }
    // Passed on even when no request was found, so that the navigator does not decide by the
    // previous one.
    navigator->config = config;
    canClick = true;
    if (!config) {
        navigator->loadScene(SceneNames::INTERFACE);
        engine::Debug::LogError(
            "No MovieConfig was found, it was either already consumed, or never created!");
        return;
    }
    // A copy: loading may replace `config` when a listener hands over the next request.
    MovieConfig request = *config;
    LoadVideo(request);
    SetControlUIVisibility(request.showControlUI);
    showChoiceButtons(request);
}

void FullscreenPlayer::showChoiceButtons(const MovieConfig& request) {
    if (request.showRestartAndContinue) {
        setActive(backButton.get(), false);
        setActive(skipButton.get(), false);
        setActive(continueButton.get(), true);
        setActive(restartButton.get(), true);
    } else {
        setActive(backButton.get(), true);
        setActive(skipButton.get(), request.skipable);
        setActive(restartButton.get(), false);
        setActive(continueButton.get(), false);
    }
    // Comes last so that it overrides the branch above; in the other mode the back button is
    // hidden already.
    if (request.hideBackButton) {
        setActive(backButton.get(), false);
    }
}

void FullscreenPlayer::LoadVideo(const MovieConfig& request) {
    // A load still waiting for its file is dropped here; otherwise it could open its video over
    // the new one.
    if (loading_) {
        StopCoroutine(loading_);
        loading_ = {};
    }
    // The retry flag lifts the block for one load, since it is cleared further down once that load
    // goes ahead.
    if (VideoPlayerRepeatedFail() && !IsRetryAfterRepeatedFail()) {
        engine::Debug::LogError("Skipping video playback, player has repeated fail flag set!");
        loading_ = StartCoroutine(SkipBlockedVideo());
        return;
    }
    if (!IsRetryAfterRepeatedFail() && isLogo(request.targetMovie)) {
        // Logo attempts are counted in the preferences, so the count carries over to later runs. A
        // stored count one below the limit still allows an attempt and is raised to the limit; the
        // next logo load then sets the fail flag and skips the video.
        int count = engine::Preferences::GetInt(LOGO_RETRY_COUNT, 0);
        if (count >= MAX_LOGO_RETRY_COUNT) {
            VideoPlayerRepeatedFail(true);
            loading_ = StartCoroutine(SkipBlockedVideo());
            return;
        }
        // Saved before the load begins, so an attempt that ends the program is counted as well.
        engine::Preferences::SetInt(LOGO_RETRY_COUNT, count + 1);
        engine::Preferences::Save();
    }
    IsRetryAfterRepeatedFail(false);
    canClick = true;
    // The previous video and its temp files go before the new load starts; cleaning up later could
    // delete the copy that load has just made.
    UnloadCurrentVideo();
    loading_ = StartCoroutine(
        dynamicLoad(request.targetMovie, request.type == MovieConfig::MovieType::FORCED_TEMP_FILE));
}

bool FullscreenPlayer::fromFileSystem() const {
    return settings && settings->MobileVideoLoadMode() ==
                           static_cast<int32_t>(MobileVideoPlaybackMode::FROM_FILE_SYSTEM);
}

// The name is taken by value because the coroutine goes on after LoadVideo has returned and its
// request copy may be gone.
engine::Routine FullscreenPlayer::dynamicLoad(std::string file, bool force) {
    // A copied file is used when the settings ask for the file system, or for a FORCED_TEMP_FILE
    // request whatever the settings say; otherwise the video opens straight from the streaming
    // assets.
    if (!((UsesTempFiles && fromFileSystem()) || force)) {
        openFromStreamingAssets(file);
        co_return;
    }
    std::shared_ptr<Data::StreamingAssetsLoadTask> task =
        Data::IOUtility::GetRawFileFromStreamingAsset(file);
    co_await engine::WaitFor(task);
    // A failed task rethrows here and ends the load.
    const Data::StreamingAssetsLoadResult& result = task->result();
    if (result.Success && result.FileName) {
        video->OpenVideo(engine::VideoPathKind::AbsolutePath, *result.FileName, true);
        markInitDone();
        co_return;
    }
    NUVLogger::LogError("Failed to load video from streaming assets!");
    // A copy that did not succeed is no reason to give up: the same file is still tried directly
    // from the streaming assets.
    openFromStreamingAssets(file);
}

void FullscreenPlayer::openFromStreamingAssets(const std::string& file) {
    // The scene counts as started once the video is asked for, not when it is ready, so the
    // timeout covers only the way to this point.
    markInitDone();
    video->OpenVideo(engine::VideoPathKind::RelativeToStreamingAssets, file, true);
}

// "." makes the "Video" folder relative to the working directory of the process; MacLoad looks in
// the application's data path instead.
void FullscreenPlayer::StandaloneLoad(const std::string& path) {
    openBesideTheProgram(".", path);
}

void FullscreenPlayer::MacLoad(const std::string& path) {
    openBesideTheProgram(engine::Application::dataPath(), path);
}

void FullscreenPlayer::openBesideTheProgram(const std::string& folder, const std::string& path) {
    std::string file = (std::filesystem::path(folder) / "Video" / path).string();
    // With the error code overload a path that cannot be examined counts as not found and leads to
    // the resources, instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        video->OpenVideo(engine::VideoPathKind::AbsolutePath, file, false);
        return;
    }
    LoadFromResources(path);
}

void FullscreenPlayer::LoadFromResources(const std::string& path) {
    // Resources are looked up without folder and extension: "intro/part1.mp4" becomes "part1".
    std::string name = std::filesystem::path(path).stem().string();
    std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(name);
    if (!asset) {
        return;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(asset->text.data());
    std::string copy = Data::IOUtility::WriteToTempFile(
        std::span<const uint8_t>(bytes, asset->text.size()), "mp4");
    // The copy is what plays: the bytes need not stay in memory.
    engine::Resources::Unload(name);
    video->OpenVideo(engine::VideoPathKind::AbsolutePath, copy, false);
}

void FullscreenPlayer::LoadFromStreamingAssets(const std::string& path) {
    video->OpenVideo(engine::VideoPathKind::RelativeToStreamingAssets, path, true);
}

// Falls back to the shared monitor when the field holds none, for instance when Start found no
// monitor yet.
void FullscreenPlayer::markInitDone() {
    ::NuvUtils::SceneInitMonitor* monitor =
        SceneInitMonitor ? SceneInitMonitor.get() : ::NuvUtils::SceneInitMonitor::Instance();
    if (monitor) {
        monitor->InitDone();
    }
}

engine::Routine FullscreenPlayer::SkipBlockedVideo() {
    // Reported before the wait, which may outlast the timeout; SceneInitTimeout would then tell
    // the navigator a second time that the video is done.
    markInitDone();
    while (!navigatorIdle()) {
        co_await engine::NextFrame{};
    }
    // Cleared before videoDone, because that can hand over the next request at once, and LoadVideo
    // would then stop the coroutine it is being called from.
    loading_ = {};
    videoDone();
}

void FullscreenPlayer::UnloadCurrentVideo() {
    if (video) {
        // Closed before the temp files are deleted, since the video may be playing from one of
        // them and an open file can refuse deletion.
        video->CloseVideo();
    }
    mediaPlayer.reset();
    CleanTempFiles();
    if (display) {
        display->texture.reset();
        // A display without a texture would show its plain colour; black keeps the screen dark
        // until onReady switches back to white, which leaves the picture untinted.
        display->color = engine::Color::black();
    }
    if (seekBar) {
        seekBar->minValue(0);
        seekBar->maxValue(0);
        seekBar->SetValueWithoutNotify(0);
    }
}

void FullscreenPlayer::CleanTempFiles() {
    Data::IOUtility::CleanTempFiles(UsesTempFiles && fromFileSystem());
}

void FullscreenPlayer::playerStateChanged(engine::VideoPlayer&, VideoEvent event,
                                          engine::VideoErrorCode code) {
    switch (event) {
        case VideoEvent::Ready:
        // Both events lead to the same set-up, so playback begins with whichever comes first; the
        // second one assigns the values again.
        case VideoEvent::FirstFrameReady:
            onReady();
            return;
        case VideoEvent::Finished:
            videoDone();
            return;
        case VideoEvent::Error: {
            engine::Debug::LogError(std::string("Error playing video:") +
                                    engine::VideoErrorCodeName(code));
            // Without a usable target scene an error leads to the main interface, so the user is
            // not left on a dead player.
            bool hasTarget = config && !blank(config->targetScene);
            navigator->loadScene(hasTarget ? config->targetScene : SceneNames::INTERFACE);
            return;
        }
    }
}

void FullscreenPlayer::onReady() {
    // From here on the playback controls and Update act on the video; Play below relies on this,
    // as it would start a new load while mediaPlayer is empty.
    mediaPlayer = video;
    if (seekBar) {
        seekBar->minValue(0);
        // The range is the video's length, so the bar's value can go to Seek as it is and time()
        // can be shown on it without conversion.
        seekBar->maxValue(static_cast<float>(video->length()));
    }
    video->volume(settings ? settings->MovieVolume() : 1.0f);
    if (display) {
        display->texture = video->texture();
        display->color = engine::Color::white();
    }
    Play();
}

void FullscreenPlayer::videoDone() {
    // Ends the start-up watch first, so that a later timeout does not report the same video as
    // done once more.
    markInitDone();
    navigator->videoDone();
}

// Goes straight to the navigator with the same outcome as a finished video, so a start that hangs
// does not hold up the game.
void FullscreenPlayer::SceneInitTimeout() {
    engine::Debug::LogError("SceneInitMonitor timed out!");
    navigator->videoDone();
}

void FullscreenPlayer::doNavComplete(const NavigationEventParams&) {
    sceneLoadFinished = true;
}

void FullscreenPlayer::Play() {
    // Without a ready video, after Stop for example, the current request is loaded again from the
    // beginning and onReady calls back here. The request is copied because the load may replace
    // config while it is still reading it.
    if (!mediaPlayer) {
        if (config) {
            LoadVideo(MovieConfig(*config));
        }
        return;
    }
    mediaPlayer->Play();
    // While the controls are hidden the buttons are left as they are; SetControlUIVisibility
    // brings them up to date when it shows them.
    if (controlsShown_) {
        setActive(pauseButton.get(), true);
        setActive(playButton.get(), false);
    }
}

void FullscreenPlayer::Pause() {
    if (!mediaPlayer) {
        return;
    }
    mediaPlayer->Pause();
    if (controlsShown_) {
        setActive(pauseButton.get(), false);
        setActive(playButton.get(), true);
    }
}

void FullscreenPlayer::Stop() {
    if (!mediaPlayer) {
        return;
    }
    mediaPlayer->Stop();
    // This also empties mediaPlayer, so the next Play loads the video anew instead of resuming it.
    UnloadCurrentVideo();
    if (controlsShown_) {
        setActive(pauseButton.get(), false);
        setActive(playButton.get(), true);
    }
}

void FullscreenPlayer::movieVolumeChange(float value) {
    // Stored even when no video is ready; onReady applies the stored value to the next one.
    if (settings) {
        settings->MovieVolume(value);
    }
    if (mediaPlayer) {
        mediaPlayer->volume(value);
    }
}

void FullscreenPlayer::SetControlUIVisibility(bool state) {
    controlsShown_ = state;
    setActive(buttonFrame.get(), state);
    if (state && mediaPlayer) {
        refreshPlayPause();
    }
}

void FullscreenPlayer::refreshPlayPause() {
    bool playing = mediaPlayer->isPlaying();
    setActive(playButton.get(), !playing);
    setActive(pauseButton.get(), playing);
}

bool FullscreenPlayer::navigatorIdle() const {
    // Asks for an existing navigator without creating one; having none counts as idle.
    Navigator* nav = Navigator::instance();
    return !nav || !nav->isLoading();
}

// Lets one choice through per request. The first accepted click clears canClick, and GetConfig or
// LoadVideo sets it again. A click during a navigation is refused without using up the choice.
bool FullscreenPlayer::takeChoice() {
    if (!canClick || !navigatorIdle()) {
        return false;
    }
    canClick = false;
    return true;
}

void FullscreenPlayer::onBack(engine::GameObject*, Events::MouseEventType type) {
    // The event type is tested first, so that other mouse events on the button do not use up the
    // choice in takeChoice.
    if (type == Events::MouseEventType::CLICK && takeChoice()) {
        navigator->goBack();
    }
}

void FullscreenPlayer::onSkip(engine::GameObject*, Events::MouseEventType type) {
    if (type == Events::MouseEventType::CLICK && takeChoice()) {
        navigator->doSkip();
    }
}

void FullscreenPlayer::onContinue() {
    if (takeChoice()) {
        navigator->doContinue();
    }
}

void FullscreenPlayer::onRestart() {
    if (takeChoice()) {
        navigator->doRestart();
    }
}

void FullscreenPlayer::Update() {
    if (!mediaPlayer) {
        return;
    }
    handleKeys();
    // Tested again because a key press can end the video, and a following request handed over at
    // once empties mediaPlayer inside handleKeys.
    if (mediaPlayer) {
        handleSeeking();
    }
}

void FullscreenPlayer::handleKeys() {
    // Keys count only for a skippable request and after the navigation into the scene has
    // completed, so a key pressed during the change of scene does not skip the video.
    if (!config || !config->skipable || !sceneLoadFinished) {
        return;
    }
    bool escape = engine::Input::GetKeyDown(engine::KeyCode::Escape);
    // Enter needs a choice that is still open, while Escape does not ask for one; either of them
    // closes the choice for the buttons.
    bool enter = engine::Input::GetKeyDown(engine::KeyCode::Return) && canClick;
    if (escape || enter) {
        canClick = false;
        videoDone();
    }
}

// The press is looked at before the bar follows the video, so that a press on the bar seeks
// to the pressed place instead of being overwritten by the current time in the same frame.
void FullscreenPlayer::handleSeeking() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (engine::Input::GetMouseButtonDown(0) && seekBar && events &&
        events->currentSelectedGameObject() == &seekBar->gameObject()) {
        engine::Debug::Log("should start seeking!");
        seeking = true;
        // Forgets the place of the previous drag, so the first position of this one is sought even
        // when it is the same.
        lastSeek_.reset();
    }
    if (seeking && seekBar) {
        // Playback is held during the drag so that the time does not run on under the pointer.
        // Releasing the button starts it again, also when the video was paused before the drag.
        if (mediaPlayer->isPlaying()) {
            Pause();
        }
        // Seeking again to the same place would only restart the decoder.
        if (!lastSeek_ || *lastSeek_ != seekBar->value()) {
            lastSeek_ = seekBar->value();
            mediaPlayer->Seek(seekBar->value());
        }
    } else if (seekBar) {
        seekBar->SetValueWithoutNotify(static_cast<float>(mediaPlayer->time()));
    }
    // Handled after the seek above, so when press and release fall into the same frame the pressed
    // place is sought before playback goes on.
    if (engine::Input::GetMouseButtonUp(0) && seeking) {
        engine::Debug::Log("should stop seeking!");
        seeking = false;
        Play();
    }
}

void FullscreenPlayer::OnDestroy() {
    // Stopped first, so that a load still waiting for its file cannot open a video after the one
    // below is closed.
    StopAllCoroutines();
    CancelInvoke();
    if (video) {
        video->CloseVideo();
    }
    try {
        CleanTempFiles();
    } catch (...) {
        // Leaving the scene must not fail on a file that cannot be deleted.
    }
    // Cleared only while it still names this player: the next scene's player may have woken
    // already and entered itself.
    if (engine::StaticSlot<PlayerState>::exists() && state().current.get() == this) {
        state().current.reset();
    }
}

}  // namespace NuvUtils::Video
