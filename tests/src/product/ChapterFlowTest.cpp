#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GamePlayers.h"
#include "ProductRun.h"
#include "engine/core/Random.h"
#include "src/menus/Mivo_MainGameScript.h"
#include "src/shell/VideoNames.h"

namespace product_test {
namespace {

// The chapter edition of the menu: the button "cap1" opens the chapter screen, whose lesson and
// game elements start the chapter's actions. A lesson's video leads through the next game's
// intro (and, for a game with two difficulties, the difficulty screen first) into the game; the
// game's outro offers continue, back to the menu, and restart.
class ChapterFlow : public ProductRun {
  protected:
    static constexpr int CHAPTER = 1;
    static constexpr int LESSONS = 3;
    static constexpr int SKIPPED_LESSON = 3;

    void SetUp() override {
        ProductRun::SetUp();
        if (IsSkipped()) {
            return;
        }
        for (const char* scene :
             {"Interface_Capitol", "DifficultySelector", "cap1game1", "cap1game2", "cap1game3"}) {
            if (!sceneExists(scene)) {
                GTEST_SKIP() << "scene " << scene << " is missing";
            }
        }
        for (int lesson = 1; lesson <= LESSONS; ++lesson) {
            // The last lesson is long enough to be skipped while it plays.
            stage("cap1part" + std::to_string(lesson) + ".mp4",
                  lesson == SKIPPED_LESSON ? "short.mp4" : "tiny.mp4");
            stage(NuvUtils::VideoNames::gameIntro(CHAPTER, lesson));
            // Continue and restart are pressed while the outro plays.
            for (bool good : {true, false}) {
                stage(NuvUtils::VideoNames::gameOutro(CHAPTER, lesson, good), "short.mp4");
            }
        }
    }

    // What the run did, for failure messages.
    std::string trace() {
        std::string out = "\nscenes:";
        for (const auto& s : scenes) {
            out += " " + s;
        }
        out += "\nvideos:";
        for (const auto& m : movies) {
            out += " " + m;
        }
        for (auto type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error}) {
            for (const auto& m : h.logs().messages(type)) {
                out += "\n  " + m;
            }
        }
        return out;
    }

    static std::string gameScene(int game) { return "cap1game" + std::to_string(game); }

    // From the menu: the chapter's button, then its screen ready for touches.
    bool openChapter() { return touchWhenShown("cap1") && until("Interface_Capitol") && settled(); }

    // A touch on the element selects it; play starts its action.
    bool playElement(const std::string& element) {
        if (!touchWhenShown("Capitol1/" + element)) {
            return false;
        }
        h.runFor(0.5f);
        engine::Random::InitState(7);
        return touchWhenShown("Play");
    }

    // The lesson's video and the game's intro play (the last lesson is skipped, the others and
    // the intros end by themselves); a game with two difficulties asks first. Ends when the
    // game is ready.
    void throughLessonIntoGame(int game) {
        ASSERT_TRUE(until("VideoPlayer")) << "stuck in " << active();
        if (game == SKIPPED_LESSON) {
            ASSERT_TRUE(touchWhenShown("Skip"));
            std::string intro = NuvUtils::VideoNames::gameIntro(CHAPTER, game);
            h.step();
            EXPECT_EQ(movies.back(), intro) << "the skip did not pass on at once";
        }
        if (game == 2) {
            ASSERT_TRUE(until("DifficultySelector") && settled())
                << "stuck in " << active() << trace();
            ASSERT_TRUE(touchWhenShown("Medie"));
            ASSERT_TRUE(until("VideoPlayer")) << "stuck in " << active();
        }
        ASSERT_TRUE(until(gameScene(game)) && settled()) << "stuck in " << active();
        h.step();
    }

