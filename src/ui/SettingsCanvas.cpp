/*
 * Moves the user's options between the stored settings and the widgets of a panel. setUp runs
 * once, from Awake or from an earlier Activate, and switches on the pickers that suit the
 * platform; Activate then fills the widgets from Settings and shows the panel. ApplySettings
 * writes the widgets back and schedules closeMe, which hides the panel and raises ElementClosed.
 * Whether a picker's object is active decides both if it is filled and if it is stored, so setUp's
 * choices steer everything after it.
 */
#include "src/ui/SettingsCanvas.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/common/Errors.h"
#include "src/data/ISettings.h"
#include "src/data/MobileVideoPlaybackMode.h"
#include "src/data/ResolutionText.h"
#include "src/data/SettingsFactory.h"
#include "src/events/MouseEventProccessor.h"
#include "src/shell/LanguageProvider.h"
#include "src/ui/TextOptionsUI.h"

namespace NuvUtils::UI {

using Data::AndroidVideoAPI;
using Data::MobileVideoPlaybackMode;
using Data::WindowsVideoAPI;

namespace {
// Names the delayed close, so that a repeated Apply or a direct closeMe can cancel it.
constexpr const char* kClose = "SettingsCanvasClose";
constexpr float kCloseDelay = 0.1f;

// Ties a picker text to the value that is stored for it. The lookups in both directions search
// these rows, so texts and values must each stay unique.
struct WindowsOption {
    const char* text;
    WindowsVideoAPI api;
};
// In the picker's order.
constexpr WindowsOption kWindowsOptions[] = {
    {"DirectShow (cu accelerare)", WindowsVideoAPI::FORCE_DIRECTSHOW_HW},
    {"DirectShow (fără accelerare)", WindowsVideoAPI::FORCE_DIRECTSHOW_NO_HW},
    {"Media Foundation (cu accelerare)", WindowsVideoAPI::FORCE_MF_HW},
    {"Media Foundation (fără accelerare)", WindowsVideoAPI::FORCE_MF_NO_HW},
};

// The cast alone accepts any number, so the switch is what turns away a stored value that is
// neither of the two modes.
MobileVideoPlaybackMode toPlaybackMode(int32_t mode) {
    switch (static_cast<MobileVideoPlaybackMode>(mode)) {
        case MobileVideoPlaybackMode::FROM_STREAMING_ASSETS:
        case MobileVideoPlaybackMode::FROM_FILE_SYSTEM:
            return static_cast<MobileVideoPlaybackMode>(mode);
    }
    throw ArgumentError("Unknown video load mode " + std::to_string(mode) + ".", "mode");
}

// Tests the picker's own active flag and not its parents', so the answer is right even while the
// panel is still switched off, as it can be when Activate fills the widgets.
bool shown(const engine::Ref<TextOptionsUI>& picker) {
    return picker && picker->gameObject().activeSelf();
}

// For widgets whose absence deserves a warning; optional ones, such as Version, are tested
// directly and skipped in silence.
template <typename T>
bool present(const engine::Ref<T>& widget, const char* field, const engine::Object* panel) {
    if (!widget) {
        engine::Debug::LogWarning(std::string("The settings screen has no ") + field + ".", panel);
        return false;
    }
    return true;
}

// Runs one step of opening the panel; the first failure is kept for the caller to raise once
// the panel is usable.
void attempt(std::exception_ptr& firstError, const std::function<void()>& step) {
    // If the first and third steps fail, the second still runs and the caller receives the first
    // failure; later ones are dropped.
    try {
        step();
    } catch (...) {
        if (!firstError) {
            firstError = std::current_exception();
        }
    }
}

// Uses the same formatter as the entries of the resolution picker, so the two texts can be
// compared directly.
std::string currentResolutionText() {
    engine::Resolution current;
    current.width = engine::Screen::width();
    current.height = engine::Screen::height();
    return Data::ResolutionText::Format(current);
}
}  // namespace

// Settings and the two set-up flags are not copied, so the copy runs its own setUp and its buttons
// act on the copy, not on the source panel.
SettingsCanvas::SettingsCanvas(const SettingsCanvas& other)
    : InterfaceCanvasElement(other),
      QualityTextOption(other.QualityTextOption),
      VideoOptionsHolder(other.VideoOptionsHolder),
      MobileVideoLoadModeSelector(other.MobileVideoLoadModeSelector),
      AndroidVideoAPISelector(other.AndroidVideoAPISelector),
      WindowsVideoAPISelector(other.WindowsVideoAPISelector),
      CloseButton(other.CloseButton),
      ApplyButton(other.ApplyButton),
      ResetProgressButton(other.ResetProgressButton),
      MusicVolumeSlider(other.MusicVolumeSlider),
      SFXVolumeSlider(other.SFXVolumeSlider),
      VoiceVolumeSlider(other.VoiceVolumeSlider),
      Version(other.Version),
      ResolutionTextOption(other.ResolutionTextOption) {}

const std::vector<std::string>& SettingsCanvas::WindowsVideoAPIOptions() {
    // Built on the first call and kept for the rest of the program, which lets
    // TextOfWindowsVideoAPI return references into it. Entry i belongs to row i of
    // kWindowsOptions.
    static const std::vector<std::string> options = [] {
        std::vector<std::string> texts;
        for (const WindowsOption& option : kWindowsOptions) {
            texts.emplace_back(option.text);
        }
        return texts;
    }();
    return options;
}

WindowsVideoAPI SettingsCanvas::WindowsVideoAPIFromText(const std::string& text) {
    for (const WindowsOption& option : kWindowsOptions) {
        if (text == option.text) {
            return option.api;
        }
    }
    throw ArgumentError("Unknown Windows video API option.", "option");
}

const std::string& SettingsCanvas::TextOfWindowsVideoAPI(WindowsVideoAPI api) {
    const auto& texts = WindowsVideoAPIOptions();
    for (size_t i = 0; i < std::size(kWindowsOptions); ++i) {
        if (kWindowsOptions[i].api == api) {
            return texts[i];
        }
    }
    throw ArgumentError("Unknown Windows video API.", "api");
}

void SettingsCanvas::Awake() {
    InterfaceCanvasElement::Awake();
    // Activate may have run setUp already, on an object that was still asleep. A second run would
    // connect the buttons twice, and one press of Apply would then apply twice.
    if (!AwakeRunGuard) {
        setUp();
    }
}

void SettingsCanvas::setUp() {
    AwakeRunGuard = true;
    if (present(QualityTextOption, "QualityTextOption", this)) {
        QualityTextOption->SetOptions(engine::QualitySettings::names());
    }
    if (ResetProgressButton) {
        // Progress reset is not offered: the button does nothing and stays hidden.
        ResetProgressButton->onClick.add(this, [] {});
        ResetProgressButton->gameObject().SetActive(false);
    }

    // All three start switched off, and the branch below turns on those for the platform. A picker
    // left off is neither filled nor stored later.
    for (const auto* picker :
         {&MobileVideoLoadModeSelector, &AndroidVideoAPISelector, &WindowsVideoAPISelector}) {
        if (*picker) {
            (*picker)->gameObject().SetActive(false);
        }
    }
    if (engine::Application::platform() == engine::Platform::Windows) {
        if (present(WindowsVideoAPISelector, "WindowsVideoAPISelector", this)) {
            WindowsVideoAPISelector->gameObject().SetActive(true);
            WindowsVideoAPISelector->SetOptions(WindowsVideoAPIOptions());
        }
    } else {
        if (present(MobileVideoLoadModeSelector, "MobileVideoLoadModeSelector", this)) {
            ILanguageTable& language = LanguageProvider::currentLanguage();
            MobileVideoLoadModeSelector->gameObject().SetActive(true);
            // The position in this list is used directly as the MobileVideoPlaybackMode number,
            // both when showing and when applying, so the order must follow that enum.
            MobileVideoLoadModeSelector->SetOptions(
                {language.getText("MOBILE_VIDEO_PLAYBACK_MODE_STREAMING_ASSETS"),
                 language.getText("MOBILE_VIDEO_PLAYBACK_MODE_FILE")});
        }
        if (present(AndroidVideoAPISelector, "AndroidVideoAPISelector", this)) {
            AndroidVideoAPISelector->gameObject().SetActive(true);
            // The stored enum number selects the position here, while applyVideoOptions reads the
            // choice back by its text; changing the order or a text affects one of the two.
            AndroidVideoAPISelector->SetOptions({EXO_PLAYER_TEXT, MEDIA_PLAYER_TEXT});
        }
    }

    if (present(ApplyButton, "ApplyButton", this)) {
        ApplyButton->onClick.add(this, [this] { ApplySettings(); });
    }
    if (present(CloseButton, "CloseButton", this)) {
        CloseButton->onClick.add(this, [this] { closeMe(); });
    }
    if (MusicVolumeSlider) {
        // Music is not offered: hide what holds the slider (the slider itself when it sits
        // straight on the panel).
        engine::GameObject* holder = MusicVolumeSlider->gameObject().parent();
        if (!holder || holder == &gameObject()) {
            holder = &MusicVolumeSlider->gameObject();
        }
        holder->SetActive(false);
    }
    if (Version) {
        Version->text = "v" + engine::Application::version();
    }
}

void SettingsCanvas::Activate() {
    if (!InitDone) {
        // An object that is inactive in its scene has not had its Awake yet, so the widgets are
        // prepared here before they are filled.
        if (!AwakeRunGuard) {
            setUp();
        }
        InitDone = true;
    }
    // Asked again on each opening until the factory delivers settings; a panel opened before that
    // still shows quality and resolution, which come from the engine.
    if (!Settings) {
        Settings = Data::SettingsFactory::Settings();
    }
    Events::MouseEventProccessor::Instance()->captureEvents(false);

    std::exception_ptr firstError;
    attempt(firstError, [this] {
        if (present(QualityTextOption, "QualityTextOption", this)) {
            QualityTextOption->SetOptionWithoutEvent(engine::QualitySettings::GetQualityLevel());
        }
    });
    if (Settings) {
        attempt(firstError, [this] { showStoredVideoOptions(); });
        attempt(firstError, [this] { showStoredVolumes(); });
    } else {
        engine::Debug::LogWarning("The settings screen was opened before the settings exist.",
                                  this);
    }
    attempt(firstError, [this] { showCurrentResolution(); });
    showPanel();
    // Raised last on purpose: with an unknown stored load mode, the other pickers, the volumes and
    // the resolution are still filled and the panel is visible before the error reaches the
    // caller.
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

void SettingsCanvas::showStoredVideoOptions() {
    // Collects failures separately from Activate, so that one bad picker value does not keep the
    // other pickers from being filled; the first failure then goes up to Activate's own attempt.
    std::exception_ptr firstError;
    attempt(firstError, [this] {
        if (shown(MobileVideoLoadModeSelector)) {
            MobileVideoLoadModeSelector->CurrentOptionIndex(
                static_cast<int32_t>(toPlaybackMode(Settings->MobileVideoLoadMode())));
        }
    });
    attempt(firstError, [this] {
        if (shown(AndroidVideoAPISelector)) {
            AndroidVideoAPISelector->CurrentOptionIndex(
                static_cast<int32_t>(Settings->AndroidVideoAPI()));
        }
    });
    attempt(firstError, [this] {
        if (windowsPickerShown()) {
            WindowsVideoAPISelector->SetOptionWithoutEvent(
                TextOfWindowsVideoAPI(Settings->WindowsVideoAPI()));
        }
    });
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

void SettingsCanvas::showStoredVolumes() {
    if (MusicVolumeSlider) {
        // Listeners are removed first, so that setting the stored value on this hidden slider
        // notifies none of them.
        MusicVolumeSlider->onValueChanged.clear();
        MusicVolumeSlider->value(Settings->backgroundVolume());
    }
    if (present(SFXVolumeSlider, "SFXVolumeSlider", this)) {
        SFXVolumeSlider->value(Settings->sfxVolume());
    }
    if (present(VoiceVolumeSlider, "VoiceVolumeSlider", this)) {
        VoiceVolumeSlider->value(Settings->voiceVolume());
    }
}

void SettingsCanvas::showCurrentResolution() {
    if (!shown(ResolutionTextOption)) {
        return;
    }
    // The list is built on the first opening that finds it empty and reused afterwards.
    if (ResolutionTextOption->Options.empty()) {
        std::vector<std::string> texts;
        for (const engine::Resolution& r : engine::Screen::resolutions()) {
            std::string text = Data::ResolutionText::Format(r);
            // Screen modes can differ in something the text does not show, such as the refresh
            // rate, so equal texts are listed once.
            if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
                texts.push_back(text);
            }
        }
        ResolutionTextOption->SetOptions(texts);
    }
    const std::string current = currentResolutionText();
    const auto& options = ResolutionTextOption->Options;
    // A window size that is not among the listed modes leaves the picker's selection as it was.
    if (std::find(options.begin(), options.end(), current) != options.end()) {
        ResolutionTextOption->SetOptionWithoutEvent(current);
    }
}

void SettingsCanvas::ApplySettings() {
    if (!Settings) {
        engine::Debug::LogWarning("The settings screen has no settings to apply to.", this);
        return;
    }
    if (QualityTextOption) {
        const int32_t quality = QualityTextOption->CurrentOptionIndex();
        // Compared with the stored level, so an unchanged choice neither writes the settings nor
        // makes the engine set its quality again.
        if (quality != Settings->QualityLevel()) {
            Settings->QualityLevel(quality);
            engine::QualitySettings::SetQualityLevel(quality);
        }
    }
    // Only what the panel shows is stored: a hidden picker holds no choice of the user's.
    if (shown(MobileVideoLoadModeSelector)) {
        Settings->MobileVideoLoadMode(MobileVideoLoadModeSelector->CurrentOptionIndex());
    }
    if (SFXVolumeSlider) {
        Settings->sfxVolume(SFXVolumeSlider->value());
    }
    if (MusicVolumeSlider) {
        Settings->backgroundVolume(MusicVolumeSlider->value());
    }
    if (VoiceVolumeSlider) {
        Settings->voiceVolume(VoiceVolumeSlider->value());
    }
    applyVideoOptions();
    applyResolution();
    // Pressing Apply twice within the 0.1 second delay restarts the wait, so the panel closes once
    // and ElementClosed is raised once for it.
    CancelInvoke(kClose);
    Invoke([this] { closeMe(); }, kCloseDelay, kClose);
}

void SettingsCanvas::applyVideoOptions() {
    if (shown(AndroidVideoAPISelector)) {
        AndroidVideoAPI api = AndroidVideoAPI::EXO_PLAYER;
        try {
            if (AndroidVideoAPISelector->TextOption() == MEDIA_PLAYER_TEXT) {
                api = AndroidVideoAPI::MEDIA_PLAYER;
            }
        } catch (const std::exception&) {
            // An unreadable picker means the default decoder.
        }
        Settings->AndroidVideoAPI(api);
    }
    if (windowsPickerShown()) {
        Settings->WindowsVideoAPI(WindowsVideoAPIFromText(WindowsVideoAPISelector->TextOption()));
    }
}

void SettingsCanvas::applyResolution() {
    if (!shown(ResolutionTextOption) || ResolutionTextOption->Options.empty()) {
        return;
    }
    const std::string chosen = ResolutionTextOption->TextOption();
    // Passes on the wanted resolution as text and leaves the change itself to the listeners;
    // choosing the size already in use raises nothing.
    if (chosen != currentResolutionText()) {
        ResolutionChangeRequested.invoke(chosen);
    }
}

void SettingsCanvas::closeMe() {
    // Without this, closing by the button just after Apply would let the delayed call close the
    // panel and notify the listeners a second time.
    CancelInvoke(kClose);
    // Hidden before the event, so listeners of ElementClosed already find the panel off the
    // screen.
    hidePanel();
    dispatchClosed();
}

// The holder must be active as well as the picker itself. Showing and applying both ask here, so a
// picker that was not filled from the settings is not written back to them.
bool SettingsCanvas::windowsPickerShown() const {
    return VideoOptionsHolder && VideoOptionsHolder->gameObject().activeSelf() &&
           shown(WindowsVideoAPISelector);
}

}  // namespace NuvUtils::UI
