#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/data/WindowsVideoAPI.h"
#include "src/ui/InterfaceCanvasElement.h"
#include "src/ui/TextOptionsUI.h"

namespace NuvUtils::Data {
class ISettings;
}

namespace NuvUtils::UI {

// The settings panel of the main menu: graphics quality, how videos are loaded on the phone,
// the video decoder and the effect and voice volumes, applied to the settings store.
class SettingsCanvas : public InterfaceCanvasElement {
  public:
    // Texts of the phone decoder picker, in the order of their values.
    static constexpr const char* EXO_PLAYER_TEXT = "ExoPlayer";
    static constexpr const char* MEDIA_PLAYER_TEXT = "MediaPlayer";

    SettingsCanvas() = default;
    // A copy (of a prefab, say) sets itself up and wires its own buttons.
    SettingsCanvas(const SettingsCanvas& other);

    // Quality level picker; its options are the platform's quality level names.
    engine::Ref<TextOptionsUI> QualityTextOption;
    // The group of the video options.
    engine::Ref<engine::Component> VideoOptionsHolder;
    // Video load mode on the phone.
    engine::Ref<TextOptionsUI> MobileVideoLoadModeSelector;
    // Phone video decoder.
    engine::Ref<TextOptionsUI> AndroidVideoAPISelector;
    // Desktop video decoder (shown on Windows only).
    engine::Ref<TextOptionsUI> WindowsVideoAPISelector;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::Button> ApplyButton;
    // Progress reset: not offered, hidden.
    engine::Ref<engine::ui::Button> ResetProgressButton;
    // Layer volumes from 0 to 1 ("BACKGROUND", "SFX", "VOICE"); the music slider's container
    // is hidden.
    engine::Ref<engine::ui::Slider> MusicVolumeSlider;
    engine::Ref<engine::ui::Slider> SFXVolumeSlider;
    engine::Ref<engine::ui::Slider> VoiceVolumeSlider;
    // Version label.
    engine::Ref<engine::ui::Text> Version;
    // The current settings, taken when the screen is first opened (not owned: the process-wide
    // store).
    Data::ISettings* Settings = nullptr;
    bool InitDone = false;
    bool AwakeRunGuard = false;

    // Optional resolution picker ("1920x1080" texts). When it is shown and its choice differs
    // from the current screen resolution, Apply raises ResolutionChangeRequested with the
    // chosen text for the menu, which switches and confirms the resolution.
    engine::Ref<TextOptionsUI> ResolutionTextOption;
    engine::Event<std::string> ResolutionChangeRequested;

    // Opens the panel with the stored values; the scene's pointer events go off. A stored
    // value that no picker offers raises its error after the rest of the panel is shown.
    void Activate() override;
    // Stores the panel's choices and closes it 0.1 s later.
    void ApplySettings();
    // Hides the panel and raises ElementClosed at once.
    void closeMe() override;

    void Awake() override;

    // The desktop decoder picker's options, in order.
    static const std::vector<std::string>& WindowsVideoAPIOptions();
    // The value a desktop decoder text stands for. ArgumentError "Unknown Windows video API
    // option." for any other text.
    static Data::WindowsVideoAPI WindowsVideoAPIFromText(const std::string& text);
    // The desktop decoder text of a value. ArgumentError "Unknown Windows video API." for a
    // value outside the four.
    static const std::string& TextOfWindowsVideoAPI(Data::WindowsVideoAPI api);

  private:
    // One-time set-up: fills and shows the pickers for this platform and wires the buttons.
    void setUp();
    void showStoredVideoOptions();
    void showStoredVolumes();
    void showCurrentResolution();
    void applyVideoOptions();
    void applyResolution();
    bool windowsPickerShown() const;
};

}  // namespace NuvUtils::UI
