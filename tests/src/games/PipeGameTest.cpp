/*
 * Plays the pipe game in its assembled scene and checks how stations, lives, sounds, logs, the
 * drawn line and the final movie request react to finished and broken routes. The route tables
 * give piece positions and turns; turn() writes those angles straight into the cells, after which
 * a test either calls CheckPath() itself or clicks one piece so that the game does the checking.
 * start() has to return true before the accessors are used, since they read the pointer it fills.
 * Without assembled content the tests skip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "src/games/PipeGameMain.h"
#include "src/games/PipeGamePoint.h"
#include "src/games/PipeLevel.h"
#include "tests/src/games/ProductSceneFixture.h"

namespace games_test {
namespace {

using engine::GameObject;
using engine::Vector3;
using NuvUtils::Games::PipeElement;
using NuvUtils::Games::PipeGameMain;
using NuvUtils::Games::PipeGamePoint;
using NuvUtils::Games::PipeLevel;

// A cell of the board and its quarter turns from the shape's own orientation (a straight
// piece runs left-right, a curve joins left and top).
struct Turned {
    int row;
    int col;
    // Multiplied by 90 degrees around z. A curve at 1 joins left and bottom, at 2 right and
    // bottom, at 3 top and right. The value can be -1 when completeByTouch() steps back from 0.
    int quarters;
};
using Layout = std::vector<Turned>;

// Straight-line distance, for positions reached by animation, where exact float equality cannot be
// expected.
float distance(Vector3 a, Vector3 b) {
    Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The sample levels' routes from the good station, in route order.
const std::vector<Layout> kGoodRoutes = {
    {{0, 0, 0}, {0, 1, 0}, {0, 2, 1}, {1, 2, 3}},
    {{0, 0, 0}, {0, 1, 0}, {0, 2, 1}, {1, 2, 3}, {1, 3, 0}, {0, 3, 2}},
    {{0, 0, 1}, {1, 0, 3}, {1, 1, 1}, {2, 1, 3}, {2, 2, 0}, {1, 2, 2}, {1, 3, 0}, {1, 4, 0}},
};
// The first level's route from the wrong station to the end.
const Layout kWrongRoute = {{1, 0, 1}, {2, 0, 3}, {2, 1, 0}, {2, 2, 0}, {1, 2, 2}};

class PipeGameTest : public ProductSceneFixture {
  protected:
    // Opens the pipe game and runs its first frame.
    bool start(int seed = 3) {
        // Fails when the scene file is absent or the scene did not become the active one; game_
        // then stays null and the caller has to skip.
        if (!open("cap1game8", seed)) {
            return false;
        }
        game_ = GameObject::Find("Game")->GetComponent<PipeGameMain>();
        // The game starts and shows its first level; the level's stations start a frame later.
        h.runFrames(2);
        return true;
    }
    PipeGameMain& game() { return *game_; }
    // Looked up anew on each call, so good(), wrong() and cell() follow the game when it moves to
    // its next level. A reference kept across nextLevel() would still mean the old level.
    PipeLevel& level() { return *game()._pipeLevel; }
    PipeGamePoint& good() { return *level()._goodTarget; }
    PipeGamePoint& wrong() { return *level()._otherTargets.at(0); }
    PipeElement& cell(int row, int col) { return *level()._atachedGrid->getChild({row, col}); }
    void turn(const Layout& layout) {
        for (const Turned& t : layout) {
            // Sets the absolute angle, whatever the cell showed before. No route check is made
            // here; the caller has to trigger one.
            cell(t.row, t.col).transform().eulerAngles({0, 0, 90.0f * t.quarters});
        }
    }
    // Every cell turned so that no piece meets another where the routes need it.
    void scramble() {
        auto& grid = *level()._atachedGrid;
        for (int r = 0; r < grid.rows(); ++r) {
            for (int c = 0; c < grid.cols(); ++c) {
                // Stands a straight piece upright and makes a curve join left and bottom. A few
                // cells then already fit a route, such as {1, 0} on the wrong one, but its other
                // pieces still break it.
                cell(r, c).transform().eulerAngles({0, 0, 90});
            }
        }
    }
    // Lays the route but its last piece, then turns that piece into place with a touch.
    void completeByTouch(const Layout& layout) {
        Layout allButLast(layout.begin(), layout.end() - 1);
        turn(allButLast);
        const Turned& last = layout.back();
        // One quarter short, because a touch adds one quarter. The first level's last piece needs
        // 3, so it is set to 2 (180 degrees) and the click brings it to 270. For a last piece at 0
        // this gives -90 degrees, and the click brings it to 0.
        turn({{last.row, last.col, last.quarters - 1}});
        // A failure here leaves only this helper; the calling test runs on and has to check the
        // outcome itself.
        ASSERT_TRUE(h.clickObject(cellPath(last)));
    }
    std::string cellPath(const Turned& t) {
        // The level's own name leads the path, since the levels use the same Grid/Row/Cell names
        // below it. Only row and col count; the quarters of the argument are ignored.
        return level().gameObject().name + "/Grid/Row" + std::to_string(t.row) + "/Cell" +
               std::to_string(t.col);
    }
    int shownLook(PipeGamePoint& station) {
        return static_cast<int>(
            station.GetComponent<NuvUtils::Visual::ObjectSequence>()->CurrentChildIndex());
    }
    // Runs until the next level is on screen and takes touches.
    bool nextLevel() {
        PipeLevel* before = game()._pipeLevel.get();
        // Both conditions matter: a changed pointer shows that the level was replaced, and
        // canClick that a touch will be accepted. Returns false if this does not happen within the
        // limit of 12.
        return h.runUntil([&] { return game()._pipeLevel.get() != before && game().canClick; }, 12);
    }

    PipeGameMain* game_ = nullptr;
};

TEST_F(PipeGameTest, BrokenRoutesAreLoggedAndNeverReported) {
    if (!start()) {
        GTEST_SKIP() << "no assembled content";
    }
    struct Case {
        const char* what;
        Layout layout;
        std::string log;
        size_t routeLength;
    };
    // The three cases stop the route at different depths. The first ends before any piece is taken
    // in. In the second the curve {0, 2} at 0 leads from left to top, out of row 0, and all three
    // pieces are kept. In the third {0, 1} stands upright, so only {0, 0} is kept and named in the
    // log.
    const std::vector<Case> cases = {
        {"first piece turned away from the start",
         {{0, 0, 1}},
         "Path terminates at first  pipe",
         0},
        {"route running into the board's edge",
         {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}},
         "Path terminates wrong:Cell2 (PipeElement)",
         3},
        {"route whose next piece does not open towards it",
         {{0, 0, 0}, {0, 1, 1}},
         "Path terminates wrong:Cell0 (PipeElement)",
         1},
    };
    int reports = 0;
    // Counts any report, good or bad, because a broken route must not reach the listeners at all.
    good().OnCheck.add([&](bool, std::vector<Vector3>) { ++reports; });
    for (const Case& c : cases) {
        // Clears the previous case's pieces, which could otherwise lengthen the next route.
        scramble();
        turn(c.layout);
        h.logs().clear();
        good().CheckPath();
        EXPECT_TRUE(h.logs().contains(c.log)) << c.what;
        EXPECT_FALSE(good().pathIsComplete) << c.what;
        EXPECT_EQ(good().pipeRouteList.size(), c.routeLength) << c.what;
    }
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(level()._atachedGrid->transform().parent()->Find("Lines")->childCount(), 0);
    EXPECT_EQ(lifeCount(), 3);
}

TEST_F(PipeGameTest, AWrongStationsRouteCostsOneLifeUntilBrokenAndCompletedAnew) {
    if (!start()) {
        GTEST_SKIP() << "no assembled content";
    }
    scramble();
    turn(kWrongRoute);
    h.logs().clear();
    // Called by hand because turn() only sets angles. The completed route takes the first of the
    // three lives.
    wrong().CheckPath();
    EXPECT_TRUE(wrong().pathIsComplete);
    EXPECT_TRUE(h.logs().contains("Path terminates at end station"));
    EXPECT_EQ(lifeCount(), 2);
    EXPECT_EQ(shownLook(wrong()), 1);
    EXPECT_EQ(h.logs().count("Bad1"), 1);
    EXPECT_TRUE(playing("wrong"));

    // Turning an unrelated piece checks again: still connected, no second loss.
    ASSERT_TRUE(h.clickObject(cellPath({0, 0, 0})));
    h.step();
    EXPECT_EQ(lifeCount(), 2);

    // Broken, then completed anew by a touch: the second loss.
    turn({{2, 1, 1}});
    // This check has to see the gap, as it is what clears _badIsConnected. Without it the repaired
    // route would count as the old connection and cost nothing.
    wrong().CheckPath();
    EXPECT_FALSE(wrong()._badIsConnected);
    EXPECT_EQ(lifeCount(), 2);
    // The straight piece goes from one quarter to two, which joins left and right just as zero
    // quarters does, so the route closes again.
    ASSERT_TRUE(h.clickObject(cellPath({2, 1, 0})));
    h.step();
    EXPECT_EQ(lifeCount(), 1);
    EXPECT_EQ(h.logs().count("Bad1"), 2);

    // A break at the first piece counts as well.
    turn({{1, 0, 0}});
    wrong().CheckPath();
    EXPECT_FALSE(wrong()._badIsConnected);
    turn(kWrongRoute);
    wrong().CheckPath();
    EXPECT_EQ(lifeCount(), 0);
    EXPECT_EQ(h.logs().count("Bad1"), 3);
}

TEST_F(PipeGameTest, AGoodRouteSendsTheCharacterAlongItAndDrawsItsLine) {
    if (!start()) {
        GTEST_SKIP() << "no assembled content";
    }
    scramble();
    // Pieces {0, 0} and {0, 1} lead right, the curve {0, 2} at 1 turns the route from left to
    // bottom, and the curve {1, 2} at 3 leads it from top to right, to the end.
    const Layout& route = kGoodRoutes[0];
    turn(route);
    std::vector<std::vector<Vector3>> reported;
    good().OnCheck.add([&](bool isGood, std::vector<Vector3> positions) {
        EXPECT_TRUE(isGood);
        reported.push_back(positions);
    });
    good().CheckPath();
    ASSERT_EQ(reported.size(), 1u);

    // Start station, each piece's centre in route order, the end marker.
    std::vector<Vector3> expected = {good().startPoint->transform().position()};
    for (const Turned& t : route) {
        expected.push_back(cell(t.row, t.col).transform().position());
    }
    expected.push_back(cell(1, 2)._end->position());
    EXPECT_EQ(reported[0], expected);
    EXPECT_EQ(shownLook(good()), 2);
    EXPECT_TRUE(h.logs().contains("Good!"));
    EXPECT_TRUE(playing("correct"));
    EXPECT_FALSE(level().canClick);

    // The line grows one segment per half second.
    engine::Transform& lines = *level().transform().Find("Lines");
    // Halfway through the first half-second segment, so its moving end must lie strictly between
    // the first two points.
    h.runFor(0.25f);
    ASSERT_EQ(lines.childCount(), 1);
    auto* first = lines.GetChild(0)->gameObject().GetComponent<engine::LineRenderer>();
    EXPECT_EQ(lines.GetChild(0)->gameObject().name, "Line1");
    EXPECT_EQ(first->GetPosition(0), expected[0]);
    EXPECT_GT(first->GetPosition(1).x, expected[0].x);
    EXPECT_LT(first->GetPosition(1).x, expected[1].x);
    EXPECT_EQ(first->sortingLayerName(), "foreground2");
    // At 0.75 s the first segment is finished and the second is growing.
    h.runFor(0.5f);
    EXPECT_EQ(lines.childCount(), 2);
    EXPECT_LT(distance(first->GetPosition(1), expected[1]), 1e-4f);
    // At 2.95 s all five segments, 2.5 s in total, are drawn, while the character is still on its
    // way.
    h.runFor(2.2f);
    EXPECT_EQ(lines.childCount(), static_cast<int>(expected.size()) - 1);
    EXPECT_EQ(h.logs().count("Good!"), 2) << "the finished line is celebrated again";

    // The character walks the whole route in 5.4 s.
    engine::Transform& character = good().transform();
    EXPECT_GT(distance(character.position(), expected.back()), 0.5f);
    // 2.95 s have passed since the check, so this runs to 5.45 s, just beyond the end of the walk.
    h.runFor(5.4f - 2.95f + 0.05f);
    EXPECT_LT(distance(character.position(), expected.back()), 1e-3f);

    // A second drawing of the same name is refused.
    good()._lineDrawer->DrawLineAnimated(expected, "line");
    EXPECT_EQ(h.logs().count(engine::LogType::Error, "Line with name: line allready exists!"), 1);
}

TEST_F(PipeGameTest, SolvingEveryLevelEndsTheGameGood) {
    if (!start()) {
        GTEST_SKIP() << "no assembled content";
    }
    std::vector<std::string> levels;
    for (size_t i = 0; i < kGoodRoutes.size(); ++i) {
        levels.push_back(level().gameObject().name);
        EXPECT_EQ(game()._currentLevelIndex, static_cast<int>(i));
        // No scramble is needed: the helper itself sets the last piece one quarter off, which
        // keeps the route open until the click.
        completeByTouch(kGoodRoutes[i]);
        h.step();
        // Has to be read before nextLevel(), after which good() means the station of the following
        // level.
        ASSERT_TRUE(good().pathIsComplete) << "level " << i + 1;
        if (i + 1 < kGoodRoutes.size()) {
            ASSERT_TRUE(nextLevel()) << "level " << i + 2 << " never came";
        }
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"Level1", "Level2", "Level3"}));
    ASSERT_TRUE(h.runUntil([&] { return game().isDead(); }, 8));
    EXPECT_EQ(h.logs().count("END GAME GOOD!"), 1);
    EXPECT_EQ(outros, std::vector<std::string>{"c1o8g.mp4"});
    EXPECT_EQ(lifeCount(), 3);
    EXPECT_EQ(level().gameObject().name, "Level3") << "no level after the last";
}

TEST_F(PipeGameTest, TheLastLifeEndsTheGameBadAfterTheWrongRouteReaction) {
    if (!start()) {
        GTEST_SKIP() << "no assembled content";
    }
    scramble();
    turn(kWrongRoute);
    for (int loss = 0; loss < 3; ++loss) {
        // Broken at one piece, then closed again by a touch.
        turn({{2, 1, 1}});
        // Records the gap so that the click below counts as a new connection; the lives then go 2,
        // 1, 0.
        wrong().CheckPath();
        ASSERT_TRUE(h.clickObject(cellPath({2, 1, 0})));
        h.step();
        EXPECT_EQ(lifeCount(), 2 - loss);
    }
    EXPECT_EQ(lifeCount(), 0);
    EXPECT_TRUE(game().isDead());
    EXPECT_EQ(outros, std::vector<std::string>{"c1o8b.mp4"});
    EXPECT_EQ(h.logs().count("Bad1"), 3);
    // The station's look and sound must still be there although the game is already over.
    EXPECT_EQ(shownLook(wrong()), 1);
    EXPECT_TRUE(playing("wrong"));
    EXPECT_FALSE(level().canClick);
    EXPECT_FALSE(game().canClick);
}

TEST_F(PipeGameTest, ACellShowsTheShapeOfItsTypeFromTheNextFrameOn) {
    if (!start()) {
        GTEST_SKIP() << "no assembled content";
    }
    PipeElement& straight = cell(0, 0);
    ASSERT_EQ(straight._elementType, NuvUtils::Games::PipeElementType::STRAIT);
    EXPECT_EQ(straight.activePipe->gameObject().name, "Strait");
    // Changed directly, without any call to the cell. The cell finds out on its next frame by
    // comparing with _oldElementType, then swaps the active shape.
    straight._elementType = NuvUtils::Games::PipeElementType::CURVE;
    h.step();
    EXPECT_EQ(straight._oldElementType, NuvUtils::Games::PipeElementType::CURVE);
    EXPECT_EQ(straight.activePipe->gameObject().name, "Curve");
    EXPECT_TRUE(straight.activePipe->gameObject().activeSelf());
    EXPECT_FALSE(straight.transform().Find("Strait")->gameObject().activeSelf());
    EXPECT_EQ(straight.activePipe->parentElement(), &straight);
}

TEST_F(PipeGameTest, LevelsThatDoNotFitSendTheGameBackToTheMenu) {
    struct Case {
        const char* what;
        std::function<void(PipeGameMain&)> spoil;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"a row short of a cell",
         [](PipeGameMain& g) {
             // Removed at once, so that the row is already short when the game starts in the next
             // step.
             engine::DestroyImmediate(
                 &g._pipeLevels[1]->transform().Find("Grid/Row1/Cell0")->gameObject());
         },
         "Pipe level 2: grid row 1 holds 3 cells instead of 4"},
        {"a first piece outside the grid",
         [](PipeGameMain& g) {
             // A valid piece, but one that belongs to the first level's grid. The messages count
             // levels from 1, so index 2 is reported as level 3, while grid rows keep counting
             // from 0.
             g._pipeLevels[2]->_goodTarget->firstPipe = g._pipeLevels[0]->_goodTarget->firstPipe;
         },
         "Pipe level 3: its first piece lies outside its grid"},
        {"a station without its start",
         [](PipeGameMain& g) { g._pipeLevels[0]->_goodTarget->startPoint = nullptr; },
         "Pipe level 1: its station needs a first piece, a start and an end"},
        {"no levels", [](PipeGameMain& g) { g._pipeLevels.clear(); },
         "The pipe game has no levels"},
    };
    for (const Case& c : cases) {
        // Reloads the scene for each case, so the damage of one does not carry over. No frame has
        // run yet, which lets spoil() act before the game starts and examines its levels.
        if (!open("cap1game8", 1)) {
            GTEST_SKIP() << "no assembled content";
        }
        auto& g = *GameObject::Find("Game")->GetComponent<PipeGameMain>();
        c.spoil(g);
        h.logs().clear();
        h.step();
        EXPECT_EQ(h.logs().count(engine::LogType::Error, c.error), 1) << c.what;
        // Leaves time for the change to the menu scene, which the fixture registers as an empty
        // one.
        h.runFrames(5);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), "Interface") << c.what;
    }
}

}  // namespace
}  // namespace games_test
