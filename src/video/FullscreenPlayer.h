#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/video/VideoError.h"
#include "src/events/MouseEventType.h"
#include "src/shell/MovieConfig.h"
#include "src/shell/NavigationEventParams.h"

namespace engine {
class GameObject;
class VideoPlayer;
enum class VideoEvent;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class RawImage;
class Slider;
}  // namespace engine::ui
namespace NuvUtils {
class SceneInitMonitor;
namespace Data {
class ISettings;
}
namespace Events {
class MouseEventSystem;
}
}  // namespace NuvUtils

namespace NuvUtils::Video {

class VideoPlayerNavigator;

// The controller of the "VideoPlayer" scene: takes the pending movie request, plays it on the
// full-screen display with the controls the request asks for, and lets the navigator decide
// where to go once it ends or the user chooses. It also keeps a video back-end that keeps
// failing from blocking the product: when the start-up logo has been started twice without
// the main menu being reached, videos are skipped until the user picks another back-end.
class FullscreenPlayer : public engine::Component {
  public:
    FullscreenPlayer();
    FullscreenPlayer(const FullscreenPlayer&);
    ~FullscreenPlayer() override;

    // Logo starts without reaching the main menu after which videos are skipped.
    static constexpr int MAX_LOGO_RETRY_COUNT = 2;
    // Preference holding the logo starts not followed by the main menu.
    static constexpr const char* LOGO_RETRY_COUNT = "LOGO_RETRY_COUNT";
    // Seconds the loading screen waits for the video to be ready.
    static constexpr float SCENE_INIT_TIMEOUT = 10;

    // The player scene was started without the start-up sequence (the start-up clears it).
    static bool isDebug();
    static void isDebug(bool value);
    // The logo failed too often: every video is skipped.
    static bool VideoPlayerRepeatedFail();
    static void VideoPlayerRepeatedFail(bool value);
    // The next video is the retry logo after a change of back-end: it neither counts nor is
    // blocked.
    static bool IsRetryAfterRepeatedFail();
    static void IsRetryAfterRepeatedFail(bool value);
    // The player of the active scene, or null.
    static FullscreenPlayer* current();

    // --- scene fields ---
    // Frame of the play / pause / stop controls.
    engine::Ref<engine::ui::Image> buttonFrame;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::ui::Button> pauseButton;
    engine::Ref<engine::ui::Button> stopButton;
    // Optional.
    engine::Ref<Events::MouseEventSystem> backButton;
    engine::Ref<Events::MouseEventSystem> skipButton;
    // Movie volume, 0..1.
    engine::Ref<engine::ui::Slider> volumeSlider;
    // Play position in seconds.
    engine::Ref<engine::ui::Slider> seekBar;
    // Optional; shown for requests with restart and continue.
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> restartButton;
    // Shows the frames; black while nothing is loaded.
    engine::Ref<engine::ui::RawImage> display;
    // Decides what happens after the video; a default one is added when none is set.
    engine::Ref<VideoPlayerNavigator> navigator;
    // Tells the loading screen when the video is ready.
    engine::Ref<::NuvUtils::SceneInitMonitor> SceneInitMonitor;

    // --- state ---
    // The platform video player on the same object.
    engine::Ref<engine::VideoPlayer> video;
    // Set when the player starts.
    bool UsesTempFiles = false;
    // The request being played.
    std::optional<MovieConfig> config;
    // The user may still choose back, skip, continue, restart or Return.
    bool canClick = false;
    // The playing video once it is ready; empty before.
    engine::Ref<engine::VideoPlayer> mediaPlayer;
    Data::ISettings* settings = nullptr;
    // The user drags the seek bar.
    bool seeking = false;
    // The navigation into this scene has completed.
    bool sceneLoadFinished = false;

    // Stores the navigator and hands it the current request.
    void SetNavigator(VideoPlayerNavigator* value);
    // Plays; without a ready video, loads the request again.
    void Play();
    void Pause();
    // Stops and unloads the video.
    void Stop();
    // Loads and plays a request (unless videos are blocked).
    void LoadVideo(const MovieConfig& request);
    // Takes the pending request and starts it.
    void GetConfig();
    // Shows or hides the play / pause / stop frame.
    void SetControlUIVisibility(bool state);

    // Loaders of desktop builds that ship their videos beside the program. This build loads
    // every video through the streaming-assets path of LoadVideo on every platform.
    // "./Video/<path>" below the working folder, else the packaged resource.
    void StandaloneLoad(const std::string& path);
    // "<data folder>/Video/<path>", else the packaged resource.
    void MacLoad(const std::string& path);
    // The packaged resource named like the file (no folder, no extension), played from a
    // temporary copy. Throws IOError when no copy can be written.
    void LoadFromResources(const std::string& path);
    // The file below the streaming-assets folder, playing once ready.
    void LoadFromStreamingAssets(const std::string& path);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void watchSceneInit();
    void startOnItsOwn();
    void wireControls();
    void listenToNavigation();
    void showChoiceButtons(const MovieConfig& request);
    void UnloadCurrentVideo();
    void CleanTempFiles();
    void markInitDone();
    bool fromFileSystem() const;
    void movieVolumeChange(float value);
    void playerStateChanged(engine::VideoPlayer& player, engine::VideoEvent event,
                            engine::VideoErrorCode code);
    void onReady();
    void videoDone();
    void SceneInitTimeout();
    void doNavComplete(const NavigationEventParams& param);
    bool navigatorIdle() const;
    bool takeChoice();
    void onBack(engine::GameObject* target, Events::MouseEventType type);
    void onSkip(engine::GameObject* target, Events::MouseEventType type);
    void onContinue();
    void onRestart();
    void handleKeys();
    void handleSeeking();
    void refreshPlayPause();
    engine::Routine dynamicLoad(std::string file, bool force);
    void openFromStreamingAssets(const std::string& file);
    void openBesideTheProgram(const std::string& folder, const std::string& path);
    engine::Routine SkipBlockedVideo();

    engine::Coroutine loading_;
    std::optional<float> lastSeek_;
    bool controlsShown_ = false;
};

}  // namespace NuvUtils::Video
