#include "src/gameutil/GameUtilComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Module.h"
#include "engine/scene/Module.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"
#include "src/gameutil/GridRep.h"
#include "src/gameutil/SimpleCalcGenerator.h"

namespace {

using engine::GameObject;

class GameUtilComponentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::scene::registerModule();
        engine::physics::registerModule();
        NuvUtils::GameUtil::RegisterGameUtilComponents();
    }
    void write(const std::string& relative, const std::string& body) {
        auto path = std::filesystem::path(h.contentDir()) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << body;
    }
    void loadScene(const std::string& body) {
        write("scenes/Board.json", body);
        engine::SceneFile::registerFolder(h.contentDir() + "/scenes");
        h.loadScene("Board");
        ASSERT_EQ(engine::SceneManager::activeSceneName(), "Board");
    }
    engine::testing::Harness h;
};

TEST_F(GameUtilComponentsTest, GridRowsAndExerciseRangesComeFromTheSceneFile) {
    loadScene(R"({"objects": [
      {"name": "A"}, {"name": "B"},
      {"name": "Grid", "components": [{"type": "GridRep", "grid": [
          {"elements": [{"ref": "A"}, {"ref": "B"}]},
          {"elements": [{"ref": "B"}, {"ref": "A"}]}]}]},
      {"name": "Calc", "components": [{"type": "SimpleCalcGenerator", "useSubstraction": true,
          "canHaveTrecere": false,
          "firstTermRange": {"nrMin": 10, "nrMax": 20, "_name": "first"},
          "secondTermRange": {"nrMin": 1, "nrMax": 5},
          "resultRange": {"nrMin": 0, "nrMax": 30}}]}
    ]})");
    auto* grid = GameObject::Find("Grid")->GetComponent<NuvUtils::GameUtil::GridRep>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rows(), 2);
    EXPECT_EQ(grid->getChild({0, 1}), GameObject::Find("B"));
    EXPECT_EQ(grid->getChild({1, 1}), GameObject::Find("A"));
    EXPECT_EQ(grid->cellRandom->Max(), 2);

    auto* calc = GameObject::Find("Calc")->GetComponent<NuvUtils::MathUtil::SimpleCalcGenerator>();
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->useSubstraction);
    EXPECT_FALSE(calc->canHaveTrecere);
    EXPECT_EQ(calc->firstTermRange.ToString(), "[10-20]");
    EXPECT_EQ(calc->firstTermRange.name(), "first");
    EXPECT_EQ(calc->secondTermRange.name(), "unnamed");
    calc->Configure();
    auto exercise = calc->GenerateCalc(false);
    ASSERT_TRUE(exercise.has_value());
    EXPECT_GE(exercise->FirstTerm(), 10);
}

TEST_F(GameUtilComponentsTest, BuilderMakesTheBoardFromAPrefabCell) {
    write("resources/prefabs/Cell.json",
          R"({"name": "Cell", "components": [{"type": "BoxCollider2D", "size": [2, 0.5]}]})");
    loadScene(R"({"objects": [{"name": "Board", "components": [
        {"type": "GridConstrucor", "rows": 3, "cols": 2,
         "CellTemplate": {"prefab": "prefabs/Cell"}}]}]})");
    h.step();
    GameObject* board = GameObject::Find("Board");
    auto* grid = board->GetComponent<NuvUtils::GameUtil::GridRep>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->cols(), 2);
    GameObject* cell = grid->getChild({2, 1});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->name, "cell_2_1");
    EXPECT_EQ(cell->transform().position(), engine::Vector3(2, -1, 0));
}

}  // namespace
