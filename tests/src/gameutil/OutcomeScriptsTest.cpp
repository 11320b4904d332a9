/*
 * Tests the scripts that count answers and end a game, in small scenes that each hold one Game
 * object with both scripts. A question is registered first, then its answers, and die() turns the
 * counts into a score out of 100. The stars script stores that score and loads the outro scene,
 * while the generic script ends with a video set up through MovieConfig. Scene changes take effect
 * in later frames, so tests run a few before checking the active scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "src/gameutil/GenericMainGameScript.h"
#include "src/gameutil/ScoredGameEnd.h"
#include "src/gameutil/StarsMainGameScript.h"
#include "src/menus/ActionList.h"
#include "src/menus/GameControl.h"
#include "src/menus/StarsScoreHelper.h"
#include "src/shell/MovieConfig.h"

namespace {

using namespace NuvUtils::Interface;
using engine::LogType;

// A tallying game in the scene cap2game3; "Outro" and a scene not named like a game exist.
class OutcomeScriptsTest : public ::testing::Test {
  protected:
    OutcomeScriptsTest() {
        for (const char* name : {"cap2game3", "Outro", "Lobby"}) {
            // Every scene builds its own Game object, so entering one, even the same one again,
            // starts with fresh counters.
            h.registerScene(name, [](engine::Scene&) {
                engine::GameObject& go = engine::GameObject::Create("Game");
                go.AddComponent<StarsMainGameScript<int>>();
                go.AddComponent<GenericMainGameScript<std::string>>();
            });
        }
        enter("cap2game3");
    }
    void enter(const std::string& scene) {
        h.loadScene(scene);
        // Gives the scripts of the new scene a frame to start.
        h.step();
    }
    // Looked up on every call, because a scene change replaces the Game object and a stored
    // reference would dangle.
    static StarsMainGameScript<int>& stars() {
        return *engine::GameObject::Find("Game")->GetComponent<StarsMainGameScript<int>>();
    }
    static GenericMainGameScript<std::string>& generic() {
        return *engine::GameObject::Find("Game")
                    ->GetComponent<GenericMainGameScript<std::string>>();
    }
    std::string scene() const { return engine::SceneManager::activeSceneName(); }
    // One question answered with `answers` in order (answer value, good?).
    static void question(std::initializer_list<std::pair<int, bool>> answers) {
        // Has to come before the answers, which are refused while no question is open.
        stars().RegisterQuestion();
        for (auto [answer, good] : answers) {
            stars().RegisterAnswer(answer, good);
        }
    }

    engine::testing::Harness h;
};

const char* kLateAnswer =
    "Did not register good answer, since one was already registered for this question!";

TEST_F(OutcomeScriptsTest, GoodBadGoodEndsWithSixtySevenAndLoadsTheOutro) {
    question({{1, true}});
    question({{2, false}});
    question({{3, true}});
    stars().die();
    EXPECT_TRUE(stars().isDead());
    // Two of three is 66.67, rounded to 67.
    EXPECT_EQ(StarsScoreHelper::LastScore(), 67);
    EXPECT_TRUE(h.logs().contains(LogType::Log,
                                  "GAME DONE WITH SCORE: 75 out of 100, should load outro screen"));
    // No video is prepared, so the ending goes straight to the outro scene.
    EXPECT_FALSE(NuvUtils::MovieConfig::Exists());
    h.runFrames(2);
    EXPECT_EQ(scene(), "Outro");
}

TEST(ScoredGameEnd, ScoreRoundsHalvesToEven) {
    struct Case {
        int good, total, score;
    };
    // The eighths land exactly on a half and go to the even neighbour: 12.5 becomes 12, 37.5
    // becomes 38, 62.5 becomes 62 and 87.5 becomes 88. No questions at all gives 0 instead of
    // dividing by zero.
    for (Case c : {Case{1, 8, 12}, Case{3, 8, 38}, Case{5, 8, 62}, Case{7, 8, 88}, Case{2, 3, 67},
                   Case{1, 3, 33}, Case{8, 8, 100}, Case{0, 5, 0}, Case{0, 0, 0}}) {
        EXPECT_EQ(ScoredGameEnd::ScoreOutOf100(c.good, c.total), c.score)
            << c.good << " of " << c.total;
    }
}

TEST_F(OutcomeScriptsTest, OneAndThreeOfEightGiveTwelveAndThirtyEight) {
    for (int i = 0; i < 8; ++i) {
        question({{i, i == 0}});
    }
    stars().die();
    EXPECT_EQ(StarsScoreHelper::LastScore(), 12);
    // Entering the scene again resets the counts, so the 38 below comes from 3 of 8 alone and not
    // from 4 of 16.
    enter("cap2game3");
    for (int i = 0; i < 8; ++i) {
        question({{i, i < 3}});
    }
    stars().die();
    EXPECT_EQ(StarsScoreHelper::LastScore(), 38);
}

TEST_F(OutcomeScriptsTest, OnlyAGoodFirstAnswerCounts) {
    stars().RegisterQuestion();
    EXPECT_TRUE(stars().RegisterAnswer(1, true));
    // One good answer closes the question, so repeating it is refused with a warning and not
    // counted twice.
    EXPECT_FALSE(stars().RegisterAnswer(1, true));
    EXPECT_EQ(stars().goodAnswerCount, 1);
    EXPECT_EQ(h.logs().count(LogType::Warning, kLateAnswer), 1);

    stars().RegisterQuestion();
    EXPECT_TRUE(stars().RegisterAnswer(4, false));
    EXPECT_FALSE(stars().RegisterAnswer(5, true));   // the question is spent
    EXPECT_TRUE(stars().RegisterAnswer(6, false));   // another wrong answer still counts as one
    EXPECT_FALSE(stars().RegisterAnswer(6, false));  // the child repeats it
    EXPECT_EQ(stars().goodAnswerCount, 1);
    EXPECT_EQ(stars().totalAskedQuestions, 2);
    EXPECT_EQ(h.logs().count(LogType::Warning, kLateAnswer), 3);
}

TEST_F(OutcomeScriptsTest, KeptWrongAnswersStayWrongInTheNextQuestion) {
    stars().keepBadAnswers = true;
    stars().RegisterQuestion();
    EXPECT_TRUE(stars().RegisterAnswer(7, false));
    stars().RegisterQuestion();
    // The 7 is still remembered from the question before, so it is not a new wrong answer.
    EXPECT_FALSE(stars().RegisterAnswer(7, false));

    // The new scene has a new script with keepBadAnswers back at its default, under which each
    // question forgets the wrong answers of the last one.
    enter("cap2game3");
    stars().RegisterQuestion();
    EXPECT_TRUE(stars().RegisterAnswer(7, false));
    stars().RegisterQuestion();
    EXPECT_TRUE(stars().RegisterAnswer(7, false));
}

TEST_F(OutcomeScriptsTest, AnswersBeforeTheFirstQuestionAreRefused) {
    EXPECT_FALSE(stars().RegisterAnswer(1, true));
    EXPECT_TRUE(h.logs().contains(LogType::Error, "Call RegisterQuestion first!"));
    EXPECT_EQ(stars().goodAnswerCount, 0);
    EXPECT_FALSE(stars().answered);
    // Without a question there is no list of wrong answers yet, so the lookup says false and
    // warns, even though 1 was never given as a wrong answer.
    EXPECT_FALSE(stars().IsUniqueBadAnswer(1));
    EXPECT_TRUE(
        h.logs().contains(LogType::Warning, "Call RegisterBadAnswer or ResetBadAnswers first!"));
}

TEST_F(OutcomeScriptsTest, DieWithAStateWarnsAndEndsLikeDie) {
    question({{1, true}});
    question({{2, true}});
    question({{3, false}});
    question({{4, true}});
    stars().die(1);
    EXPECT_TRUE(h.logs().contains(LogType::Warning, "Use die() without int param isntead!"));
    // Three of four questions were answered well; the state passed to die() has no part in the
    // score.
    EXPECT_EQ(StarsScoreHelper::LastScore(), 75);
    EXPECT_FALSE(NuvUtils::MovieConfig::Exists());
    // The outro's restart reopens the game just played.
    EXPECT_EQ(GameControl::lastOutroCapIndex(), 2);
    // Both indices match the numbers in the scene name cap2game3.
    EXPECT_EQ(GameControl::lastOutroGameIndex(), 3);
    h.runFrames(2);
    EXPECT_EQ(scene(), "Outro");
}

TEST_F(OutcomeScriptsTest, MoreGoodAnswersThanQuestionsEndsNothing) {
    // A recognisable old score, so the check below can tell that the refused ending did not
    // overwrite it.
    StarsScoreHelper::LastScore(40);
    question({{1, true}});
    // Set by hand, as registering answers allows at most one good answer per question. Two good
    // answers to one question is the impossible state wanted here.
    stars().goodAnswerCount = 2;
    stars().die();
    EXPECT_TRUE(stars().isDead());
    EXPECT_TRUE(h.logs().contains(LogType::Error,
                                  "Something went wrong! Correct answer count cannot be bigger "
                                  "than the number of questions asked!"));
    EXPECT_EQ(StarsScoreHelper::LastScore(), 40);
    // The same wait that brings up the outro elsewhere, so a scene change would have shown by now.
    h.runFrames(2);
    EXPECT_EQ(scene(), "cap2game3");
}

TEST_F(OutcomeScriptsTest, AGameOutsideTheNamingKeepsTheRestartTarget) {
    // Values that no scene here would produce, so the check below proves they were left alone.
    // "Lobby" has no numbers to take a restart target from.
    GameControl::lastOutroCapIndex(1);
    GameControl::lastOutroGameIndex(4);
    enter("Lobby");
    stars().RegisterQuestion();
    stars().die();
    EXPECT_EQ(StarsScoreHelper::LastScore(), 0);
    EXPECT_EQ(GameControl::lastOutroCapIndex(), 1);
    EXPECT_EQ(GameControl::lastOutroGameIndex(), 4);
    h.runFrames(2);
    EXPECT_EQ(scene(), "Outro");
}

TEST_F(OutcomeScriptsTest, GenericScriptRemembersWrongAnswersUntilReset) {
    // Before anything is registered there is no list at all, which gives false and a warning
    // instead of "unique".
    EXPECT_FALSE(generic().IsUniqueBadAnswer("cat"));
    EXPECT_TRUE(
        h.logs().contains(LogType::Warning, "Call RegisterBadAnswer or ResetBadAnswers first!"));
    EXPECT_TRUE(generic().RegisterBadAnswer("cat"));
    EXPECT_FALSE(generic().RegisterBadAnswer("cat"));
    EXPECT_TRUE(generic().RegisterBadAnswer("dog"));
    EXPECT_EQ(generic().badAnswers->size(), 2u);
    // Leaves an empty list, not a missing one, so the next lookup can answer true and "cat" counts
    // as new again.
    generic().ResetBadAnswers();
    EXPECT_TRUE(generic().IsUniqueBadAnswer("cat"));
    EXPECT_TRUE(generic().RegisterBadAnswer("cat"));
}

TEST_F(OutcomeScriptsTest, GenericScriptEndsWithTheOutroVideo) {
    // Adds a chapter and makes it the current one before the game ends.
    ActionList::currentChapterIndex(ActionList::AddCapitol({}));
    generic().die(1);
    // Asserted, because the next line reads through the last instance.
    ASSERT_TRUE(NuvUtils::MovieConfig::Exists());
    EXPECT_EQ(NuvUtils::MovieConfig::lastInstance()->targetMovie, "c1o3g.mp4");
}

}  // namespace
