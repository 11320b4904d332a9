/*
 * Exercises the grid component against small boards built from engine objects, where the children
 * of the board are rows and their children are cells. Most tests build that hierarchy first and
 * add the component afterwards, because the rows are read from whatever is there when the
 * component wakes. One test fills the rows by hand on an inactive object instead. In a GridPoint x
 * is the row and y the column, and (-1,-1) stands for "not found".
 */
#include "src/gameutil/GridRep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;
using NuvUtils::GameUtil::GridPoint;
using NuvUtils::GameUtil::GridRep;
using NuvUtils::GameUtil::GridRepGenereic;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Builds rows x cols cell objects named cell_<row>_<cell> under a new grid object.
GameObject& buildBoard(int rows, int cols, const std::string& name = "Grid") {
    GameObject& board = GameObject::Create(name);
    for (int r = 0; r < rows; ++r) {
        GameObject& row = GameObject::Create("row" + std::to_string(r), &board.transform());
        for (int c = 0; c < cols; ++c) {
            GameObject::Create("cell_" + std::to_string(r) + "_" + std::to_string(c),
                               &row.transform());
        }
    }
    return board;
}

// A null cell becomes "none", so a missing neighbour can be compared as text without dereferencing
// it.
std::string nameOf(const GameObject* go) {
    return go ? go->name : "none";
}

class GridRepTest : public ::testing::Test {
  protected:
    // Members are initialised in declaration order, and this order matters: the harness has to
    // exist before objects are created, and the board needs its cells before the grid component is
    // added. On teardown the harness goes last.
    engine::testing::Harness h;
    GameObject& board = buildBoard(3, 4);
    GridRep& grid = board.AddComponent<GridRep>();
};

TEST_F(GridRepTest, ReadsRowsAndCellsFromTheHierarchy) {
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.Length(), 3);
    EXPECT_EQ(grid.cols(), 4);
    EXPECT_EQ(nameOf(grid.getChild({0, 0})), "cell_0_0");
    EXPECT_EQ(nameOf(grid.getChild({2, 3})), "cell_2_3");
    // Indexing goes row first, then cell, and yields a reference wrapper, hence the get().
    EXPECT_EQ(nameOf(grid[1][2].get()), "cell_1_2");

    std::vector<std::string> order;
    for (GameObject* cell : grid.GetEnumerator()) {
        order.push_back(nameOf(cell));
    }
    // Asserted rather than expected, because the lines below index up to 11. Enumeration goes row
    // by row with 4 cells each, so index 4 is row 1, cell 0 and index 11 is 2 * 4 + 3, the last
    // cell.
    ASSERT_EQ(order.size(), 12u);
    EXPECT_EQ(order[0], "cell_0_0");
    EXPECT_EQ(order[4], "cell_1_0");
    EXPECT_EQ(order[11], "cell_2_3");
}

TEST_F(GridRepTest, PositionsOutsideTheGridGiveNone) {
    // These lie before the first cell, one past the last row, one past the last column, and in a
    // valid column of a negative row.
    for (GridPoint p : {GridPoint(-1, -1), GridPoint(3, 0), GridPoint(0, 4), GridPoint(-1, 2)}) {
        EXPECT_EQ(grid.getChild(p), nullptr) << p.ToString();
        EXPECT_FALSE(grid.Exists(p)) << p.ToString();
    }
    EXPECT_TRUE(grid.Exists(GridPoint(2, 3)));
    std::vector<std::string> names;
    // The result keeps one entry per requested position, null for (5,5), so callers can match
    // results to requests by index.
    for (GameObject* c : grid.getChildren({{0, 1}, {5, 5}, {2, 0}})) {
        names.push_back(nameOf(c));
    }
    EXPECT_THAT(names, ElementsAre("cell_0_1", "none", "cell_2_0"));
    // Row indexing is strict, unlike getChild: row 3 of 3 throws instead of giving null.
    EXPECT_THROW(grid[3], std::out_of_range);
}

TEST_F(GridRepTest, FindsThePositionOfACell) {
    GameObject* cell = grid.getChild({1, 3});
    EXPECT_EQ(grid.getPositionOfDirectChild(cell), GridPoint(1, 3));
    EXPECT_TRUE(grid.Exists(cell));

    GameObject& stranger = GameObject::Create("stranger");
    EXPECT_EQ(grid.getPositionOfDirectChild(&stranger), GridPoint(-1, -1));
    EXPECT_FALSE(grid.Exists(&stranger));
    // A row object is not a cell either.
    EXPECT_EQ(grid.getPositionOfDirectChild(&board.transform().GetChild(0)->gameObject()),
              GridPoint(-1, -1));
}

