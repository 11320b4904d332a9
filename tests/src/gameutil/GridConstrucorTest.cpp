/*
 * Tests the builder that fills an object with rows of cells cloned from a template, adds a GridRep
 * describing them and then removes itself. The fixture attaches the builder to an empty board;
 * tests set rows, cols and CellTemplate in code and step frames until the build happens. They
 * cover the finished layout, the wait while a setting is missing, and a template that lacks the
 * collider that sets the spacing.
 */
#include "src/gameutil/GridConstrucor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"
#include "src/gameutil/GridRep.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using NuvUtils::GameUtil::GridConstrucor;
using NuvUtils::GameUtil::GridPoint;
using NuvUtils::GameUtil::GridRep;

// Builds the template object by hand and moves its ownership into the prefab. With a collider, its
// size of 1.5 x 1 becomes the distance between cells.
std::shared_ptr<engine::Prefab> cellTemplate(bool withCollider) {
    auto root = std::make_unique<GameObject>("Cell");
    if (withCollider) {
        root->AddComponent<engine::BoxCollider2D>().size({1.5f, 1});
    }
    return std::make_shared<engine::Prefab>(std::move(root), "Cell.json");
}

class GridConstrucorTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    GameObject& board = GameObject::Create("Board");
    GridConstrucor& builder = board.AddComponent<GridConstrucor>();
};

TEST_F(GridConstrucorTest, BuildsNamedRowsAndCellsThenBecomesAGrid) {
    builder.rows = 2;
    builder.cols = 3;
    builder.CellTemplate = cellTemplate(true);
    h.step();

    ASSERT_EQ(board.transform().childCount(), 2);
    engine::Transform* row1 = board.transform().GetChild(1);
    EXPECT_EQ(row1->gameObject().name, "row1");
    // Rows go downwards by the collider height: row 1 lies at y = -1 * 1 = -1.
    EXPECT_EQ(row1->localPosition(), Vector3(0, -1, 0));
    ASSERT_EQ(row1->childCount(), 3);
    engine::Transform* last = row1->GetChild(2);
    EXPECT_EQ(last->gameObject().name, "cell_1_2");
    // Cells are placed relative to their row, so column 2 is at x = 2 * 1.5 = 3 and y stays 0.
    EXPECT_EQ(last->localPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(board.transform().GetChild(0)->GetChild(0)->gameObject().name, "cell_0_0");
    EXPECT_NE(last->gameObject().GetComponent<engine::BoxCollider2D>(), nullptr);

    EXPECT_EQ(board.GetComponent<GridConstrucor>(), nullptr);
    GridRep* grid = board.GetComponent<GridRep>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rows(), 2);
    EXPECT_EQ(grid->cols(), 3);
    EXPECT_EQ(grid->getChild(GridPoint(1, 2)), &last->gameObject());

    // Built once: later frames add nothing.
    h.runFrames(3);
    EXPECT_EQ(board.transform().childCount(), 2);
    EXPECT_EQ(board.GetComponents<GridRep>().size(), 1u);
}

TEST_F(GridConstrucorTest, WaitsUntilSizeAndTemplateAreSet) {
    builder.rows = 2;
    h.runFrames(2);
    // With cols still unset the builder stays attached and builds nothing, however many frames
    // pass; once the last value is there, the next frame builds.
    builder.CellTemplate = cellTemplate(true);
    h.runFrames(2);
    EXPECT_EQ(board.transform().childCount(), 0);
    EXPECT_NE(board.GetComponent<GridConstrucor>(), nullptr);
    builder.cols = 1;
    h.step();
    EXPECT_EQ(board.transform().childCount(), 2);
}

TEST_F(GridConstrucorTest, TemplateWithoutColliderIsReportedOnce) {
    builder.rows = 1;
    builder.cols = 1;
    builder.CellTemplate = cellTemplate(false);
    // Three frames are run to show that the error is not logged again in each one.
    h.runFrames(3);
    EXPECT_EQ(h.logs().messages(engine::LogType::Error).size(), 1u);
    EXPECT_EQ(board.transform().childCount(), 0);
    EXPECT_EQ(board.GetComponent<GridRep>(), nullptr);
}

}  // namespace
