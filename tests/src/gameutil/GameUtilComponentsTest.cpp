#include "src/gameutil/GameUtilComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"
#include "src/gameutil/GridRep.h"
#include "src/gameutil/SimpleCalcGenerator.h"

namespace {

using engine::GameObject;

class GameUtilComponentsTest : public ::testing::Test {
  protected:
    void SetUp() override { NuvUtils::GameUtil::RegisterGameUtilComponents(); }
    void loadScene(const std::string& body) {
        auto path = std::filesystem::path(h.contentDir()) / "scenes" / "Board.json";
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << body;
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

}  // namespace