    // The scripted player answers until the game asks for its outro; then the player opens.
    void playGame(int game, bool right) {
        std::string outro = NuvUtils::VideoNames::gameOutro(CHAPTER, game, right);
        auto ended = [&] { return !movies.empty() && movies.back() == outro; };
        gameCase(gameScene(game)).play(h, right, ended, [this](engine::GameObject& object) {
            ASSERT_TRUE(touch(object)) << object.name << " is not on screen";
        });
        ASSERT_TRUE(ended()) << gameScene(game) << " did not ask for " << outro << "; last request "
                             << (movies.empty() ? "none" : movies.back());
        ASSERT_TRUE(until("VideoPlayer")) << "stuck in " << active();
    }

    void continueToMenu() {
        ASSERT_TRUE(touchWhenShown("Continue"));
        ASSERT_TRUE(until("Interface") && settled()) << "stuck in " << active();
    }

    // The videos and scenes after the start-up (logo and first-visit intro).
    std::vector<std::string> moviesSinceMenu() const {
        auto from = std::find(movies.begin(), movies.end(), "intro.mp4");
        return {from == movies.end() ? movies.begin() : from + 1, movies.end()};
    }
    size_t loadsOf(const std::string& scene) const {
        return static_cast<size_t>(std::count(scenes.begin(), scenes.end(), scene));
    }
};

// Every element of the chapter in order, each game answered right: each lesson leads into its
// game (the last one skipped), each good outro back to the menu, from where the chapter is
// opened again for the next lesson. After the last game the child is on the menu again.
TEST_F(ChapterFlow, EveryLessonAndGameInOrderThenBackToTheMenu) {
    ASSERT_TRUE(startToMenu()) << "stuck in " << active();
    for (int lesson = 1; lesson <= LESSONS; ++lesson) {
        SCOPED_TRACE("lesson " + std::to_string(lesson));
        ASSERT_TRUE(openChapter()) << "stuck in " << active();
        ASSERT_TRUE(playElement("part" + std::to_string(lesson)));
        throughLessonIntoGame(lesson);
        if (HasFatalFailure()) {
            return;
        }
        playGame(lesson, true);
        if (HasFatalFailure()) {
            return;
        }
        continueToMenu();
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_EQ(active(), "Interface");
    EXPECT_EQ(moviesSinceMenu(),
              (std::vector<std::string>{"cap1part1.mp4", "c1i1.mp4", "c1o1g.mp4", "cap1part2.mp4",
                                        "c1i2.mp4", "c1o2g.mp4", "cap1part3.mp4", "c1i3.mp4",
                                        "c1o3g.mp4"}));
    EXPECT_EQ(loadsOf("Interface_Capitol"), 3u);
    EXPECT_EQ(loadsOf("DifficultySelector"), 1u) << "only the second game has two difficulties";
    for (int game = 1; game <= LESSONS; ++game) {
        EXPECT_EQ(loadsOf(gameScene(game)), 1u) << gameScene(game);
    }
}

// A chapter game lost: the bad outro, restart reloads the same game fresh, and won this time
// the good outro leads back to the menu.
TEST_F(ChapterFlow, ALostGameRestartsAndIsWonTheSecondTime) {
    ASSERT_TRUE(startToMenu()) << "stuck in " << active();
    ASSERT_TRUE(openChapter()) << "stuck in " << active();
    ASSERT_TRUE(playElement("part1"));
    throughLessonIntoGame(1);
    if (HasFatalFailure()) {
        return;
    }
    playGame(1, false);
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(touchWhenShown("Restart"));
    ASSERT_TRUE(until(gameScene(1)) && settled()) << "stuck in " << active();
    EXPECT_EQ(loadsOf(gameScene(1)), 2u);
    h.step();
    auto* script =
        engine::GameObject::Find("Game")->GetComponent<NuvUtils::Interface::Mivo_MainGameScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_FALSE(script->isDead()) << "the restarted game is a fresh one";
    engine::Random::InitState(7);
    playGame(1, true);
    if (HasFatalFailure()) {
        return;
    }
    continueToMenu();
    EXPECT_EQ(moviesSinceMenu(),
              (std::vector<std::string>{"cap1part1.mp4", "c1i1.mp4", "c1o1b.mp4", "c1o1g.mp4"}));
}

}  // namespace
}  // namespace product_test
