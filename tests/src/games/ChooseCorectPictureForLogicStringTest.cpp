/*
 * Plays the picture row game in its assembled scene "cap2game1" and checks the rows, the answers,
 * the lives and both endings. Tests open the scene through start(), wait in rowReady() until the
 * game takes clicks, and then touch an answer found by its picture kind. If the scene content is
 * not available, they skip instead of failing. A kind is the child index of a picture's sequence,
 * so rows and answers can be compared as plain numbers. Changes to the game's settings must be
 * made after the scene opens and before its first frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "src/games/ChooseCorectPictureForLogicString.h"
#include "tests/src/games/ProductSceneFixture.h"

namespace games_test {
namespace {

using engine::GameObject;
using NuvUtils::Games::ChooseCorectPictureForLogicString;
using NuvUtils::Visual::ObjectSequence;

class LogicStringGameTest : public ProductSceneFixture {
  protected:
    // Opens the logic game; `rowLength` 4 or 5 plays that layout only, 0 both.
    bool start(int seed = 5, int rowLength = 0) {
        if (!open("cap2game1", seed)) {
            return false;
        }
        game_ = GameObject::Find("Game")->GetComponent<ChooseCorectPictureForLogicString>();
        if (rowLength == 4) {
            // The game can use either layout, _p1 with four places or _p2 with five. Copying one
            // over the other fixes the length whichever it picks.
            game()._p2 = game()._p1;
        } else if (rowLength == 5) {
            game()._p1 = game()._p2;
        }
        // The first frame starts the game, so the layouts have to be set before it.
        h.step();
        return true;
    }
    ChooseCorectPictureForLogicString& game() { return *game_; }
    static int kindOf(const ObjectSequence& picture) {
        return static_cast<int>(picture.CurrentChildIndex());
    }
    // The row's kinds from left to right, the hidden last one included.
    std::vector<int> rowKinds() {
        std::vector<int> kinds;
        for (const auto& picture : game()._spawnedPictures) {
            // The game keeps the row from right to left, with the hidden picture at the front.
            // Inserting each kind at the beginning turns it round.
            kinds.insert(kinds.begin(), kindOf(*picture));
        }
        return kinds;
    }
    std::vector<int> answerKinds() {
        std::vector<int> kinds;
        for (const auto& picture : game()._spanwedAnswersPictures) {
            kinds.push_back(kindOf(*picture));
        }
        return kinds;
    }
    bool rowReady() {
        // Gives the row up to 15 seconds to appear and returns false if the game still takes no
        // clicks by then.
        return h.runUntil([&] { return game()._canClick; }, 15);
    }
    // The shown picture of the answer of that kind, or of any other kind (`right` false).
    GameObject& answer(bool right) {
        for (const auto& picture : game()._spanwedAnswersPictures) {
            // Comparing the match with `right` serves both cases: true finds the answer with the
            // missing kind, false the first one with another kind.
            if ((kindOf(*picture) == game().missingKind()) == right) {
                return *picture->CurrentChild();
            }
        }
        // Marks the test as failed but still returns a valid object, because a reference cannot be
        // empty. The list must hold at least one answer.
        ADD_FAILURE() << "no such answer";
        return *game()._spanwedAnswersPictures.front()->CurrentChild();
    }
    // Finds the other wrong answer of the same row. With three answers and one of them right,
    // there are exactly two wrong ones.
    GameObject& otherWrongAnswer(const GameObject& first) {
        for (const auto& picture : game()._spanwedAnswersPictures) {
            GameObject* shown = picture->CurrentChild();
            if (kindOf(*picture) != game().missingKind() && shown != &first) {
                return *shown;
            }
        }
        ADD_FAILURE() << "no second wrong answer";
        return *game()._spanwedAnswersPictures.front()->CurrentChild();
    }
    // Chooses the right answer and waits until the next row takes answers.
    bool solveRow() {
        // A right answer clears _canClick at once, so the wait that follows is for the next row
        // and cannot end on the old one.
        touch(answer(true));
        return rowReady();
    }

    ChooseCorectPictureForLogicString* game_ = nullptr;
};

TEST_F(LogicStringGameTest, RowsAlternateTwoKindsAndTheGapTakesTheNextOne) {
    struct Case {
        int length;
        int hiddenFrom;  // the row position whose kind is hidden in the gap
    };
    // With four places the row is a b a and a hidden b, the kind at position 1. With five it is a
    // b a b and a hidden a, the kind at position 0.
    for (const Case& c : {Case{4, 1}, Case{5, 0}}) {
        if (!start(5, c.length)) {
            GTEST_SKIP() << "no assembled content";
        }
        ASSERT_TRUE(rowReady());
        std::vector<int> row = rowKinds();
        ASSERT_EQ(static_cast<int>(row.size()), c.length);
        EXPECT_NE(row[0], row[1]);
        for (size_t i = 2; i < row.size(); ++i) {
            // Even positions repeat the first kind and odd positions the second.
            EXPECT_EQ(row[i], row[i % 2]) << "position " << i;
        }
        EXPECT_EQ(game().missingKind(), row[c.hiddenFrom]);
        EXPECT_FALSE(game()._spawnedPictures.front()->gameObject().activeSelf());
        // start() has made both layouts equal, so the end of _p1 is the gap for either length.
        EXPECT_EQ(game()._missingPicturePosition, game()._p1.back()->position());
        EXPECT_EQ(game()._missing->transform().localScale().x, 1.0f);
    }
}

TEST_F(LogicStringGameTest, EachRowOffersBothRowKindsAndOneOtherAndUsesFreshKinds) {
    if (!start(11)) {
        GTEST_SKIP() << "no assembled content";
    }
    std::set<int> usedKinds;
    for (int row = 0; row < game()._toAsk; ++row) {
        ASSERT_TRUE(rowReady()) << "row " << row;
        std::vector<int> kinds = rowKinds();
        std::vector<int> answers = answerKinds();
        ASSERT_EQ(answers.size(), 3u);
        std::set<int> distinct(answers.begin(), answers.end());
        EXPECT_EQ(distinct.size(), 3u);
        // Three distinct answers that include both row kinds leave exactly one that is not in the
        // row.
        EXPECT_TRUE(distinct.count(kinds[0]) && distinct.count(kinds[1]));
        // insert() reports false for a kind that is already in the set, so a row kind used in an
        // earlier row fails here. The third answer is not recorded and may come up again.
        EXPECT_TRUE(usedKinds.insert(kinds[0]).second && usedKinds.insert(kinds[1]).second)
            << "a kind came back in row " << row;
        touch(answer(true));
        h.runFrames(2);
    }
}

TEST_F(LogicStringGameTest, AWrongAnswerGreysShrinksTiltsAndStopsReacting) {
    if (!start()) {
        GTEST_SKIP() << "no assembled content";
    }
    ASSERT_TRUE(rowReady());
    GameObject& wrong = answer(false);
    touch(wrong);
    // Lets the change of size and tilt finish before the final values are checked.
    h.runFor(0.6f);
    EXPECT_EQ(h.logs().count("BAD!"), 1);
    EXPECT_EQ(lifeCount(), 2);
    EXPECT_EQ(wrong.GetComponent<engine::SpriteRenderer>()->sharedMaterial(),
              game()._grayScaleMaterial);
    EXPECT_NEAR(wrong.transform().localScale().x, 0.75f, 1e-3f);
    // Brings the angle into -180 to 180, so 350 becomes -10. The absolute value then accepts a
    // tilt to either side.
    float tilt = std::remainder(wrong.transform().eulerAngles().z, 360.0f);
    EXPECT_NEAR(std::fabs(tilt), 10.0f, 1e-2f);

    // It no longer reacts; the other answers still do.
    touch(wrong);
    h.step();
    EXPECT_EQ(h.logs().count("BAD!"), 1);
    EXPECT_EQ(lifeCount(), 2);
    touch(answer(true));
    EXPECT_EQ(h.logs().count("GOOD!"), 1);
    EXPECT_FALSE(game()._canClick);
}

TEST_F(LogicStringGameTest, TheLastLifeEndsTheGameAtOnce) {
    if (!start()) {
        GTEST_SKIP() << "no assembled content";
    }
    ASSERT_TRUE(rowReady());
    GameObject& first = answer(false);
    touch(first);
    touch(otherWrongAnswer(first));
    EXPECT_EQ(lifeCount(), 1);
    // A row has only two wrong answers, so the third mistake needs a new row.
    ASSERT_TRUE(solveRow());
    // The sound of the earlier mistakes must have ended, or the check at the end could not tell
    // whether the last one played it.
    ASSERT_FALSE(playing("wrong"));

    GameObject& last = answer(false);
    touch(last);
    EXPECT_EQ(lifeCount(), 0);
    EXPECT_TRUE(game().isDead());
    EXPECT_FALSE(game()._canClick);
    EXPECT_EQ(h.logs().count("GAME LOST!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o1b.mp4"});
    h.runFor(0.6f);
    // The losing answer keeps its material and size even after the time the usual reaction takes,
    // and no failure sound is heard.
    EXPECT_NE(last.GetComponent<engine::SpriteRenderer>()->sharedMaterial(),
              game()._grayScaleMaterial);
    EXPECT_EQ(last.transform().localScale().x, 1.0f);
    EXPECT_FALSE(playing("wrong"));
}

TEST_F(LogicStringGameTest, AfterToAskRowsTheGameIsDone) {
    if (!start(2)) {
        GTEST_SKIP() << "no assembled content";
    }
    ASSERT_TRUE(rowReady());
    // Solves all rows but the last. solveRow() waits for a following row, which never comes after
    // the final one.
    for (int row = 1; row < game()._toAsk; ++row) {
        ASSERT_TRUE(solveRow()) << "row " << row + 1 << " never came";
        EXPECT_EQ(game()._asked, row);
        EXPECT_EQ(h.logs().count("GAME DONE!"), 0);
    }
    touch(answer(true));
    // isDead() also becomes true when the game is won, so it marks the end here and not a loss.
    ASSERT_TRUE(h.runUntil([&] { return game().isDead(); }, 8));
    EXPECT_EQ(h.logs().count("GAME DONE!"), 1);
    EXPECT_EQ(h.logs().count("GOOD!"), game()._toAsk);
    EXPECT_EQ(outros, std::vector<std::string>{"c2o1g.mp4"});
    EXPECT_EQ(lifeCount(), 3);
    // No further row.
    const auto lastRow = game()._spawnedPictures;
    h.runFor(4);
    // Compares against a copy of the picture list, so any newly spawned row would show up as a
    // difference.
    EXPECT_EQ(game()._spawnedPictures, lastRow);
    EXPECT_FALSE(game()._canClick);
}

TEST_F(LogicStringGameTest, TooFewPictureKindsSendTheGameBackToTheMenu) {
    struct Case {
        int kinds;
        int toAsk;
        std::string error;
    };
    // Each row uses up two kinds, and one row needs three for its answers. Three rows therefore
    // need 6 kinds, while a single row needs 3 and not 2.
    const std::vector<Case> cases = {
        {5, 3, "The logic game needs 6 picture kinds and has 5"},
        {2, 1, "The logic game needs 3 picture kinds and has 2"},
    };
    for (const Case& c : cases) {
        if (!open("cap2game1", 1)) {
            GTEST_SKIP() << "no assembled content";
        }
        auto& g = *GameObject::Find("Game")->GetComponent<ChooseCorectPictureForLogicString>();
        // start() is not used here because it would run the first frame before the kinds are cut
        // down.
        g._pictureTemplate->children.resize(static_cast<size_t>(c.kinds));
        g._toAsk = c.toAsk;
        // Drops earlier messages so that the count covers this case alone.
        h.logs().clear();
        h.step();
        EXPECT_EQ(h.logs().count(engine::LogType::Error, c.error), 1) << c.kinds;
        h.runFrames(5);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), "Interface") << c.kinds;
    }
}

}  // namespace
}  // namespace games_test
