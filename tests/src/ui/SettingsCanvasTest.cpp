/*
 * Checks the settings panel against a real settings store: opening fills the widgets from the
 * store, Apply writes them back and closes after a short delay, and Close leaves at once without
 * writing. The fixture prepares platform, file names, quality levels and store before a test
 * builds its panel, because the panel picks its widgets for the platform when it wakes. Change
 * events, picker events and closes are recorded in the fixture, so a test can check what was
 * written and in which order.
 */
#include "src/ui/SettingsCanvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "DialogFixture.h"
#include "engine/core/Application.h"
#include "engine/core/QualitySettings.h"
#include "engine/ui/Slider.h"
#include "src/common/Errors.h"
#include "src/data/ProductFileNames.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/data/SettingsType.h"

namespace ui_test {
namespace {

using NuvUtils::ArgumentError;
using NuvUtils::Data::AndroidVideoAPI;
using NuvUtils::Data::SaveDataManager;
using NuvUtils::Data::SettingsType;
using NuvUtils::Data::WindowsVideoAPI;
using NuvUtils::UI::InterfaceCanvasElement;
using NuvUtils::UI::SettingsCanvas;
using NuvUtils::UI::TextOptionsUI;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// The settings store of a phone with a settings document, three quality levels (the middle
// one in force) and a settings panel built the way the product's prefab is.
class SettingsCanvasTest : public DialogTest {
  protected:
    // Order matters here: the settings document and the platform are in place before the store is
    // first asked for.
    SettingsCanvasTest() {
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement.
        std::ofstream(h.contentDir() + "/settings.json") << R"({"saveFileKey": "k3yT3st!"})";
        engine::Application::overridePlatform(engine::Platform::Android);
        engine::Application::setIdentity("NuvEdu", "NuvMagazine", "2.4.1");
        NuvUtils::Data::ProductFileNames::provide([] { return std::string("NuvFolder"); },
                                                  [] { return std::string("nuv_settings"); });
        engine::QualitySettings::setNames({"Scăzută", "Medie", "Înaltă"}, 1);
        // The store is reached through a shared instance; the fixture keeps a plain pointer and
        // does not own it.
        store = &SaveDataManager::getInstance();
        NuvUtils::Data::SettingsFactory::SetSettingsReference(*store);
    }

