#include <fstream>
#include <string>

#include "PlayerFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "src/data/SaveDataManager.h"
#include "src/events/MouseEventType.h"
#include "src/shell/SceneInitMonitor.h"

namespace video_test {
namespace {

using NuvUtils::Events::MouseEventType;

// --- bad input ---

struct BadVideoCase {
    const char* name;
    const char* bytes;  // null: no file at all
    Request request;
    const char* endScene;
    const char* error;
};

void PrintTo(const BadVideoCase& c, std::ostream* os) {
    *os << c.name;
}

class BadVideo : public PlayerFixture, public ::testing::WithParamInterface<BadVideoCase> {};

TEST_P(BadVideo, IsReportedAndLeadsToTheTargetOrTheMainInterface) {
    const BadVideoCase& c = GetParam();
    if (c.bytes) {
        std::ofstream(streaming() + "/" + c.request.movie, std::ios::binary) << c.bytes;
    }
    ASSERT_TRUE(enterPlayer(c.request));
    ASSERT_TRUE(runUntilScene(c.endScene)) << "stuck in " << scene();
    EXPECT_EQ(h.logs().count(LogType::Error, c.error), 1);
}

const char* kNotAVideo = "this is not a video, only some text in a file named like one";

INSTANTIATE_TEST_SUITE_P(
    Files, BadVideo,
    ::testing::Values(BadVideoCase{"MissingGameIntro", nullptr, Request::gameIntro(), "cap1game1",
                                   "Error playing video:FileNotFound"},
                      BadVideoCase{"CorruptGameIntro", kNotAVideo, Request::gameIntro(),
                                   "cap1game1", "Error playing video:LoadFailed"},
                      // A lesson names no target scene: the main interface.
                      BadVideoCase{"MissingLesson", nullptr, Request::lesson("cap1part1"),
                                   "Interface", "Error playing video:FileNotFound"},
                      BadVideoCase{"CorruptLesson", kNotAVideo, Request::lesson("cap1part1"),
                                   "Interface", "Error playing video:LoadFailed"},
                      // The logo is copied first: the copy fails, then the packaged file too.
                      BadVideoCase{"MissingLogo", nullptr, Request::logo(), "Interface",
                                   "Failed to load video from streaming assets!"}),
    [](const ::testing::TestParamInfo<BadVideoCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(PlayerFixture, AVideoThatEndsWhileTheLoadingScreenStillUncoversLeavesOnceItHas) {
    stage("c1i1.mp4", "tiny.mp4");
    ASSERT_TRUE(enterPlayer(Request::gameIntro()));
    ASSERT_TRUE(h.runUntil([] { return video() && video()->isFinished(); }, 2));
    EXPECT_TRUE(navigatorBusy()) << "the 0.3 s video ends within the 0.5 s fade";
    ASSERT_TRUE(runUntilScene("cap1game1"));
}

// A lesson of the chapter whose next action is a scene: the navigation into the player must be
// over before that scene is asked for, or the navigator refuses it and the player stays.
TEST_F(PlayerFixture, ALessonThatEndsWhileTheLoadingScreenStillUncoversOpensTheNextSceneOnceItHas) {
    stage("cap1part2.mp4", "tiny.mp4");
    auto& chapter = openChapter(
        {NuvUtils::Interface::InterfaceAction(NuvUtils::Interface::ActionType::MOVIE, "cap1part2",
                                              NuvUtils::Interface::ActionSubType::PART),
         NuvUtils::Interface::InterfaceAction(NuvUtils::Interface::ActionType::GAME, "cap1game1",
                                              NuvUtils::Interface::ActionSubType::GAME_DIFICULTY)});
    ASSERT_TRUE(enterPlayer(Request::lesson("cap1part2")));
    ASSERT_TRUE(h.runUntil([] { return video() && video()->isFinished(); }, 2));
    EXPECT_TRUE(navigatorBusy()) << "the 0.3 s video ends within the 0.5 s fade";
    ASSERT_TRUE(runUntilScene("DifficultySelector"));
    EXPECT_EQ(chapter.currentIndex, 1);
    EXPECT_EQ(h.logs().count(LogType::Warning,
                             "Could not load level DifficultySelector, because level: "
                             "VideoPlayer is already loading."),
              0);
}

// --- temporary copies ---

struct CopyCase {
    const char* name;
    Request request;
    int loadMode;
    bool copied;
    bool cleanedOnLeaving;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

class TemporaryCopy : public PlayerFixture, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(TemporaryCopy, IsMadeWhenForcedOrByTheLoadModeAndCleanedByTheLoadMode) {
    const CopyCase& c = GetParam();
    settings.loadMode = c.loadMode;
    stage(c.request.movie);
    ASSERT_TRUE(enterPlayer(c.request));
    ASSERT_TRUE(untilPlaying());
    const std::string copy = h.dataDir() + "/nuv_tmp.mp4";
    if (c.copied) {
        EXPECT_EQ(video()->mediaPath(), copy);
        EXPECT_EQ(tempFiles(), std::vector<std::string>{"nuv_tmp.mp4"});
        EXPECT_EQ(fs::file_size(copy), fs::file_size(fixture("short.mp4")));
    } else {
        EXPECT_EQ(video()->mediaPath(), streaming() + "/" + c.request.movie);
        EXPECT_TRUE(tempFiles().empty());
    }
    ASSERT_TRUE(runUntilScene(c.request.target));
    EXPECT_EQ(tempFiles().empty(), !c.copied || c.cleanedOnLeaving);

    // Played again: the old copy's name is used again, copies never pile up.
    ASSERT_TRUE(enterPlayer(c.request));
    ASSERT_TRUE(untilPlaying());
    EXPECT_LE(tempFiles().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, TemporaryCopy,
    ::testing::Values(CopyCase{"ForcedFromPackage", Request::logo(), 0, true, false},
                      CopyCase{"ForcedFromFileSystem", Request::logo(), 1, true, true},
                      CopyCase{"NormalFromFileSystem", Request::intro(), 1, true, true},
                      CopyCase{"NormalFromPackage", Request::intro(), 0, false, false}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerFixture, ACopyThatFailsIsReportedAndThePackagedFileIsPlayed) {
    settings.loadMode = 1;
    stage("intro.mp4");
    // A file where the persistent data folder should be: no copy can be written there.
    fs::remove_all(h.dataDir());
    std::ofstream(h.dataDir()) << "in the way";
    ASSERT_TRUE(enterPlayer(Request::intro()));
    ASSERT_TRUE(untilPlaying());
    EXPECT_EQ(video()->mediaPath(), streaming() + "/intro.mp4");
    EXPECT_EQ(h.logs().count(LogType::Error, "Failed to load video from streaming assets!"), 1);
    ASSERT_TRUE(runUntilScene("Interface"));
}

TEST_F(PlayerFixture, TheNextLessonInThePlayerDeletesTheCopyOfThePreviousOne) {
    settings.loadMode = 1;
    stage("cap1part1.mp4", "short.mp4");
    stage("cap1part2.mp4", "tiny.mp4");
    openChapter(
        {NuvUtils::Interface::InterfaceAction(NuvUtils::Interface::ActionType::MOVIE, "cap1part1",
                                              NuvUtils::Interface::ActionSubType::PART),
         NuvUtils::Interface::InterfaceAction(NuvUtils::Interface::ActionType::MOVIE, "cap1part2",
                                              NuvUtils::Interface::ActionSubType::PART)});
    ASSERT_TRUE(enterPlayer(Request::lesson("cap1part1")));
    ASSERT_TRUE(untilPlaying());
    // The second copy takes the freed name: it holds the second video's bytes.
    const std::string copy = h.dataDir() + "/nuv_tmp.mp4";
    const auto tinySize = fs::file_size(fixture("tiny.mp4"));
    ASSERT_TRUE(stepUntil([&] {
        std::error_code ec;
        return playing() && fs::file_size(copy, ec) == tinySize;
    }));
    EXPECT_EQ(tempFiles(), std::vector<std::string>{"nuv_tmp.mp4"});
    ASSERT_TRUE(runUntilScene("Interface"));
    EXPECT_TRUE(tempFiles().empty());
}

// --- the logo's retry counter ---

TEST_F(PlayerFixture, TheThirdLogoWithoutTheMenuSkipsEveryVideoUntilTheRetryLogo) {
    stage("logo.mp4");
    stage("intro.mp4");
    for (int start = 1; start <= 2; ++start) {
        ASSERT_TRUE(enterPlayer(Request::logo()));
        ASSERT_TRUE(untilPlaying()) << "start " << start;
        EXPECT_EQ(engine::Preferences::GetInt("LOGO_RETRY_COUNT"), start);
        ASSERT_TRUE(runUntilScene("Interface"));
    }
    EXPECT_FALSE(FullscreenPlayer::VideoPlayerRepeatedFail());

    // Third start: nothing is opened and the player goes on at once.
    ASSERT_TRUE(enterPlayer(Request::logo()));
    ASSERT_TRUE(runUntilScene("Interface"));
    EXPECT_TRUE(FullscreenPlayer::VideoPlayerRepeatedFail());
    EXPECT_EQ(engine::Preferences::GetInt("LOGO_RETRY_COUNT"), 2);
    EXPECT_EQ(loaded.size(), 6u) << "player and menu three times";

    // Every later video is skipped as well.
    ASSERT_TRUE(enterPlayer(Request::intro()));
    ASSERT_TRUE(runUntilScene("Interface"));
    EXPECT_EQ(h.logs().count(LogType::Error,
                             "Skipping video playback, player has repeated fail flag set!"),
              1);

    // The menu after a change of back-end: the retry logo plays, without counting.
    FullscreenPlayer::VideoPlayerRepeatedFail(false);
    FullscreenPlayer::IsRetryAfterRepeatedFail(true);
    ASSERT_TRUE(enterPlayer(Request::logo()));
    ASSERT_TRUE(untilPlaying());
    EXPECT_FALSE(FullscreenPlayer::IsRetryAfterRepeatedFail()) << "for one video only";
    EXPECT_EQ(engine::Preferences::GetInt("LOGO_RETRY_COUNT"), 2);
    ASSERT_TRUE(runUntilScene("Interface"));
    // Without the menu resetting the count, the next logo is blocked again.
    ASSERT_TRUE(enterPlayer(Request::logo()));
    ASSERT_TRUE(runUntilScene("Interface"));
    EXPECT_TRUE(FullscreenPlayer::VideoPlayerRepeatedFail());
}

TEST_F(PlayerFixture, OnlyTheLogoCountsInAnyCaseAndTheCountIsSavedAtOnce) {
    stage("LOGO.MP4");
    stage("intro.mp4");
    ASSERT_TRUE(enterPlayer(Request::intro()));
    ASSERT_TRUE(untilPlaying());
    EXPECT_FALSE(engine::Preferences::HasKey("LOGO_RETRY_COUNT"));
    ASSERT_TRUE(runUntilScene("Interface"));
    Request logo = Request::logo();
    logo.movie = "LOGO.MP4";
    ASSERT_TRUE(enterPlayer(logo));
    ASSERT_TRUE(untilPlaying());
    // What a crash of the back-end from here on would leave: the stored file.
    std::ifstream stored(engine::Preferences::filePath());
    std::string text((std::istreambuf_iterator<char>(stored)), {});
    EXPECT_NE(text.find("LOGO_RETRY_COUNT"), std::string::npos) << text;
}

// --- user choices ---

TEST_F(PlayerFixture, TwoQuickBackPressesLeaveOnce) {
    stage("logo.mp4");
    Request request = Request::logo();
    request.hideBack = false;  // back shown, no loading screen: the navigator stays idle
    ASSERT_TRUE(enterPlayer(request));
    ASSERT_TRUE(settleInPlayer());
    ASSERT_TRUE(playing());
    auto* back = player()->backButton.get();
    ASSERT_TRUE(back->gameObject().activeInHierarchy());
    back->dispatchMouse(MouseEventType::CLICK);
    back->dispatchMouse(MouseEventType::CLICK);
    EXPECT_FALSE(player()->canClick);
    ASSERT_TRUE(runUntilScene("Interface"));
    EXPECT_EQ(h.logs().count(LogType::Log, "Loading Interface NuvUtils.MovieConfig"), 1);
}

TEST_F(PlayerFixture, TwoQuickSkipsOfALessonPassOneAction) {
    stage("cap1part1.mp4");
    auto& chapter = openChapter(
        {NuvUtils::Interface::InterfaceAction(NuvUtils::Interface::ActionType::MOVIE, "cap1part1",
                                              NuvUtils::Interface::ActionSubType::PART),
         NuvUtils::Interface::InterfaceAction(NuvUtils::Interface::ActionType::GAME, "cap1game1",
                                              NuvUtils::Interface::ActionSubType::NONE),
         NuvUtils::Interface::InterfaceAction(NuvUtils::Interface::ActionType::GAME, "cap1game1",
                                              NuvUtils::Interface::ActionSubType::NONE)});
    ASSERT_TRUE(enterPlayer(Request::lesson("cap1part1")));
    ASSERT_TRUE(settleInPlayer());
    ASSERT_TRUE(h.clickObject("Skip"));
    ASSERT_TRUE(h.clickObject("Skip"));
    ASSERT_TRUE(runUntilScene("cap1game1"));
    EXPECT_EQ(chapter.currentIndex, 1);
}

TEST_F(PlayerFixture, SkipAndBackWaitForTheNavigationIntoThePlayer) {
    stage("intro.mp4");
    ASSERT_TRUE(enterPlayer(Request::intro()));
    ASSERT_TRUE(h.runUntil(playing, 2));
    ASSERT_TRUE(navigatorBusy());
    player()->skipButton->dispatchMouse(MouseEventType::CLICK);
    player()->backButton->dispatchMouse(MouseEventType::CLICK);
    EXPECT_TRUE(player()->canClick) << "neither counted while the navigator loads";
    ASSERT_TRUE(settleInPlayer());
    player()->skipButton->dispatchMouse(MouseEventType::DOWN);
    EXPECT_TRUE(player()->canClick) << "only clicks count";
    player()->skipButton->dispatchMouse(MouseEventType::CLICK);
    EXPECT_FALSE(player()->canClick);
    EXPECT_TRUE(navigatorBusy());
    ASSERT_TRUE(runUntilScene("Interface"));
}

TEST_F(PlayerFixture, EscapeSkipsOnlyOnceTheNavigationIntoThePlayerHasCompleted) {
    stage("intro.mp4", "clip.mp4");
    ASSERT_TRUE(enterPlayer(Request::intro()));
    ASSERT_TRUE(h.runUntil(playing, 2));
    ASSERT_FALSE(player()->sceneLoadFinished);
    h.pressKey(engine::KeyCode::Escape);
    h.pressKey(engine::KeyCode::Return);
    EXPECT_TRUE(player()->canClick);
    ASSERT_TRUE(settleInPlayer());
    ASSERT_TRUE(playing());
    h.pressKey(engine::KeyCode::Escape);
    EXPECT_FALSE(player()->canClick);
    ASSERT_TRUE(runUntilScene("Interface"));
    EXPECT_LT(engine::Time::time(), 2.0f + 1.5f) << "left before the 2 s video ended";
}

TEST_F(PlayerFixture, ReturnAlsoNeedsCanClickAndNothingSkipsAnUnskippableVideo) {
    stage("intro.mp4", "clip.mp4");
    ASSERT_TRUE(enterPlayer(Request::intro()));
    ASSERT_TRUE(settleInPlayer());
    player()->canClick = false;
    h.pressKey(engine::KeyCode::Return);
    h.runFrames(3);
    EXPECT_FALSE(navigatorBusy());
    EXPECT_EQ(scene(), "VideoPlayer");
    player()->canClick = true;
    player()->config->skipable = false;
    h.pressKey(engine::KeyCode::Escape);
    h.pressKey(engine::KeyCode::Return);
    h.runFrames(3);
    EXPECT_FALSE(navigatorBusy());
    player()->config->skipable = true;
    h.pressKey(engine::KeyCode::Return);
    EXPECT_TRUE(navigatorBusy());
    ASSERT_TRUE(runUntilScene("Interface"));
}

TEST_F(PlayerFixture, BackLeavesForThePreviousSceneOrTheChapterScreen) {
    struct Case {
        Request request;
        const char* endScene;
    };
    const Case cases[] = {{Request::intro(), "Interface"},
                          {Request::lesson("cap1part1"), "Interface_Capitol"}};
    openChapter(
        {NuvUtils::Interface::InterfaceAction(NuvUtils::Interface::ActionType::MOVIE, "cap1part1",
                                              NuvUtils::Interface::ActionSubType::PART)});
    for (const Case& c : cases) {
        stage(c.request.movie, "clip.mp4");
        ASSERT_TRUE(enterPlayer(c.request));
        ASSERT_TRUE(settleInPlayer());
        ASSERT_TRUE(h.clickObject("Back"));
        ASSERT_TRUE(runUntilScene(c.endScene)) << c.request.movie << " ended in " << scene();
    }
}

TEST_F(PlayerFixture, ContinueAndRestartOfAnEditionGameEnd) {
    stage("c1o1g.mp4", "clip.mp4");
    ASSERT_TRUE(enterPlayer(Request::editionGameEnd()));
    ASSERT_TRUE(settleInPlayer());
    ASSERT_TRUE(h.clickObject("Controls/Restart"));
    ASSERT_TRUE(runUntilScene("cap1game1"));

    ASSERT_TRUE(enterPlayer(Request::editionGameEnd()));
    ASSERT_TRUE(settleInPlayer());
    ASSERT_TRUE(h.clickObject("Controls/Continue"));
    ASSERT_TRUE(runUntilScene("Interface"));
}

TEST_F(PlayerFixture, RestartWithoutAPreviousSceneRunsTheGameOfTheChapterAgain) {
    stage("c1o1g.mp4", "clip.mp4");
    auto& chapter = openChapter(
        {NuvUtils::Interface::InterfaceAction(NuvUtils::Interface::ActionType::GAME, "cap1game1",
                                              NuvUtils::Interface::ActionSubType::NONE),
         NuvUtils::Interface::InterfaceAction(NuvUtils::Interface::ActionType::NONE, "wait",
                                              NuvUtils::Interface::ActionSubType::NONE)},
        1);
    ASSERT_TRUE(enterPlayer(Request::chapterGameEnd()));
    ASSERT_TRUE(settleInPlayer());
    ASSERT_TRUE(h.clickObject("Controls/Restart"));
    ASSERT_TRUE(runUntilScene("cap1game1"));
    EXPECT_EQ(chapter.currentIndex, 0);
}

// --- the scene monitor ---

// Stands for the loading screen: waits for the scene with the monitor's own limit.
class InitWaiter : public engine::Component {
  public:
    engine::Routine wait(NuvUtils::SceneInitMonitor* monitor) {
        co_await monitor->WaitForInitDone(0);
        done = true;
    }
    bool done = false;
};

TEST_F(PlayerFixture, TheMonitorGivesUpAfterTenSecondsAndTheVideoCountsAsDone) {
    stage("c1i1.mp4", "clip.mp4");
    ASSERT_TRUE(enterPlayer(Request::gameIntro()));
    ASSERT_TRUE(settleInPlayer());
    NuvUtils::SceneInitMonitor* monitor = player()->SceneInitMonitor.get();
    ASSERT_TRUE(monitor);
    EXPECT_FLOAT_EQ(monitor->Timeout, 10);
    // A video that never gets ready: paused, and the scene not reported.
    player()->Pause();
    monitor->IsInitDone(false);
    auto& waiter = engine::GameObject::Create("Waiter").AddComponent<InitWaiter>();
    float start = engine::Time::time();
    waiter.StartCoroutine(waiter.wait(monitor));
    ASSERT_TRUE(h.runUntil([] { return navigatorBusy(); }, 12));
    EXPECT_NEAR(engine::Time::time() - start, 10, 2.0f / 60);
    EXPECT_EQ(h.logs().count(LogType::Error, "SceneInitMonitor timed out!"), 1);
    ASSERT_TRUE(runUntilScene("cap1game1"));
}

// --- started on its own ---

TEST_F(PlayerFixture, StartedWithoutTheStartUpItPlaysTheTestRequest) {
    // The product's settings store, as the start-up would hand it over.
    std::ofstream(h.contentDir() + "/settings.json") << R"({"saveFileKey": "k3yT3st!"})";
    NuvUtils::Data::SettingsFactory::Forget(&settings);
    FullscreenPlayer::isDebug(true);
    stage("cap1part2.mp4");
    Request::intro().create();
    NuvUtils::Navigator::getInstance().LoadLevel("VideoPlayer");
    ASSERT_TRUE(stepUntil(playing));
    EXPECT_EQ(fs::path(video()->mediaPath()).filename(), "cap1part2.mp4");
    EXPECT_EQ(NuvUtils::Data::SettingsFactory::Settings(),
              &NuvUtils::Data::SaveDataManager::getInstance());
    // The test request shows everything.
    EXPECT_TRUE(player()->buttonFrame->gameObject().activeSelf());
    EXPECT_TRUE(player()->continueButton->gameObject().activeSelf());
    ASSERT_TRUE(runUntilScene("Interface"));
    // A second visit finds the settings handed over already.
    NuvUtils::Navigator::getInstance().LoadLevel("VideoPlayer");
    ASSERT_TRUE(stepUntil(playing));
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

// --- controls and settings ---

TEST_F(PlayerFixture, PlayPauseAndStopButtonsDriveTheVideo) {
    stage("c1i1.mp4", "clip.mp4");
    ASSERT_TRUE(enterPlayer(Request::gameIntro()));
    ASSERT_TRUE(settleInPlayer());
    FullscreenPlayer& p = *player();
    ASSERT_TRUE(h.clickObject("Controls/Frame/Pause"));
    EXPECT_TRUE(video()->isPaused());
    EXPECT_TRUE(p.playButton->gameObject().activeSelf());
    EXPECT_FALSE(p.pauseButton->gameObject().activeSelf());
    double at = video()->time();
    h.runFrames(10);
    EXPECT_EQ(video()->time(), at);
    ASSERT_TRUE(h.clickObject("Controls/Frame/Play"));
    EXPECT_TRUE(video()->isPlaying());
    EXPECT_FALSE(p.playButton->gameObject().activeSelf());
    ASSERT_TRUE(h.clickObject("Controls/Frame/Stop"));
    EXPECT_FALSE(p.mediaPlayer);
    EXPECT_FALSE(video()->isOpen());
    EXPECT_EQ(p.display->color, engine::Color::black());
    EXPECT_EQ(p.seekBar->maxValue(), 0);
    // Play after stop loads the request again.
    ASSERT_TRUE(h.clickObject("Controls/Frame/Play"));
    ASSERT_TRUE(stepUntil(playing));
    EXPECT_LT(video()->time(), 0.2);
    EXPECT_EQ(p.display->color, engine::Color::white());
}

TEST_F(PlayerFixture, TheVolumeSliderStartsAtTheSettingAndChangesIt) {
    settings.movieVolume = 0.3f;
    stage("c1i1.mp4");
    ASSERT_TRUE(enterPlayer(Request::gameIntro()));
    ASSERT_TRUE(untilPlaying());
    EXPECT_FLOAT_EQ(player()->volumeSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(video()->volume(), 0.3f);
    player()->volumeSlider->value(0.6f);
    EXPECT_FLOAT_EQ(settings.movieVolume, 0.6f);
    EXPECT_FLOAT_EQ(video()->volume(), 0.6f);
}

// The back-end setting: two valid values, anything else stops the player's start.
TEST_F(PlayerFixture, TheBackEndSettingPicksThePlayersBackEnd) {
    stage("c1i1.mp4");
    settings.androidApi = FakeSettings::AndroidApi::MEDIA_PLAYER;
    ASSERT_TRUE(enterPlayer(Request::gameIntro()));
    ASSERT_TRUE(untilPlaying());
    EXPECT_EQ(video()->backend(), engine::VideoBackend::MediaPlayer);
    ASSERT_TRUE(runUntilScene("cap1game1"));

    settings.androidApi = FakeSettings::AndroidApi::EXO_PLAYER;
    ASSERT_TRUE(enterPlayer(Request::gameIntro()));
    ASSERT_TRUE(untilPlaying());
    EXPECT_EQ(video()->backend(), engine::VideoBackend::ExoPlayer);
    ASSERT_TRUE(runUntilScene("cap1game1"));

    settings.androidApi = static_cast<FakeSettings::AndroidApi>(7);
    ASSERT_TRUE(enterPlayer(Request::gameIntro()));
    h.runFrames(5);
    EXPECT_TRUE(h.logs().countContaining("Invalid AndroidVideoAPI") > 0);
    EXPECT_TRUE(MovieConfig::Exists()) << "the start stopped before taking the request";
    EXPECT_FALSE(video()->isOpen());
}

TEST_F(PlayerFixture, OnWindowsAndMacTheAndroidSettingIsLeftAlone) {
    for (engine::Platform platform : {engine::Platform::Windows, engine::Platform::MacOS}) {
        engine::Application::overridePlatform(platform);
        settings.androidApi = static_cast<FakeSettings::AndroidApi>(7);
        stage("c1i1.mp4");
        ASSERT_TRUE(enterPlayer(Request::gameIntro()));
        ASSERT_TRUE(untilPlaying());
        EXPECT_EQ(video()->backend(), engine::VideoBackend::Default);
        ASSERT_TRUE(runUntilScene("cap1game1"));
    }
}

}  // namespace
}  // namespace video_test
