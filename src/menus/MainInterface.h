#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "src/data/SettingsType.h"
#include "src/events/MouseEventType.h"
#include "src/ui/FallbackMessageBox.h"
#include "src/ui/MessageBox.h"

namespace NuvUtils::Data {
class ISettings;
}
namespace NuvUtils::UI {
class InterfaceCanvasElement;
class SettingsCanvas;
}  // namespace NuvUtils::UI

namespace NuvUtils::Interface {

class CuprinsCanvas;

// The main menu ("Interface"): plays the intro on the first visit, opens the settings screen
// and the table of contents, applies volume changes at once, tells the user now and then that
// videos were switched off after repeated failures (a long press on the settings button clears
// that state), and confirms a new screen resolution.
class MainInterface : public engine::Component {
  public:
    // Seconds for which the notice's tick box silences it (three days).
    static constexpr int64_t VIDEO_ERROR_TIMEOUT = 259200;
    // Hold time of the settings button that clears the video-failure state.
    static constexpr float RESETTING_TIMEOUT = 5.0f;
    // Preferences: logo starts without reaching the menu, and when the notice was silenced
    // (seconds since 1970 UTC as decimal text; "-1" when never).
    static constexpr const char* LOGO_RETRY_COUNT = "LOGO_RETRY_COUNT";
    static constexpr const char* BLOCK_ANDROID_VIDEO_ERROR = "BLOCK_ANDROID_VIDEO_ERROR";
    // The resolution question and its seconds.
    static constexpr const char* RESOLUTION_QUESTION =
        "Dorești să păstrezi această rezoluție?\r\nÎn %T% secunde vei reveni la rezoluția "
        "anterioară.";
    static constexpr int32_t RESOLUTION_TIMEOUT = 15;

    MainInterface() = default;
    MainInterface(const MainInterface&) = default;

    // The video-failure notice was shown in this run.
    static bool ShowedVideoError();
    static void ShowedVideoError(bool value);
    // The current UTC time in whole seconds since 1970; tests may replace the clock (an empty
    // function restores the system clock).
    static int64_t CurrentUtcSeconds();
    static void SetClock(std::function<int64_t()> clock);

    bool hasIntro = true;
    engine::Ref<engine::GameObject> cuprinsButton;
    engine::Ref<engine::GameObject> settingsButton;
    engine::Ref<UI::SettingsCanvas> settingsCanvas;
    engine::Ref<UI::MessageBox> messageBox;
    engine::Ref<CuprinsCanvas> cuprinsCanvas;
    // Obsolete version label, hidden at start.
    engine::Ref<engine::GameObject> versionIndicator;
    // The current settings (the process-wide store, not owned).
    Data::ISettings* settings = nullptr;
    // The intro is packaged with the application.
    bool introIsOffline = false;
    // The dialog or screen open now.
    engine::Ref<UI::InterfaceCanvasElement> activeCanvas;
    // Resolution to return to when a change is refused.
    engine::Resolution oldResolution;
    // How long the settings button has been held.
    float pressingTime = 0;
    bool resetting = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Applies a changed volume to its layer; a new video back-end after repeated failures
    // plays the logo once as its test.
    void settingsChange(Data::SettingsType type);
    // Plays the intro (once the navigator is idle).
    void openIntro();
    void cuprinsClicked(engine::GameObject* target, Events::MouseEventType type);
    // A click opens the settings; holding it starts the hidden reset.
    void settingsButtonClick(engine::GameObject* target, Events::MouseEventType type);
    // A dialog or screen closed: pointer events come back two frames later.
    void uiElementClosed(UI::InterfaceCanvasElement& element);
    void VideoErrorMessageResponseReceived(const UI::FallbackMessageBox::ButtonOption* button,
                                           bool toggle);
    // Switches to a resolution ("1280x720") and asks whether to keep it.
    void resolutionChangeRequested(const std::string& newRes);
    void resolutionAnswer(UI::MessageBoxButton pressed);
    // A play button of the menu: runs the open chapter's current action.
    void doAutoPlay(engine::GameObject* target, Events::MouseEventType type);

  private:
    void showVideoErrorIfDue();
    bool videoErrorSilenced() const;
    void wireMenu();
    void hideActive();
    void holdResetButton();
    static void switchResolution(const engine::Resolution& resolution, bool fullScreen);
    engine::Routine openIntroWhenIdle();
    engine::Routine pointerOnAfterNotice();
    engine::Routine afterElementClosed(engine::Ref<UI::InterfaceCanvasElement> element);

    engine::ListenerToken settingsToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace NuvUtils::Interface