    // Builds the panel (switched off while it is put together, as a prefab is) and wakes it.
    SettingsCanvas& buildPanel(bool withVolumes = true, bool withQuality = true) {
        auto& go = makeCanvasObject("Settings");
        // While the object is inactive the panel does not wake. It would otherwise look at its
        // widgets before they have been assigned.
        go.SetActive(false);
        auto& video = makeRect("Video", go);
        auto& loadMode = makePicker("LoadMode", video.gameObject(), {0, 300});
        auto& decoder = makePicker("Decoder", video.gameObject(), {0, 150});
        auto& windows = makePicker("Windows", video.gameObject(), {0, 0});
        auto& panel = go.AddComponent<SettingsCanvas>();
        // Left out on request, so a test can see how the panel copes with an unset widget.
        if (withQuality) {
            panel.QualityTextOption = &makePicker("Quality", go, {0, 450});
        }
        panel.VideoOptionsHolder = &video;
        panel.MobileVideoLoadModeSelector = &loadMode;
        panel.AndroidVideoAPISelector = &decoder;
        panel.WindowsVideoAPISelector = &windows;
        panel.CloseButton = &makeButton("Close", go, {800, 450});
        panel.ApplyButton = &makeButton("Apply", go, {600, -450});
        panel.ResetProgressButton = &makeButton("Reset", go, {-600, -450});
        if (withVolumes) {
            // The music slider sits in a row of its own, so that the whole row can be switched
            // off. The other two sliders hang directly below the panel.
            auto& music = makeRect("Music", go, {0, -150});
            panel.MusicVolumeSlider = &makeSlider("Slider", music.gameObject(), {0, 0});
            panel.SFXVolumeSlider = &makeSlider("Sfx", go, {0, -250});
            panel.VoiceVolumeSlider = &makeSlider("Voice", go, {0, -350});
        }
        panel.Version = &makeText("Version", go, {-700, 450});
        // Waking picks the widgets for the platform and fills in the version, so a test can check
        // both before Activate.
        go.SetActive(true);
        panel.canvas->enabled(false);
        panel.ElementClosed.add([this](InterfaceCanvasElement&) { ++closes; });
        // Just the two phone pickers are recorded. An entry looks like "LoadMode 1" paired with
        // the text of that option.
        for (auto* picker : {&loadMode, &decoder}) {
            std::string name = picker->name();
            // The name is captured as a copy, since the loop's variables are gone when the event
            // arrives.
            picker->OnOptionChanged.add([this, name](int32_t index, std::string text) {
                pickerEvents.emplace_back(name + " " + std::to_string(index), text);
            });
        }
        h.step();
        return panel;
    }
    // The Image covers the slider's 400 x 40 area, so that a click anywhere on it can be hit.
    static engine::ui::Slider& makeSlider(const std::string& name, engine::GameObject& parent,
                                          engine::Vector2 centre) {
        auto& rt = makeRect(name, parent, centre, {400, 40});
        rt.gameObject().AddComponent<engine::ui::Image>();
        return rt.gameObject().AddComponent<engine::ui::Slider>();
    }
    // True for objects that are switched on; a hidden one is not found by its path.
    static bool active(const char* path) { return engine::GameObject::Find(path) != nullptr; }
    // Records the settings' change events from now on.
    void listen() {
        // Call this after the preparations, so that the values a test stores beforehand do not
        // appear among the changes.
        store->SettingsChanged().add(
            [this](SettingsType type) { changes.push_back(NuvUtils::Data::ToString(type)); });
    }
    // Turns the expected exception into text that names the parameter. Other kinds of exception
    // pass through and fail the test.
    template <typename F>
    static std::string errorOf(F&& call) {
        try {
            call();
        } catch (const ArgumentError& e) {
            return e.paramName() + ": " + e.what();
        }
        return "no error";
    }