// The order is above, below, left, right. With diagonals, the left and right diagonal follow
// directly after the cell above or below that they flank. Positions outside the board are dropped
// without disturbing the order of the rest: (0,0) with diagonals leaves below, below-right and
// right, that is (1,0), (1,1), (0,1).
TEST_F(GridRepTest, NeighboursInTheirFixedOrder) {
    struct Case {
        GridPoint at;
        bool diagonal;
        std::vector<GridPoint> expected;
    };
    const Case cases[] = {
        {{0, 0}, false, {{1, 0}, {0, 1}}},
        {{1, 1}, false, {{0, 1}, {2, 1}, {1, 0}, {1, 2}}},
        {{1, 1}, true, {{0, 1}, {0, 0}, {0, 2}, {2, 1}, {2, 0}, {2, 2}, {1, 0}, {1, 2}}},
        {{0, 0}, true, {{1, 0}, {1, 1}, {0, 1}}},
        {{2, 3}, true, {{1, 3}, {1, 2}, {2, 2}}},
        {{2, 3}, false, {{1, 3}, {2, 2}}},
    };
    for (const auto& c : cases) {
        // ElementsAreArray compares the sequence too, so a changed order fails even when the set
        // of neighbours is right.
        EXPECT_THAT(grid.getNeighbors(c.at, c.diagonal), ElementsAreArray(c.expected))
            << c.at.ToString() << (c.diagonal ? " with diagonals" : "");
    }
    EXPECT_TRUE(grid.isNeighbor({1, 1}, {1, 2}));
    EXPECT_FALSE(grid.isNeighbor({1, 1}, {2, 2}));
    // (0,4) would be adjacent by arithmetic, but a board of 4 columns ends at column 3.
    EXPECT_FALSE(grid.isNeighbor({0, 3}, {0, 4}));
}

TEST_F(GridRepTest, EdgeTestsAndNeighbourLookUps) {
    EXPECT_FALSE(grid.hasAbove(GridPoint(0, 1)));
    EXPECT_TRUE(grid.hasBelow(GridPoint(1, 1)));
    EXPECT_FALSE(grid.hasBelow(GridPoint(2, 1)));
    EXPECT_FALSE(grid.hasToLeft(GridPoint(1, 0)));
    EXPECT_FALSE(grid.hasToRight(GridPoint(1, 3)));
    // The position getters only do arithmetic and do not clip, so the result may lie outside the
    // grid. The object getters below turn the same case into null.
    EXPECT_EQ(grid.getPositionAbove(GridPoint(0, 0)), GridPoint(-1, 0));
    EXPECT_EQ(grid.getPositionToRight(GridPoint(0, 3)), GridPoint(0, 4));

    EXPECT_EQ(nameOf(grid.getAbove(GridPoint(1, 2))), "cell_0_2");
    EXPECT_EQ(nameOf(grid.getAbove(GridPoint(0, 2))), "none");
    EXPECT_EQ(nameOf(grid.getBelow(GridPoint(1, 2))), "cell_2_2");
    EXPECT_EQ(nameOf(grid.getBelow(GridPoint(2, 2))), "none");
    EXPECT_EQ(nameOf(grid.getToLeft(GridPoint(1, 0))), "none");
    EXPECT_EQ(nameOf(grid.getToLeft(GridPoint(1, 1))), "cell_1_0");
    EXPECT_EQ(nameOf(grid.getToRight(GridPoint(1, 3))), "none");

    // The overloads taking a cell object first have to find its position, here (2,0) in the bottom
    // left corner, and must then agree with the position overloads.
    GameObject* corner = grid.getChild({2, 0});
    EXPECT_TRUE(grid.hasAbove(corner));
    EXPECT_FALSE(grid.hasBelow(corner));
    EXPECT_FALSE(grid.hasToLeft(corner));
    EXPECT_TRUE(grid.hasToRight(corner));
    EXPECT_EQ(nameOf(grid.getAbove(corner)), "cell_1_0");
    EXPECT_EQ(nameOf(grid.getBelow(corner)), "none");
    EXPECT_EQ(nameOf(grid.getToLeft(corner)), "none");
    EXPECT_EQ(nameOf(grid.getToRight(corner)), "cell_2_1");
    EXPECT_EQ(grid.getPositionBelow(corner), GridPoint(3, 0));
}

