/*
 * Takes the full-screen player from a stored request to its exit. A test stages a video file,
 * leaves a MovieConfig, enters the player scene through the navigator and checks what is shown or
 * where the run ends. FlowCase rows cover the way out after the video has ended, ButtonsCase rows
 * the choice buttons shown during play. Files and chapters have to be in place before enterPlayer,
 * because the player picks them up once its scene runs.
 */
#include <functional>
#include <string>

#include "PlayerFixture.h"

namespace video_test {
namespace {

using NuvUtils::Interface::ActionList;
using NuvUtils::Interface::ActionSubType;
using NuvUtils::Interface::ActionType;
using NuvUtils::Interface::InterfaceAction;

// The target is the video's name without its extension: "cap1part2" in a list is expected to play
// cap1part2.mp4.
InterfaceAction movie(const std::string& target) {
    return InterfaceAction(ActionType::MOVIE, target, ActionSubType::PART);
}
InterfaceAction game(const std::string& target) {
    return InterfaceAction(ActionType::GAME, target, ActionSubType::NONE);
}
InterfaceAction none() {
    return InterfaceAction(ActionType::NONE, "wait", ActionSubType::NONE);
}

// One kind of request from the requesters' table: how it leaves the player once its video
// has played to the end.
struct FlowCase {
    const char* name;
    Request request;
    // Kept as a function because the table is built before the harness exists; the test body calls
    // it once the fixture is up.
    std::function<void()> chapter;  // the chapter open while it plays, if any
    const char* endScene;           // where the run ends up
    const char* leaveLog;           // the line that shows how the player left ("" for none)
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of FlowCase;
// failures then show the case name instead of raw bytes.
void PrintTo(const FlowCase& c, std::ostream* os) {
    *os << c.name;
}

class RequestFlow : public PlayerFixture, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(RequestFlow, PlaysTheVideoAndLeavesAsTheRequestSays) {
    const FlowCase& c = GetParam();
    stage(c.request.movie);
    if (c.chapter) {
        c.chapter();
    }
    ASSERT_TRUE(enterPlayer(c.request));
    ASSERT_TRUE(untilPlaying());
    // A forced temporary file plays from its copy, so the logo's path ends in nuv_tmp.mp4 and not
    // in logo.mp4.
    EXPECT_EQ(fs::path(video()->mediaPath()).filename().string(),
              c.request.type == MovieType::FORCED_TEMP_FILE ? "nuv_tmp.mp4" : c.request.movie);
    // A missing video counts as done too: the player may already have left its scene when the
    // condition is next checked.
    ASSERT_TRUE(h.runUntil([] { return !video() || video()->isFinished(); }, 3));
    ASSERT_TRUE(runUntilScene(c.endScene)) << "ended in " << scene();
    // The extra frames catch a late scene change. They matter most for the row that stays in
    // VideoPlayer, where the wait above can succeed at once.
    h.runFrames(10);
    EXPECT_EQ(scene(), c.endScene);
    if (*c.leaveLog) {
        EXPECT_EQ(h.logs().count(LogType::Log, c.leaveLog), 1);
    }
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RequestFlow,
    ::testing::Values(
        // No loading screen: a plain scene load, the navigator stays idle.
        FlowCase{"StartupLogo", Request::logo(), nullptr, "Interface",
                 "Loading Interface NuvUtils.MovieConfig"},
        FlowCase{"Intro", Request::intro(), nullptr, "Interface", "Loading:Interface"},
        FlowCase{"EditionGameIntro", Request::gameIntro(), nullptr, "cap1game1",
                 "Loading:cap1game1"},
        FlowCase{"EditionGameEnd", Request::editionGameEnd(), nullptr, "Interface",
                 "Loading:Interface"},
        // The action list decides: the lesson is followed by a game...
        FlowCase{"LessonThenGame", Request::lesson("cap1part1"),
                 [] {
                     // Index 0 is the lesson being played, so the next entry, the game at index 1,
                     // gives the scene to load.
                     openChapter({movie("cap1part1"), game("cap1game1")});
                 },
                 "cap1game1", "Loading:cap1game1"},
        // ... or, after the last action, the main interface.
        FlowCase{"ChapterGameEndLastAction", Request::chapterGameEnd(),
                 [] {
                     // Index 1 is the last entry, so nothing follows. The request's own target,
                     // Interface_Capitol, is not used: the list has the last word.
                     openChapter({game("cap1game1"), none()}, 1);
                 },
                 "Interface", "Loading:Interface"},
        // A game that is still to come keeps the player where it is.
        FlowCase{"ChapterGameEndBeforeAGame", Request::chapterGameEnd(),
                 [] {
                     // Differs from the row above just in the entry at index 1, which is a game
                     // here.
                     openChapter({game("cap1game1"), game("cap1game1")}, 1);
                 },
                 "VideoPlayer", ""}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerFixture, LessonsOfAListFollowEachOtherInTheSamePlayerScene) {
    stage("cap1part1.mp4");
    stage("cap1part2.mp4");
    openChapter({movie("cap1part1"), movie("cap1part2"), game("cap1game1")});
    ASSERT_TRUE(enterPlayer(Request::lesson("cap1part1")));
    // Waits on the media path because the scene name stays VideoPlayer for both lessons and could
    // not tell them apart.
    ASSERT_TRUE(h.runUntil(
        [] { return video() && fs::path(video()->mediaPath()).filename() == "cap1part2.mp4"; }, 4));
    FullscreenPlayer* first = player();
    // "Start" is not in the list, as the fixture begins to record after that scene was loaded.
    EXPECT_EQ(loaded, std::vector<std::string>{"VideoPlayer"}) << "no scene load between them";
    ASSERT_TRUE(untilPlaying());
    EXPECT_TRUE(player()->buttonFrame->gameObject().activeSelf()) << "a part shows its controls";
    ASSERT_TRUE(runUntilScene("cap1game1"));
    EXPECT_EQ(loaded, (std::vector<std::string>{"VideoPlayer", "cap1game1"}));
    // The old pointer is compared and not followed, since its player may be gone with the scene.
    EXPECT_NE(player(), first);
}

TEST_F(PlayerFixture, AMissingRequestIsReportedAndLeadsToTheMainInterface) {
    // Calls the navigator directly, because enterPlayer would create the very request that has to
    // be absent.
    NuvUtils::Navigator::getInstance().LoadLevel("VideoPlayer");
    ASSERT_TRUE(runUntilScene("Interface"));
    EXPECT_EQ(h.logs().count(LogType::Error,
                             "No MovieConfig was found, it was either already "
                             "consumed, or never created!"),
              1);
}

TEST_F(PlayerFixture, ThePlayerTakesTheNewestRequest) {
    stage("intro.mp4");
    stage("c1i1.mp4");
    // This request is left unused on purpose; the next one has to replace it and not queue behind
    // it, which the Exists check at the end confirms.
    Request::intro().create();
    ASSERT_TRUE(enterPlayer(Request::gameIntro()));
    ASSERT_TRUE(untilPlaying());
    EXPECT_EQ(fs::path(video()->mediaPath()).filename(), "c1i1.mp4");
    EXPECT_FALSE(MovieConfig::Exists());
}

// Which choice buttons a request shows.
struct ButtonsCase {
    const char* name;
    Request request;
    // One flag stands for both the continue and the restart button, as the request switches them
    // together.
    bool back, skip, continueAndRestart, controls;
};

void PrintTo(const ButtonsCase& c, std::ostream* os) {
    *os << c.name;
}

class ChoiceButtons : public PlayerFixture, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(ChoiceButtons, FollowTheRequest) {
    const ButtonsCase& c = GetParam();
    stage(c.request.movie);
    ASSERT_TRUE(enterPlayer(c.request));
    ASSERT_TRUE(untilPlaying());
    FullscreenPlayer& p = *player();
    EXPECT_EQ(p.backButton->gameObject().activeSelf(), c.back);
    EXPECT_EQ(p.skipButton->gameObject().activeSelf(), c.skip);
    EXPECT_EQ(p.continueButton->gameObject().activeSelf(), c.continueAndRestart);
    EXPECT_EQ(p.restartButton->gameObject().activeSelf(), c.continueAndRestart);
    EXPECT_EQ(p.buttonFrame->gameObject().activeSelf(), c.controls);
    if (c.controls) {
        EXPECT_TRUE(p.pauseButton->gameObject().activeSelf()) << "playing: pause is offered";
        EXPECT_FALSE(p.playButton->gameObject().activeSelf());
    }
}

// Continue and restart take the place of back and skip: the GameEnd request is skipable and does
// not hide back, yet neither of those buttons is expected.
INSTANTIATE_TEST_SUITE_P(
    Requests, ChoiceButtons,
    ::testing::Values(ButtonsCase{"Logo", Request::logo(), false, false, false, false},
                      ButtonsCase{"Intro", Request::intro(), true, true, false, false},
                      ButtonsCase{"GameIntro", Request::gameIntro(), false, true, false, true},
                      ButtonsCase{"Lesson", Request::lesson("cap1part1"), true, true, false, true},
                      ButtonsCase{"GameEnd", Request::chapterGameEnd(), false, false, true, false},
                      ButtonsCase{"EditionGameEnd", Request::editionGameEnd(), false, false, true,
                                  true}),
    [](const ::testing::TestParamInfo<ButtonsCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace video_test
