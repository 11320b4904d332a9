/*
 * Plays five scenes of the sample content up to the outro movie each one requests and checks which
 * movie it is. The tests read the game component's own state to learn which answer is right at the
 * moment, then touch a matching or a non-matching object. Between answers they let the harness run
 * until the game takes clicks again or a movie name has arrived in `outros`, which therefore
 * doubles as the sign that the game has ended. The seed given to play() fixes the random sequence,
 * so a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "src/games/AnimalsSortGame.h"
#include "src/games/ChooseTheRightRoom.h"
#include "src/games/ClickTheCorrectArea.h"
#include "src/games/CraftsmenGame.h"
#include "src/games/SensoryOrgansRecognitionGame.h"
#include "tests/src/games/SampleGameFixture.h"

namespace games_test {
namespace {

using namespace NuvUtils::Games;
using NuvUtils::Visual::ObjectSequence;

class SampleGames : public SampleGameFixture {};

// ---- the area game ----

TEST_F(SampleGames, TheAreaGameEndsGoodAfterEveryAreaOfTwoPictures) {
    play("cap1game1", 3);
    auto& g = game<ClickTheCorrectArea>();
    // Six good answers are expected, so the limit of 12 just stops a game that fails to request
    // its outro.
    for (int i = 0; i < 12 && outros.empty(); ++i) {
        auto& areas = g._areaDefinition._clickableTargets;
        auto& answers = g._areaDefinition._answers;
        // The position of the current answer in `_answers` is used as the position of its area in
        // `_clickableTargets`, so the two lists have to run in parallel. Both are looked up inside
        // the loop to follow a definition that changes between questions.
        size_t asked =
            std::find(answers.begin(), answers.end(), g.currentAnswer()) - answers.begin();
        touch(*areas.at(asked));
        h.runUntil([&] { return !outros.empty() || g._canClick; }, 5);
    }
    EXPECT_EQ(h.logs().count("Good!"), 6);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o1g.mp4"});
}

// ---- the craftsmen game ----

class SampleCraftsmen : public SampleGameFixture, public ::testing::WithParamInterface<bool> {};

// With true the right item is touched until the good outro comes; with false a different wrong
// item is touched on each pass until the bad one comes.
TEST_P(SampleCraftsmen, EndsGoodWithTheRightItemsAndBadWithWrongOnes) {
    bool right = GetParam();
    play("cap1game2", 5);
    auto& g = game<CraftsmenGame>();
    h.runFor(1.1f);  // the items slide in
    for (int i = 0; i < 8 && outros.empty(); ++i) {
        // `skip` counts down on items of the wanted sort alone, because the comparison before it
        // short-circuits. With wrong answers and i = 2, the first two wrong items lower it from 2
        // to 0 and the third is touched.
        int skip = right ? 0 : i;  // every wrong item once
        for (const auto& item : g._spawnedItems) {
            bool isRight = static_cast<int>(item->CurrentChildIndex()) == g.currentJob;
            if (isRight == right && skip-- == 0) {
                // The visible child of an item is itself a sequence, so the object to touch lies
                // two levels down.
                touch(*item->CurrentChild()->GetComponent<ObjectSequence>()->CurrentChild());
                break;
            }
        }
        h.runUntil([&] { return !outros.empty() || g._canClick; }, 5);
        // A right answer is followed by the same wait as the opening slide; after a wrong one the
        // loop goes straight on.
        if (right && outros.empty()) {
            h.runFor(1.1f);
        }
    }
    EXPECT_EQ(outros, std::vector<std::string>{right ? "c1o2g.mp4" : "c1o2b.mp4"});
}

INSTANTIATE_TEST_SUITE_P(RightOrWrong, SampleCraftsmen, ::testing::Bool());

// ---- farm or forest ----

TEST_F(SampleGames, FarmOrForestCostsAtMostOneLifeAQuestion) {
    play("cap1game3", 11);
    auto& g = game<AnimalsSortGame>();
    // Reads `currentKind` on each call, so the same lambda stays correct after the question
    // changes.
    auto wrongArea = [&]() -> engine::GameObject& {
        return g.currentKind == AnimalsSortGame::FARM ? *g._forest : *g._farm;
    };
    touch(wrongArea());
    touch(wrongArea());
    // Both wrong touches belong to one question, so the second must leave the count at 2.
    EXPECT_EQ(lifeCount(), 2);
    EXPECT_TRUE(playing("wrong"));
    EXPECT_TRUE(h.logs().contains("Bad!"));
    touch(g.currentKind == AnimalsSortGame::FARM ? *g._farm : *g._forest);
    EXPECT_TRUE(h.logs().contains("Good!"));
    h.runUntil([&] { return g._canClick; }, 5);
    touch(wrongArea());
    EXPECT_EQ(lifeCount(), 1);
    touch(g.currentKind == AnimalsSortGame::FARM ? *g._farm : *g._forest);
    h.runUntil([&] { return g._canClick; }, 5);
    touch(wrongArea());
    // Checked directly after the wrong touch on the third question, with no further run, so the
    // request must have been made by then.
    EXPECT_EQ(outros, std::vector<std::string>{"c1o3b.mp4"});
}

TEST_F(SampleGames, FarmOrForestSendsEveryAnimalHomeToAGoodEnd) {
    play("cap1game3", 12);
    auto& g = game<AnimalsSortGame>();
    std::vector<int> kinds;
    for (int i = 0; i < 8 && outros.empty(); ++i) {
        // Recorded before the touch, because answering can move the game on to another animal.
        kinds.push_back(g.currentKind);
        touch(g.currentKind == AnimalsSortGame::FARM ? *g._farm : *g._forest);
        h.runUntil([&] { return !outros.empty() || g._canClick; }, 5);
    }
    EXPECT_EQ(kinds.size(), 6u);
    // Three farm animals among six questions leave three for the forest.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), AnimalsSortGame::FARM), 3);
    EXPECT_EQ(h.logs().count("GOOD GAME!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o3g.mp4"});
}

// ---- the senses ----

TEST_F(SampleGames, TheSensesGameAsksFourDifferentSensesToAGoodEnd) {
    play("cap1game4", 21);
    auto& g = game<SensoryOrgansRecognitionGame>();
    std::vector<int> asked;
    for (int i = 0; i < 6 && outros.empty(); ++i) {
        asked.push_back(g._definition);
        for (const auto& answer : g._answers) {
            if (static_cast<int>(answer->CurrentChildIndex()) == g._definition) {
                touch(answer->gameObject());
                break;
            }
        }
        h.runUntil([&] { return !outros.empty() || g._canClick; }, 5);
    }
    ASSERT_EQ(asked.size(), 4u);
    std::sort(asked.begin(), asked.end());
    // std::unique drops adjacent duplicates, hence the sort before it. Getting end() back means
    // nothing was dropped; 0, 1, 1, 3 would give an iterator one short of the end.
    EXPECT_EQ(std::unique(asked.begin(), asked.end()), asked.end());
    EXPECT_EQ(h.logs().count("END GAME GOOD!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o4g.mp4"});
}

TEST_F(SampleGames, TheSensesGameGreysWrongAnswersAndEndsWithoutTheFailureSound) {
    play("cap1game4", 22);
    auto& g = game<SensoryOrgansRecognitionGame>();
    // Collected once, before the first touch; the steps below need three wrong answers to the same
    // question.
    std::vector<engine::GameObject*> wrong;
    for (const auto& answer : g._answers) {
        if (static_cast<int>(answer->CurrentChildIndex()) != g._definition) {
            wrong.push_back(&answer->gameObject());
        }
    }
    touch(*wrong[0]);
    auto* shown = wrong[0]->GetComponentsInChildren<engine::SpriteRenderer>()[0];
    EXPECT_EQ(shown->sharedMaterial(), g._grayscaleMaterial);
    // Touching the greyed answer again costs nothing: the count stays at 2 and clicks are still
    // taken.
    touch(*wrong[0]);
    EXPECT_EQ(lifeCount(), 2);
    EXPECT_TRUE(g._canClick);
    touch(*wrong[1]);
    h.runFor(0.6f);
    touch(*wrong[2]);
    EXPECT_FALSE(playing("wrong"));
    EXPECT_EQ(outros, std::vector<std::string>{"c1o4b.mp4"});
}

// ---- the rooms ----

TEST_F(SampleGames, TheRoomsTakeNoTouchUntilTheLastHasTurnedIn) {
    play("cap1game5", 31);
    auto& g = game<ChooseTheRightRoom>();
    ASSERT_EQ(g._rooms.size(), 4u);
    // The two runs bracket the moment the rooms open: still closed after 1.9 s, open after 2.1 s.
    h.runFor(1.9f);
    EXPECT_FALSE(g._canClick);
    h.runFor(0.2f);
    EXPECT_TRUE(g._canClick);
}

class SampleRooms : public SampleGameFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SampleRooms, EndGoodThroughFadesAndBadAfterThreeWrongRooms) {
    bool right = GetParam();
    play("cap1game5", 32);
    auto& g = game<ChooseTheRightRoom>();
    for (int i = 0; i < 8 && outros.empty(); ++i) {
        // The wait comes before the answer here, because the rooms take no touch when the scene
        // starts. The outro can also arrive during this wait, so it is tested again before a room
        // is chosen.
        h.runUntil([&] { return !outros.empty() || g._canClick; }, 10);
        if (!outros.empty()) {
            break;
        }
        int skip = right ? 0 : i;  // every wrong room once
        for (const auto& room : g._rooms) {
            // Entries of `_rooms` can be null, so the pointer is tested before it is used here and
            // in the condition below.
            bool isRight = room && static_cast<int>(room->CurrentChildIndex()) == g.currentCategory;
            if (room && isRight == right && skip-- == 0) {
                touch(room->gameObject());
                break;
            }
        }
        // Keeps at least 0.6 s between two answers, even where `_canClick` is still true and the
        // wait at the top has nothing to wait for.
        if (outros.empty()) {
            h.runFor(0.6f);
        }
    }
    EXPECT_EQ(outros, std::vector<std::string>{right ? "c1o5g.mp4" : "c1o5b.mp4"});
    EXPECT_EQ(h.logs().count(right ? "END GAME GOOD!" : "GAME LOST!"), 1);
}

INSTANTIATE_TEST_SUITE_P(RightOrWrong, SampleRooms, ::testing::Bool());

}  // namespace
}  // namespace games_test