TEST_F(GridRepTest, CellLookUpsRefuseObjectsOutsideTheGrid) {
    GameObject& stranger = GameObject::Create("stranger");
    // Wrapping each call in a function lets one loop demand the same exception type and text from
    // all eight overloads. A position outside the grid gives false or null, while an unknown
    // object is an error.
    const std::vector<std::function<void()>> calls = {
        [&] { grid.hasAbove(&stranger); },  [&] { grid.hasBelow(&stranger); },
        [&] { grid.hasToLeft(&stranger); }, [&] { grid.hasToRight(&stranger); },
        [&] { grid.getAbove(&stranger); },  [&] { grid.getBelow(&stranger); },
        [&] { grid.getToLeft(&stranger); }, [&] { grid.getToRight(&stranger); },
    };
    for (const auto& call : calls) {
        try {
            call();
            FAIL() << "a stranger is not a cell";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Not a child!");
        }
    }
}

// On a 2 x 2 board a point that differs from the last one in both coordinates has just one choice,
// such as (1,0) after (0,1). Repeating either coordinate even once in 50 draws would fail.
TEST(GridRepRandom, SuccessivePointsDifferInBothCoordinates) {
    engine::testing::Harness h;
    GridRep& grid = buildBoard(2, 2).AddComponent<GridRep>();
    GridPoint previous = grid.getRandomPoint();
    for (int i = 0; i < 50; ++i) {
        GridPoint next = grid.getRandomPoint();
        EXPECT_TRUE(grid.Exists(next));
        EXPECT_NE(next.x, previous.x);
        EXPECT_NE(next.y, previous.y);
        previous = next;
    }
}

// A cell type carried by the cell objects.
class Tile : public engine::Component {
  public:
    // Set to row * 10 + column below, so a value such as 11 tells which cell a tile came from.
    int value = 0;
};

using TileRow = NuvUtils::Common::MultiDimensionalArray<engine::Ref<Tile>>;
using TileGrid = GridRepGenereic<Tile, TileRow>;

TEST(GridRepComponentCells, CellsAreTheComponentsOfTheCellObjects) {
    engine::testing::Harness h;
    GameObject& board = buildBoard(2, 3, "Tiles");
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (r == 1 && c == 2) {
                continue;  // this cell object carries no tile
            }
            auto* cell = board.transform().GetChild(r)->GetChild(c);
            cell->gameObject().AddComponent<Tile>().value = r * 10 + c;
        }
    }
    // Added only after the tiles are on the cells, so that they are there to be found when the
    // grid reads the hierarchy.
    TileGrid& grid = board.AddComponent<TileGrid>();
    ASSERT_NE(grid.getChild({1, 1}), nullptr);
    EXPECT_EQ(grid.getChild({1, 1})->value, 11);
    // The cell object at (1,2) exists but has no Tile, so the grid holds null there.
    EXPECT_EQ(grid.getChild({1, 2}), nullptr);
    Tile* tile = grid.getChild({0, 2});
    EXPECT_EQ(grid.getPositionOfDirectChild(tile), GridPoint(0, 2));
    // Left of (0,2) is (0,1), whose value is 0 * 10 + 1.
    EXPECT_EQ(grid.getToLeft(tile)->value, 1);
}

TEST(GridRepFromScene, RowsGivenBeforeWakingAreKept) {
    engine::testing::Harness h;
    GameObject& holder = GameObject::Create("Holder");
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    // An inactive object does not wake its components, which leaves time to fill in the rows
    // before the grid looks at them. The holder has no children, so the cells found later can only
    // come from these rows.
    holder.SetActive(false);
    GridRep& grid = holder.AddComponent<GridRep>();
    NuvUtils::GameUtil::MultiDimensionalObjectArray row(2);
    row[0] = &a;
    row[1] = &b;
    grid.grid.push_back(row);
    grid.grid.push_back(row);
    holder.SetActive(true);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.getChild({1, 1}), &b);
    // The random sources are set up on waking and sized from the given rows: 2 rows of 2 cells.
    ASSERT_TRUE(grid.rowRandom.has_value());
    EXPECT_EQ(grid.rowRandom->Max(), 2);
    EXPECT_EQ(grid.cellRandom->Max(), 2);
}

TEST(GridRepFromScene, ShortRowIsReportedAndLeftWithEmptyCells) {
    engine::testing::Harness h;
    GameObject& board = buildBoard(2, 3);
    // Removed immediately, not at the end of the frame, so that row 1 is already one cell short
    // when the grid is added. The gap costs one error message and reads as null, while the other
    // cells of the row keep their places.
    engine::DestroyImmediate(&board.transform().GetChild(1)->GetChild(2)->gameObject());
    GridRep& grid = board.AddComponent<GridRep>();
    EXPECT_EQ(h.logs().messages(engine::LogType::Error).size(), 1u);
    EXPECT_EQ(grid.getChild({1, 2}), nullptr);
    EXPECT_EQ(nameOf(grid.getChild({1, 1})), "cell_1_1");
}

}  // namespace
