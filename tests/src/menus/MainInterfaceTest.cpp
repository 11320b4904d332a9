/*
 * Drives the main menu scene as a player would and checks what it leaves behind: requested movies,
 * stored preferences, the active panel, pointer capture and screen size. Where a test depends on
 * settings, failure flags or preferences that the menu reads while starting, it writes them before
 * opening the scene. Progress comes from stepping frames or running seconds, so the checks sit
 * between exact frame counts or durations. Static flags and preferences outlive a scene, so loops
 * that reopen the menu set them again on each pass, and several go through the Start scene to get
 * a new menu.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/sound/SoundManager.h"
#include "src/video/FullscreenPlayer.h"
#include "src/video/VideoDownloader.h"
#include "tests/src/menus/MainMenuFixture.h"

namespace menus_test {
namespace {

using engine::Preferences;
using NuvUtils::Data::SettingsType;
using NuvUtils::Sound::SoundManager;
using NuvUtils::UI::MessageBoxType;
using NuvUtils::Video::FullscreenPlayer;
using NuvUtils::Video::VideoDownloader;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Seconds on the menu's fixed clock. Tests make an age by subtracting from it, so kNow - 259200 is
// a moment exactly three days back.
constexpr int64_t kNow = 1'800'000'000;

class MainInterfaceTest : public MainMenuFixture {
  protected:
    MainInterfaceTest() {
        // Set before a test can open the scene, so the stamp written by the tick box can be
        // compared exactly.
        MainInterface::SetClock([] { return kNow; });
    }

    // Looks the object up again on each call and gives null when it is absent, so the same helper
    // proves both that the notice shows and that it has gone.
    static engine::GameObject* notice() { return engine::GameObject::Find("FallbackMessageBox"); }
    // The tick has to come first, because the button closes the dialog and the check box goes with
    // it. A failed ASSERT here returns from this helper alone: the failure is recorded, but the
    // calling test runs on.
    void acknowledgeNotice(bool tick) {
        if (tick) {
            ASSERT_TRUE(h.clickObject("FallbackMessageBox/Overlay/Dialog/Toggle/Checkbox"));
        }
        ASSERT_TRUE(h.clickObject("FallbackMessageBox/Overlay/Dialog/Buttons/Button"));
    }
};

// --- first visit -----------------------------------------------------------------------------

TEST_F(MainInterfaceTest, FirstVisitPlaysTheIntroWithTheSettingWrittenBeforeTheNavigation) {
    settings.played = false;
    std::vector<bool> playedAtStart;
    // Samples the setting at the moment the navigation event fires. Looking at it afterwards could
    // not tell the right order from a menu that starts the movie first and writes the setting
    // later; that menu would push false here.
    NavigationEventSystem::observed().add(
        [&](const NavigationEventParams&) { playedAtStart.push_back(settings.played); });

    openMenu();

    ASSERT_EQ(movies.size(), 1u);
    const MovieConfig& intro = movies[0];
    EXPECT_EQ(intro.targetMovie, "intro.mp4");
    // Both the target and the previous scene are the menu itself. The setting is already true when
    // the player comes back, so the intro does not start a second time.
    EXPECT_EQ(intro.targetScene, "Interface");
    EXPECT_EQ(intro.prevScene, "Interface");
    EXPECT_TRUE(intro.skipable);
    EXPECT_TRUE(intro.useLoadingScreen);
    EXPECT_FALSE(intro.showControlUI);
    EXPECT_FALSE(intro.showRestartAndContinue);
    EXPECT_FALSE(intro.useActionListForNavigation);
    EXPECT_FALSE(intro.hideBackButton);
    EXPECT_EQ(intro.type, MovieConfig::MovieType::NORMAL);
    EXPECT_THAT(starts, ElementsAre("MOVIE intro"));
    EXPECT_THAT(playedAtStart, ElementsAre(true));
    // Up to here only the single step of openMenu has run; the scene change needs the navigation
    // to play out first.
    settle();
    EXPECT_EQ(scene(), "VideoPlayer");
}

TEST_F(MainInterfaceTest, TheIntroPlaysOnlyOnAFirstVisitOfAProductWithAnIntroThatVideosReach) {
    struct Case {
        bool played, hasIntro, repeatedFail;
    };
    // Each case breaks exactly one of the three conditions: already played, no intro in the
    // product, or videos failing repeatedly. Any one of them is thus shown to be enough to stop
    // the intro.
    for (Case c : {Case{true, true, false}, Case{false, false, false}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.played << c.hasIntro << c.repeatedFail);
        settings.played = c.played;
        // The scene builder copies this into the new menu, so it must change before enterMenu.
        hasIntro = c.hasIntro;
        FullscreenPlayer::VideoPlayerRepeatedFail(c.repeatedFail);
        movies.clear();
        enterMenu();
        EXPECT_THAT(movies, IsEmpty());
        EXPECT_EQ(scene(), "Interface");
        // A suppressed intro must not count as played. In the third case the setting stays false,
        // so the intro is still due once videos work again.
        EXPECT_EQ(settings.played, c.played);
    }
}

TEST_F(MainInterfaceTest, AnOfflineIntroIsMarkedAsPackagedOnPhonesOnly) {
    struct Case {
        engine::Platform platform;
        MovieConfig::MovieType expected;
    };
    introIsOffline = true;
    // Everything but the platform is the same in both passes, so the platform alone decides
    // between the two movie types.
    for (Case c : {Case{engine::Platform::Android, MovieConfig::MovieType::STREAMING_ASSETS},
                   Case{engine::Platform::Linux, MovieConfig::MovieType::NORMAL}}) {
        engine::Application::overridePlatform(c.platform);
        // The pass before set this to true when it started the intro. Without clearing it the
        // second pass would record no movie.
        settings.played = false;
        movies.clear();
        openMenu();
        ASSERT_EQ(movies.size(), 1u);
        EXPECT_EQ(movies[0].type, c.expected);
        h.loadScene("Start");
    }
}

TEST_F(MainInterfaceTest, TheIntroWaitsUntilTheNavigationIntoTheMenuHasEnded) {
    settings.played = false;
    keepNavigatorBusy();
    auto& navigator = NuvUtils::Navigator::getInstance();
    ASSERT_TRUE(navigator.LoadLevel("Interface"));
    // The fake screen lets the test move the navigation by hand: covered() lets the scene change
    // go ahead and uncovered() ends the navigation. Between the two calls the menu is already
    // loaded while the navigator is still busy, which is the state under test.
    auto* screen = dynamic_cast<shell_test::FakeLoadingScreen*>(navigator.loadingScreen());
    ASSERT_NE(screen, nullptr);
    screen->covered();
    ASSERT_TRUE(h.runUntil([&] { return scene() == "Interface"; }, 2));
    // Five frames give the menu ample chance to start too early. The setting must stay false as
    // well, or a wait that never ended would use up the first visit.
    h.runFrames(5);
    EXPECT_THAT(movies, IsEmpty()) << "nothing while the navigator is busy";
    EXPECT_FALSE(settings.played);

    screen->uncovered();
    h.runFrames(2);
    ASSERT_EQ(movies.size(), 1u);
    EXPECT_EQ(movies[0].targetMovie, "intro.mp4");
    EXPECT_THAT(starts, ElementsAre("MOVIE intro"));
    EXPECT_TRUE(settings.played);
}

// --- video-failure notice --------------------------------------------------------------------

TEST_F(MainInterfaceTest, TheVideoFailureNoticeShowsOncePerRunAndItsTickBoxSilencesIt) {
    FullscreenPlayer::VideoPlayerRepeatedFail(true);
    // A count other than 0 makes a reset visible: with working videos, opening the menu would
    // write 0 here.
    Preferences::SetInt("LOGO_RETRY_COUNT", 2);
    enterMenu();
    ASSERT_NE(notice(), nullptr);
    EXPECT_FALSE(pointerEventsOn());
    EXPECT_EQ(Preferences::GetInt("LOGO_RETRY_COUNT"), 2) << "the count stays while it fails";

    acknowledgeNotice(true);
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(Preferences::GetString("BLOCK_ANDROID_VIDEO_ERROR"), std::to_string(kNow));
    EXPECT_FALSE(pointerEventsOn()) << "two frames later";
    h.runFrames(2);
    EXPECT_TRUE(pointerEventsOn());

    // With the stamp gone, the flag that the notice was already shown is the one thing left to
    // hold it back. Otherwise the silence period would hide the notice and the check would prove
    // nothing about that flag.
    Preferences::DeleteKey("BLOCK_ANDROID_VIDEO_ERROR");
    h.loadScene("Start");
    enterMenu();
    EXPECT_EQ(notice(), nullptr) << "once per run";
}

TEST_F(MainInterfaceTest, TheTickBoxSilencesTheNoticeForStrictlyMoreThanThreeDays) {
    struct Case {
        int64_t silencedSecondsAgo;
        bool shown;
    };
    FullscreenPlayer::VideoPlayerRepeatedFail(true);
    // Three days are 3 * 86400 = 259200 seconds. An age of exactly that still silences the notice,
    // and one second more brings it back.
    for (Case c : {Case{0, false}, Case{259200, false}, Case{259201, true}}) {
        SCOPED_TRACE(c.silencedSecondsAgo);
        // A notice shown in this run would block the next one, so the flag is cleared on each pass
        // and the age alone decides.
        MainInterface::ShowedVideoError(false);
        Preferences::SetString("BLOCK_ANDROID_VIDEO_ERROR",
                               std::to_string(kNow - c.silencedSecondsAgo));
        enterMenu();
        EXPECT_EQ(notice() != nullptr, c.shown);
        h.loadScene("Start");
    }
}

TEST_F(MainInterfaceTest, WithoutTickingTheNoticeComesBackInTheNextRun) {
    FullscreenPlayer::VideoPlayerRepeatedFail(true);
    enterMenu();
    acknowledgeNotice(false);
    EXPECT_FALSE(Preferences::HasKey("BLOCK_ANDROID_VIDEO_ERROR"));
    MainInterface::ShowedVideoError(false);  // a new run
    h.loadScene("Start");
    enterMenu();
    EXPECT_NE(notice(), nullptr);
}

TEST_F(MainInterfaceTest, ReachingTheMenuWithWorkingVideosClearsTheLogoRetryCount) {
    Preferences::SetInt("LOGO_RETRY_COUNT", 1);
    enterMenu();
    // The fallback of -5 tells a stored 0 from a missing key: the count is written back to 0, not
    // deleted.
    EXPECT_EQ(Preferences::GetInt("LOGO_RETRY_COUNT", -5), 0);
    EXPECT_EQ(notice(), nullptr);
}

// --- hidden reset ----------------------------------------------------------------------------

TEST_F(MainInterfaceTest, HoldingTheSettingsButtonFiveSecondsClearsTheVideoFailureState) {
    enterMenu();
    NuvUtils::Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
    // Written after the menu has opened, because opening it with working videos would set the
    // count back to 0.
    Preferences::SetInt("LOGO_RETRY_COUNT", 3);
    Preferences::SetString("BLOCK_ANDROID_VIDEO_ERROR", "12345");
    h.pointerDown(at("SettingsButton"));
    // Released 0.1 s short of the limit, the press is an ordinary click and both keys survive.
    h.runFor(4.9f);
    h.pointerUp(at("SettingsButton"));
    EXPECT_TRUE(Preferences::HasKey("LOGO_RETRY_COUNT"));
    EXPECT_TRUE(Preferences::HasKey("BLOCK_ANDROID_VIDEO_ERROR"));
    h.runFor(1);  // the settings screen opened by that click is closed again
    engine::GameObject::Find("SettingsCanvas")
        ->GetComponent<NuvUtils::UI::SettingsCanvas>()
        ->closeMe();
    // Pointer events return two frames after a panel closes. The second press would be lost
    // without this wait.
    h.runFrames(3);

    h.pointerDown(at("SettingsButton"));
    // Just past five seconds, with no release yet, so the reset comes from the holding time and
    // not from the button going up.
    h.runFor(5.05f);
    EXPECT_TRUE(engine::Input::GetMouseButton(0)) << "still held";
    EXPECT_FALSE(Preferences::HasKey("LOGO_RETRY_COUNT"));
    EXPECT_FALSE(Preferences::HasKey("BLOCK_ANDROID_VIDEO_ERROR"));
}

// --- settings --------------------------------------------------------------------------------

TEST_F(MainInterfaceTest, VolumeChangesReachTheirSoundLayers) {
    auto& menu = enterMenu();
    ASSERT_EQ(menu.settings, &settings);
    // Three different values, so a volume sent to the wrong layer would show. They are changed
    // after the menu has opened, so it has to pass on later changes too.
    settings.backgroundVolume(0.25f);
    settings.voiceVolume(0.5f);
    settings.sfxVolume(0.75f);
    auto manager = SoundManager::getInstance();
    EXPECT_FLOAT_EQ(manager->getLayerByName("BACKGROUND")->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(manager->getLayerByName("VOICE")->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(manager->getLayerByName("SFX")->Volume(), 0.75f);
}

TEST_F(MainInterfaceTest, AnotherVideoBackEndRetriesTheLogoOnlyAfterARepeatedFailure) {
    enterMenu();
    // First half: without a failure behind it, a new choice of back end must leave the player in
    // the menu.
    settings.AndroidVideoAPI(MenuSettings::AndroidApi::MEDIA_PLAYER);
    settle();
    EXPECT_THAT(movies, IsEmpty());
    EXPECT_EQ(scene(), "Interface");

    FullscreenPlayer::VideoPlayerRepeatedFail(true);
    // Marks the notice as already shown, so the failure flag set above does not bring it up when
    // the menu opens again.
    MainInterface::ShowedVideoError(true);
    h.loadScene("Start");
    enterMenu();
    settings.AndroidVideoAPI(MenuSettings::AndroidApi::EXO_PLAYER);
    // The choice trades the failure flag for the retry flag, so the new back end starts without
    // the old one's verdict.
    EXPECT_FALSE(FullscreenPlayer::VideoPlayerRepeatedFail());
    EXPECT_TRUE(FullscreenPlayer::IsRetryAfterRepeatedFail());
    ASSERT_EQ(movies.size(), 1u);
    const MovieConfig& logo = movies[0];
    EXPECT_EQ(logo.targetMovie, "logo.mp4");
    EXPECT_EQ(logo.targetScene, "Interface");
    EXPECT_EQ(logo.prevScene, "Interface");
    // Unlike the intro, which can be skipped and keeps its back button, the logo offers neither.
    EXPECT_FALSE(logo.skipable);
    EXPECT_FALSE(logo.useLoadingScreen);
    EXPECT_FALSE(logo.showControlUI);
    EXPECT_FALSE(logo.showRestartAndContinue);
    EXPECT_FALSE(logo.useActionListForNavigation);
    EXPECT_EQ(logo.type, MovieConfig::MovieType::FORCED_TEMP_FILE);
    EXPECT_TRUE(logo.hideBackButton);
    settle();
    EXPECT_EQ(scene(), "VideoPlayer");
}

// --- panels ----------------------------------------------------------------------------------

TEST_F(MainInterfaceTest, PointerEventsComeBackTwoFramesAfterAPanelCloses) {
    auto& menu = enterMenu();
    h.click(at("CuprinsButton"));
    EXPECT_EQ(menu.activeCanvas.get(), menu.cuprinsCanvas.get());
    EXPECT_TRUE(menu.cuprinsCanvas->gameObject().activeSelf());
    EXPECT_FALSE(pointerEventsOn());

    ASSERT_TRUE(h.clickObject("Cuprins/Close"));
    h.runFor(0.1f);  // the contents panel tells of its close 0.1 s later
    // Stops as soon as either sign of closing appears, and then both are expected. The panel
    // reference and pointer capture must therefore change in the same frame.
    h.runUntil([&] { return !menu.activeCanvas || pointerEventsOn(); }, 1);
    EXPECT_TRUE(pointerEventsOn());
    EXPECT_EQ(menu.activeCanvas.get(), nullptr);
    EXPECT_THAT(h.logs().messages(engine::LogType::Warning), IsEmpty());
}

TEST_F(MainInterfaceTest, ClosingAPanelWaitsTwoFramesBeforePointerEventsComeBack) {
    auto& menu = enterMenu();
    h.click(at("SettingsButton"));
    ASSERT_EQ(menu.activeCanvas.get(), menu.settingsCanvas.get());
    EXPECT_FALSE(pointerEventsOn());
    menu.settingsCanvas->closeMe();
    // Single steps pin the delay at exactly two frames: still off after the first, on again after
    // the second.
    h.step();
    EXPECT_FALSE(pointerEventsOn());
    h.step();
    EXPECT_TRUE(pointerEventsOn());
    EXPECT_EQ(menu.activeCanvas.get(), nullptr);
}

TEST_F(MainInterfaceTest, OfflineStorageWithoutAVideoCheckAsksForARestartWhenAPanelCloses) {
    struct Case {
        bool offline;
        VideoDownloader::State state;
        bool asked;
    };
    // The first case meets both conditions; the other two each drop one, so neither offline
    // storage nor the missing check is enough alone.
    for (Case c : {Case{true, VideoDownloader::State::CEHCK_NOT_RUN, true},
                   Case{false, VideoDownloader::State::CEHCK_NOT_RUN, false},
                   Case{true, VideoDownloader::State::FILES_VERIFIED, false}}) {
        // Packs both values into one number for the trace: the last digit is the offline flag and
        // the rest is the state.
        SCOPED_TRACE(static_cast<int>(c.state) * 10 + c.offline);
        settings.offline = c.offline;
        VideoDownloader::VideoState(c.state);
        auto& menu = enterMenu();
        h.click(at("SettingsButton"));
        menu.settingsCanvas->closeMe();
        // The same two frames as for pointer events. At their end either the message box has taken
        // over as active panel or the pointer is released.
        h.runFrames(2);
        if (c.asked) {
            EXPECT_EQ(menu.activeCanvas.get(), menu.messageBox.get());
            EXPECT_EQ(menu.messageBox->currentType, MessageBoxType::OK);
            EXPECT_EQ(menu.messageBox->textField->text,
                      "Vă rugăm să reporniți aplicația pentru a descărca animațiile.");
            EXPECT_FALSE(pointerEventsOn());
        } else {
            EXPECT_EQ(menu.activeCanvas.get(), nullptr);
            EXPECT_TRUE(pointerEventsOn());
        }
        h.loadScene("Start");
    }
}

// --- resolution ------------------------------------------------------------------------------

TEST_F(MainInterfaceTest, ANewResolutionIsKeptOnlyWhenConfirmedWithinFifteenSeconds) {
    auto& menu = enterMenu();
    h.click(at("SettingsButton"));
    menu.resolutionChangeRequested("1280x720");
    // The new size applies at once, before any answer; the question decides only whether it stays.
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
    EXPECT_EQ(menu.activeCanvas.get(), menu.messageBox.get());
    EXPECT_EQ(menu.messageBox->currentType, MessageBoxType::YES_NO_TIMEOUT);
    EXPECT_EQ(menu.messageBox->textField->text,
              "Dorești să păstrezi această rezoluție?\r\nÎn 15 secunde vei reveni la rezoluția "
              "anterioară.");
    h.runFor(1);
    EXPECT_FALSE(pointerEventsOn()) << "the closed settings screen leaves the question shielded";
    EXPECT_EQ(menu.activeCanvas.get(), menu.messageBox.get());

    // 1 + 14.1 = 15.1 seconds since the request, just past the limit.
    h.runFor(14.1f);
    EXPECT_EQ(engine::Screen::width(), 1920) << "no answer: back to the old resolution";
    EXPECT_EQ(engine::Screen::height(), 1080);
    EXPECT_EQ(menu.activeCanvas.get(), nullptr);
    EXPECT_EQ(settings.stored.width, 1920);

    // The second round is answered after 2 seconds. The size then also reaches the stored
    // settings.
    menu.resolutionChangeRequested("1600x900");
    h.runFor(2);
    ASSERT_TRUE(h.clickObject("MessageBox/Panel/Yes"));
    h.step();
    EXPECT_EQ(engine::Screen::width(), 1600);
    EXPECT_EQ(settings.stored.width, 1600);
    EXPECT_EQ(settings.stored.height, 900);
    EXPECT_TRUE(pointerEventsOn());
}

TEST_F(MainInterfaceTest, TheSettingsScreensResolutionPickerAsksTheMenu) {
    auto& menu = enterMenu();
    ASSERT_TRUE(menu.settingsCanvas);
    // Raises the settings screen's own event instead of calling the menu, which proves that the
    // menu subscribed to it while starting.
    menu.settingsCanvas->ResolutionChangeRequested.invoke("1280x720");
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(menu.activeCanvas.get(), menu.messageBox.get());
}

// --- play button -----------------------------------------------------------------------------

TEST_F(MainInterfaceTest, AutoPlayRunsTheOpenChaptersCurrentActionOnlyWhenIdle) {
    auto& menu = enterMenu();
    ActionList& chapter = openChapter({movie("cap1part1"), game("cap1game1")});
    // Points at the game, not at the movie in front of it, so running the first action by mistake
    // would open another scene.
    chapter.currentIndex = 1;
    menu.doAutoPlay(nullptr, NuvUtils::Events::MouseEventType::ENTER);
    settle();
    EXPECT_EQ(scene(), "Interface");
    menu.doAutoPlay(nullptr, NuvUtils::Events::MouseEventType::CLICK);
    settle();
    EXPECT_EQ(scene(), "cap1game1");
    EXPECT_EQ(chapter.currentIndex, 1) << "not advanced";
}

TEST_F(MainInterfaceTest, OpeningTheMenuClosesTheChapter) {
    // Opened before the menu, so the -1 below, which stands for no open chapter, comes from
    // entering the menu.
    openChapter({movie("cap1part1")});
    enterMenu();
    EXPECT_EQ(ActionList::currentChapterIndex(), -1);
}

}  // namespace
}  // namespace menus_test