    SaveDataManager* store = nullptr;
    int closes = 0;
    std::vector<std::pair<std::string, std::string>> pickerEvents;
    std::vector<std::string> changes;
};

// Opening shows what is stored, except for the quality, which comes from the level the engine is
// using.
TEST_F(SettingsCanvasTest, OpensWithTheStoredValuesOnThePhonePickers) {
    store->backgroundVolume(0.25f);
    store->sfxVolume(0.5f);
    store->voiceVolume(0.75f);
    store->MobileVideoLoadMode(1);
    store->AndroidVideoAPI(AndroidVideoAPI::MEDIA_PLAYER);
    // Set on the engine and not through the store, to prove which of the two the picker follows:
    // index 2 is "Înaltă".
    engine::QualitySettings::SetQualityLevel(2);
    SettingsCanvas& panel = buildPanel();

    EXPECT_FALSE(active("Settings/Reset"));
    EXPECT_FALSE(active("Settings/Music")) << "music is not offered";
    EXPECT_FALSE(active("Settings/Video/Windows"));
    EXPECT_EQ(panel.Version->text, "v2.4.1");

    panel.Activate();
    EXPECT_TRUE(panel.canvas->enabled());
    EXPECT_FALSE(pointerEventsOn());
    EXPECT_EQ(panel.Settings, store);
    EXPECT_EQ(panel.QualityTextOption->TextOption(), "Înaltă") << "the level in force";
    EXPECT_THAT(panel.QualityTextOption->Options, ElementsAre("Scăzută", "Medie", "Înaltă"));
    EXPECT_THAT(panel.MobileVideoLoadModeSelector->Options,
                ElementsAre("din memorie", "din fișier"));
    EXPECT_EQ(panel.MobileVideoLoadModeSelector->TextOption(), "din fișier");
    EXPECT_EQ(panel.AndroidVideoAPISelector->TextOption(), "MediaPlayer");
    // Loading a stored choice into a phone picker raises one change event each, the load mode
    // first and then the decoder.
    EXPECT_THAT(pickerEvents,
                ElementsAre(Pair("LoadMode 1", "din fișier"), Pair("Decoder 1", "MediaPlayer")));
    // The music slider is filled although its row is hidden, because Apply reads it back later.
    EXPECT_FLOAT_EQ(panel.MusicVolumeSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(panel.SFXVolumeSlider->value(), 0.5f);
    EXPECT_FLOAT_EQ(panel.VoiceVolumeSlider->value(), 0.75f);
}

// Apply writes load mode and volumes whether or not they changed, but quality and decoder only
// when they differ from the current value.
TEST_F(SettingsCanvasTest, ApplyStoresTheSameValuesAgainAndClosesATenthOfASecondLater) {
    store->backgroundVolume(0.25f);
    store->AndroidVideoAPI(AndroidVideoAPI::MEDIA_PLAYER);
    SettingsCanvas& panel = buildPanel();
    panel.Activate();
    listen();

    ASSERT_TRUE(h.clickObject("Settings/Apply"));
    EXPECT_THAT(changes, ElementsAre("MOBILE_VIDEO_LOAD_MODE", "SFX_VOLUME", "BACKGROUND_VOLUME",
                                     "VOICE_VOLUME"))
        << "unchanged quality and decoder are not written";
    EXPECT_FLOAT_EQ(store->backgroundVolume(), 0.25f);
    EXPECT_EQ(store->AndroidVideoAPI(), AndroidVideoAPI::MEDIA_PLAYER);
    // Nothing has closed yet: the panel stays open for a tenth of a second after Apply.
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(panel.canvas->enabled());

    h.runFor(0.1f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(panel.canvas->enabled());
    EXPECT_FALSE(pointerEventsOn()) << "the menu turns pointer events on when it hears the close";
    // Waits well beyond the delay to show that the close is reported once.
    h.runFor(1);
    EXPECT_EQ(closes, 1);
}

// With changes in the pickers, quality and decoder are written as well. The order of the events is
// fixed: quality first, then load mode and volumes, and the decoder last.
TEST_F(SettingsCanvasTest, ApplyStoresTheChangedChoices) {
    SettingsCanvas& panel = buildPanel();
    panel.Activate();
    // Each arrow moves one option on: quality from 1 to 2, load mode and decoder from 0 to 1.
    ASSERT_TRUE(h.clickObject("Settings/Quality/Right"));
    ASSERT_TRUE(h.clickObject("Settings/Video/LoadMode/Right"));
    ASSERT_TRUE(h.clickObject("Settings/Video/Decoder/Right"));
    panel.SFXVolumeSlider->value(0.2f);
    panel.VoiceVolumeSlider->value(0);
    listen();
    panel.ApplySettings();

    EXPECT_THAT(changes, ElementsAre("QUALITY", "MOBILE_VIDEO_LOAD_MODE", "SFX_VOLUME",
                                     "BACKGROUND_VOLUME", "VOICE_VOLUME", "ANDROID_VIDEO_API"));
    EXPECT_EQ(store->QualityLevel(), 2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(store->MobileVideoLoadMode(), 1);
    EXPECT_EQ(store->AndroidVideoAPI(), AndroidVideoAPI::MEDIA_PLAYER);
    EXPECT_FLOAT_EQ(store->sfxVolume(), 0.2f);
    EXPECT_FLOAT_EQ(store->voiceVolume(), 0);
    // This test never sets the music volume. 0.126 is the store's starting value, which went into
    // the hidden slider on opening and came back unchanged.
    EXPECT_FLOAT_EQ(store->backgroundVolume(), 0.126f) << "the hidden music slider kept it";
}

// The decoder is chosen by the exact text on display, not by its index. "mediaplayer" in small
// letters and a picker without options both count as ExoPlayer.
TEST_F(SettingsCanvasTest, DecoderIsMediaPlayerOnlyWhenThePickerShowsIt) {
    struct Case {
        std::vector<std::string> options;
        int index;
        AndroidVideoAPI stored;
    };
    SettingsCanvas& panel = buildPanel();
    for (const Case& c : {Case{{"ExoPlayer", "MediaPlayer"}, 1, AndroidVideoAPI::MEDIA_PLAYER},
                          Case{{"ExoPlayer", "MediaPlayer"}, 0, AndroidVideoAPI::EXO_PLAYER},
                          Case{{"mediaplayer"}, 0, AndroidVideoAPI::EXO_PLAYER},
                          Case{{}, 0, AndroidVideoAPI::EXO_PLAYER}}) {
        // Each round starts from MediaPlayer, so a result of ExoPlayer has to be written by Apply
        // and cannot be left over.
        store->AndroidVideoAPI(AndroidVideoAPI::MEDIA_PLAYER);
        panel.Activate();
        panel.AndroidVideoAPISelector->SetOptions(c.options);
        panel.AndroidVideoAPISelector->loadIndex(c.index);
        panel.ApplySettings();
        EXPECT_EQ(store->AndroidVideoAPI(), c.stored)
            << (c.options.empty() ? "no options" : c.options[c.index]);
        // Puts both options back, because the next round opens with MediaPlayer stored and needs
        // index 1 to exist.
        panel.AndroidVideoAPISelector->SetOptions({"ExoPlayer", "MediaPlayer"});
    }
}

// Each Windows choice is tied to one text, checked in both directions: stored value to shown text,
// then text to stored value.
TEST_F(SettingsCanvasTest, WindowsPickerFollowsItsTable) {
    // The platform is changed before the panel is built, since that is when the pickers are
    // switched on or off.
    engine::Application::overridePlatform(engine::Platform::Windows);
    SettingsCanvas& panel = buildPanel();
    EXPECT_TRUE(active("Settings/Video/Windows"));
    EXPECT_FALSE(active("Settings/Video/LoadMode"));
    EXPECT_FALSE(active("Settings/Video/Decoder"));
    EXPECT_THAT(
        panel.WindowsVideoAPISelector->Options,
        ElementsAre("DirectShow (cu accelerare)", "DirectShow (fără accelerare)",
                    "Media Foundation (cu accelerare)", "Media Foundation (fără accelerare)"));
    // The rows are in another order than the options above. Its first row is the picker's second
    // option, so matching by position would give wrong pairs.
    const std::pair<WindowsVideoAPI, const char*> table[] = {
        {WindowsVideoAPI::FORCE_DIRECTSHOW_NO_HW, "DirectShow (fără accelerare)"},
        {WindowsVideoAPI::FORCE_DIRECTSHOW_HW, "DirectShow (cu accelerare)"},
        {WindowsVideoAPI::FORCE_MF_NO_HW, "Media Foundation (fără accelerare)"},
        {WindowsVideoAPI::FORCE_MF_HW, "Media Foundation (cu accelerare)"},
    };
    for (const auto& [api, text] : table) {
        store->WindowsVideoAPI(api);
        panel.Activate();
        EXPECT_EQ(panel.WindowsVideoAPISelector->TextOption(), text);
    }
    EXPECT_THAT(pickerEvents, IsEmpty()) << "the stored choice is shown without events";
    for (const auto& [api, text] : table) {
        // Starts from one known value, so that the first three rows can pass only if Apply stored
        // their choice.
        store->WindowsVideoAPI(WindowsVideoAPI::FORCE_MF_HW);
        panel.WindowsVideoAPISelector->SetOptionWithoutEvent(text);
        panel.ApplySettings();
        EXPECT_EQ(store->WindowsVideoAPI(), api) << text;
    }
}

// Apply on a desktop leaves the phone settings alone, although the hidden pickers exist and show
// something.
TEST_F(SettingsCanvasTest, PhoneValuesSurviveApplyOnTheDesktop) {
    store->MobileVideoLoadMode(1);
    store->AndroidVideoAPI(AndroidVideoAPI::MEDIA_PLAYER);
    engine::Application::overridePlatform(engine::Platform::Windows);
    SettingsCanvas& panel = buildPanel();
    panel.Activate();
    panel.ApplySettings();
    EXPECT_EQ(store->MobileVideoLoadMode(), 1);
    EXPECT_EQ(store->AndroidVideoAPI(), AndroidVideoAPI::MEDIA_PLAYER);
}

// A stored value that no option matches makes Activate throw, but not before the canvas is on and
// the other widgets are filled. The user can then still read the panel and close it.
TEST_F(SettingsCanvasTest, StoredValuesNoPickerOffersRaiseTheirErrorsOnAUsablePanel) {
    store->sfxVolume(0.5f);
    struct Case {
        const char* what;
        // Inside the lambdas below, the name store means the fixture's pointer and not this field.
        std::function<void()> store;
        engine::Platform platform;
        std::string error;
    };
    for (const Case& c : {
             Case{"load mode 2", [this] { store->MobileVideoLoadMode(2); },
                  engine::Platform::Android, "mode: Unknown video load mode 2."},
             Case{"decoder 5", [this] { store->saveFile().Set("ANDROID_VIDEO_API", 5); },
                  engine::Platform::Android,
                  "value: Invalid option index, must be between 0 and 2"},
             Case{"windows 4", [this] { store->saveFile().Set("WINDOWS_VIDEO_API", "4"); },
                  engine::Platform::Windows, "api: Unknown Windows video API."},
         }) {
        SCOPED_TRACE(c.what);
        engine::Application::overridePlatform(c.platform);
        c.store();
        SettingsCanvas& panel = buildPanel();
        EXPECT_EQ(errorOf([&] { panel.Activate(); }), c.error);
        EXPECT_TRUE(panel.canvas->enabled());
        EXPECT_FLOAT_EQ(panel.SFXVolumeSlider->value(), 0.5f) << "the rest is filled in";
        EXPECT_EQ(panel.QualityTextOption->TextOption(), "Medie");
        ASSERT_TRUE(h.clickObject("Settings/Close"));
        EXPECT_FALSE(panel.canvas->enabled());
        // The next round builds another object called "Settings", and a click by path has to reach
        // the new one.
        engine::DestroyImmediate(&panel.gameObject());
        // The store outlives the panel, so the bad value is replaced before the next case opens on
        // the same settings.
        store->MobileVideoLoadMode(0);
        store->AndroidVideoAPI(AndroidVideoAPI::EXO_PLAYER);
        store->WindowsVideoAPI(WindowsVideoAPI::FORCE_MF_HW);
    }
}

// Apply throws on a text it cannot map to a Windows choice. It keeps the old choice and does not
// close the panel.
TEST_F(SettingsCanvasTest, UnknownWindowsOptionIsRefusedAndThePanelStaysOpen) {
    engine::Application::overridePlatform(engine::Platform::Windows);
    store->WindowsVideoAPI(WindowsVideoAPI::FORCE_DIRECTSHOW_HW);
    SettingsCanvas& panel = buildPanel();
    panel.Activate();
    panel.SFXVolumeSlider->value(0.3f);
    panel.WindowsVideoAPISelector->SetOptions({"OpenGL"});
    panel.WindowsVideoAPISelector->SetOptionWithoutEvent(0);
    EXPECT_EQ(errorOf([&] { panel.ApplySettings(); }), "option: Unknown Windows video API option.");
    EXPECT_EQ(store->WindowsVideoAPI(), WindowsVideoAPI::FORCE_DIRECTSHOW_HW);
    // The volumes are written before the Windows choice is looked up, so the new 0.3 stays stored
    // in spite of the error.
    EXPECT_FLOAT_EQ(store->sfxVolume(), 0.3f);
    // Five times the usual delay, to show that the failed Apply left no close pending.
    h.runFor(0.5f);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(panel.canvas->enabled());
}

// Unset widgets bring a warning and are skipped. Their settings keep the stored values, and the
// widgets that do exist go on working.
TEST_F(SettingsCanvasTest, MissingWidgetsAreReportedAndTheRestWorks) {
    store->sfxVolume(0.4f);
    SettingsCanvas& panel = buildPanel(/*withVolumes=*/false, /*withQuality=*/false);
    // Missing the quality picker is already reported while the panel wakes; the missing volume
    // slider is expected after Activate.
    EXPECT_TRUE(h.logs().contains(engine::LogType::Warning,
                                  "The settings screen has no QualityTextOption."));
    panel.Activate();
    EXPECT_TRUE(
        h.logs().contains(engine::LogType::Warning, "The settings screen has no SFXVolumeSlider."));
    EXPECT_TRUE(panel.canvas->enabled());
    ASSERT_TRUE(h.clickObject("Settings/Video/LoadMode/Right"));
    ASSERT_TRUE(h.clickObject("Settings/Apply"));
    h.runFor(0.2f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(store->MobileVideoLoadMode(), 1);
    // With no slider to read, the volume stays at 0.4 and is not reset to zero.
    EXPECT_FLOAT_EQ(store->sfxVolume(), 0.4f);
    EXPECT_EQ(store->QualityLevel(), 1);
}

// Close reports once, immediately, and writes no setting.
TEST_F(SettingsCanvasTest, CloseButtonClosesAtOnceAndOnlyOnce) {
    SettingsCanvas& panel = buildPanel();
    panel.Activate();
    listen();
    ASSERT_TRUE(h.clickObject("Settings/Close"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(panel.canvas->enabled());
    EXPECT_THAT(changes, IsEmpty());

    // Apply followed by Close before the delayed close: one close.
    panel.Activate();
    panel.ApplySettings();
    // This close comes while Apply's own is still waiting. When that falls due the panel is
    // already closed, so the total is 2 and not 3.
    panel.closeMe();
    h.runFor(0.5f);
    EXPECT_EQ(closes, 2);
}

// The panel does not change the resolution itself. It passes the wanted text on as a request, and
// only when the picker shows something other than the current one.
TEST_F(SettingsCanvasTest, ResolutionPickerAsksTheMenuForAnotherResolution) {
    // The last two entries have the same size and differ in their last number alone, so the picker
    // lists 1920x1080 once.
    engine::Screen::setResolutions({{1280, 720, 60}, {1920, 1080, 60}, {1920, 1080, 30}});
    SettingsCanvas& panel = buildPanel();
    auto& picker = makePicker("Resolution", panel.gameObject(), {0, 600});
    // Assigned after the panel woke but before Activate, which is the call that fills in the
    // options.
    panel.ResolutionTextOption = &picker;
    std::vector<std::string> asked;
    panel.ResolutionChangeRequested.add([&](std::string text) { asked.push_back(text); });

    panel.Activate();
    EXPECT_THAT(picker.Options, ElementsAre("1280x720", "1920x1080"));
    EXPECT_EQ(picker.TextOption(), "1920x1080");
    panel.ApplySettings();
    // The picker still shows the resolution in use, so applying asks for nothing.
    EXPECT_THAT(asked, IsEmpty());
    // Moves one option back, from index 1 to index 0, as the left arrow would.
    picker.ButtonClick(-1);
    panel.ApplySettings();
    EXPECT_THAT(asked, ElementsAre("1280x720"));
}

}  // namespace
}  // namespace ui_test
