/*
 * Checks that components can be set up from scene and prefab JSON and then work as configured.
 * Each test writes its files into the harness's content folder, loads them as the scene "Board",
 * finds objects by name and inspects or drives their components. The scenes cover nested lists,
 * ranges, optional values, references to other objects, and a prefab used as a grid cell. The
 * largest one joins a number pad, a rocket and a key-driven mover, and feeds them clicks, held
 * pointers and keys. Modules are registered before each scene loads, as the JSON refers to
 * components by type name.
 */
#include "src/gameutil/GameUtilComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"
#include "src/Modules.h"
#include "src/gameutil/ArrowKeyMover.h"
#include "src/gameutil/GridRep.h"
#include "src/gameutil/MathNumberTyper.h"
#include "src/gameutil/RocketChar.h"
#include "src/gameutil/SimpleCalcGenerator.h"

namespace {

using engine::GameObject;

class GameUtilComponentsTest : public ::testing::Test {
  protected:
    // Runs before each test body, after the harness member has been built.
    void SetUp() override { NuvUtils::registerModules(); }
    void write(const std::string& relative, const std::string& body) {
        auto path = std::filesystem::path(h.contentDir()) / relative;
        // An ofstream does not create missing folders, so they are made first.
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything loads it.
        std::ofstream(path) << body;
    }
    // The scene file is written before its folder is registered and loaded. The assertion makes a
    // wrong or failed load visible at once, but on failure it leaves just this helper; a caller
    // that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
    void loadScene(const std::string& body) {
        write("scenes/Board.json", body);
        engine::SceneFile::registerFolder(h.contentDir() + "/scenes");
        h.loadScene("Board");
        ASSERT_EQ(engine::SceneManager::activeSceneName(), "Board");
    }
    engine::testing::Harness h;
};

TEST_F(GameUtilComponentsTest, GridRowsAndExerciseRangesComeFromTheSceneFile) {
    // The second row lists the same objects in reverse, so a mix-up of rows or columns would show:
    // {0, 1} is B while {1, 1} is A.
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
    // The second range has no "_name" in the JSON and so reports the fallback name.
    EXPECT_EQ(calc->secondTermRange.name(), "unnamed");
    // Configure takes in the ranges read from the file and comes before the first GenerateCalc,
    // whose result is optional and is checked before use.
    calc->Configure();
    auto exercise = calc->GenerateCalc(false);
    ASSERT_TRUE(exercise.has_value());
    EXPECT_GE(exercise->FirstTerm(), 10);
}

TEST_F(GameUtilComponentsTest, TrecereColumnsComeFromTheSceneFile) {
    ASSERT_NO_FATAL_FAILURE(loadScene(R"({"objects": [
      {"name": "Columns", "components": [{"type": "SimpleCalcGenerator", "useSubstraction": true,
          "mustHaveTrecere": true, "specialTrecereCheck": true,
          "specialTrecereCheckParams": [false, false, true],
          "firstTermRange": {"nrMin": 10, "nrMax": 99},
          "secondTermRange": {"nrMin": 1, "nrMax": 9},
          "resultRange": {"nrMin": 0, "nrMax": 100}}]},
      {"name": "None", "components": [{"type": "SimpleCalcGenerator",
          "specialTrecereCheckParams": null}]}
    ]})"));
    using NuvUtils::MathUtil::SimpleCalcGenerator;
    auto* calc = GameObject::Find("Columns")->GetComponent<SimpleCalcGenerator>();
    ASSERT_NE(calc, nullptr);
    ASSERT_TRUE(calc->specialTrecereCheckParams.has_value());
    // The JSON array becomes a vector in the same order, with true in the last place. The loop
    // below checks the matching last entry of each exercise.
    EXPECT_EQ(*calc->specialTrecereCheckParams, (std::vector<bool>{false, false, true}));
    calc->Configure();
    ASSERT_TRUE(calc->configured);
    // Repeated because a single exercise might meet the column condition by chance.
    for (int i = 0; i < 20; ++i) {
        auto exercise = calc->GenerateCalc(false);
        ASSERT_TRUE(exercise.has_value());
        std::vector<bool> spots;
        ASSERT_TRUE(exercise->HasTrecere(spots)) << exercise->ToString();
        EXPECT_TRUE(spots.back()) << exercise->ToString();
    }
    // A JSON null leaves the optional without a value, which is not the same as an empty list.
    EXPECT_FALSE(GameObject::Find("None")
                     ->GetComponent<SimpleCalcGenerator>()
                     ->specialTrecereCheckParams.has_value());
}

TEST_F(GameUtilComponentsTest, BuilderMakesTheBoardFromAPrefabCell) {
    // The prefab is written before the scene that refers to it. The reference "prefabs/Cell" is
    // the path below the resources folder, without the extension.
    write("resources/prefabs/Cell.json",
          R"({"name": "Cell", "components": [{"type": "BoxCollider2D", "size": [2, 0.5]}]})");
    loadScene(R"({"objects": [{"name": "Board", "components": [
        {"type": "GridConstrucor", "rows": 3, "cols": 2,
         "CellTemplate": {"prefab": "prefabs/Cell"}}]}]})");
    // The grid is built during a frame, so the board has to be stepped once before it is
    // inspected.
    h.step();
    GameObject* board = GameObject::Find("Board");
    // The scene lists no GridRep on the board; the builder adds it.
    auto* grid = board->GetComponent<NuvUtils::GameUtil::GridRep>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->cols(), 2);
    GameObject* cell = grid->getChild({2, 1});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->name, "cell_2_1");
    // Cells are spaced by the collider size of 2 x 0.5: column 1 lies at x = 1 * 2 = 2 and row 2
    // at y = -2 * 0.5 = -1.
    EXPECT_EQ(cell->transform().position(), engine::Vector3(2, -1, 0));
}

// A digit display with looks 0-9 and the empty look 10, showing it.
std::string digitDisplayJson(const std::string& name, float x) {
    std::string looks;
    std::string refs;
    // Builds eleven children, L0 to L10, and a matching list of references. The comma is put
    // before each entry except the first, as JSON allows none at the end.
    for (int look = 0; look <= 10; ++look) {
        const std::string child = "L" + std::to_string(look);
        looks += (look ? ", " : "") + std::string(R"({"name": ")") + child + R"("})";
        // The reference carries the parent's name, as in "D1/L0", because every display has
        // children with the same names.
        refs += (look ? ", " : "") + std::string(R"({"ref": ")") + name + "/" + child + R"("})";
    }
    return R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) +
           R"(, 3, 0]}, "children": [)" + looks +
           R"(], "components": [{"type": "ObjectSequence", "_currentChild": 10, "children": [)" +
           refs + "]}]}";
}

// A 1 x 1 collider object at (x, y), optionally switched off.
std::string keyJson(const std::string& name, float x, float y, bool active = true) {
    // Numbers are written by std::to_string with six decimals, so -4.5 becomes -4.500000, which
    // JSON accepts.
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "transform": {"position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(, 0]}, "components": [{"type": "BoxCollider2D", "size": [1, 1]}]})";
}

TEST_F(GameUtilComponentsTest, NumberEntryAndCharactersComeFromTheSceneFile) {
    std::string keys;
    std::string keyRefs;
    // Makes keys K0 to K3 in a row at x = -4.5, -3, -1.5 and 0. Their order in keyRefs gives each
    // key its digit, so the list has to run from 0 upwards.
    for (int digit = 0; digit < 4; ++digit) {
        const std::string name = "K" + std::to_string(digit);
        keys += keyJson(name, -4.5f + 1.5f * static_cast<float>(digit), 0) + ", ";
        keyRefs += (digit ? ", " : "") + std::string(R"({"ref": ")") + name + R"("})";
    }
    loadScene(R"({"objects": [
      {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Camera"}]},
      )" + keys +
              keyJson("Del", 3, 0) + ", " + digitDisplayJson("D0", -1) + ", " +
              digitDisplayJson("D1", 1) + R"(,
      {"name": "C0", "components": [{"type": "SpriteRenderer"}, {"type": "Blinker"}]},
      {"name": "C1", "components": [{"type": "SpriteRenderer"}, {"type": "Blinker"}]},
      {"name": "Pad", "components": [{"type": "MathKeyboard", "numberKeys": [)" +
              keyRefs + R"(], "DeleteKey": {"ref": "Del"}}]},
      {"name": "Answer", "components": [{"type": "MathNumberTyper", "keyboard": {"ref": "Pad"},
          "useBlinkers": true, "carretBlinkers": [{"ref": "C0"}, {"ref": "C1"}],
          "digits": [{"ref": "D0"}, {"ref": "D1"}]}]},
      )" + keyJson("RocketLeft", -4, -4, false) +
              ", " + keyJson("RocketRight", 4, -4, false) +
              R"(,
      {"name": "Rocket", "transform": {"position": [0, -2, 0]}, "components": [
          {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [1, 1]},
          {"type": "RocketChar", "minX": -1, "maxX": 1, "horizontalSpeed": 2,
           "jumpMaxForce": 100, "exceptioNames": ["Zone"], "canMove": true,
           "leftArrow": {"ref": "RocketLeft"}, "rightArrow": {"ref": "RocketRight"}}]},
      )" + keyJson("MoverUp", 0, -4) +
              R"(,
      {"name": "Mover", "transform": {"position": [0, 2, 0]}, "components": [
          {"type": "ArrowKeyMover", "canMoveUp": true, "canMoveDown": false,
           "canMoveLeft": true, "canMoveRight": true, "canMove": true,
           "horizontalSpeed": 3, "verticalSpeed": 6, "minX": -2, "maxX": 2,
           "minY": 0, "maxY": 4, "upArrow": {"ref": "MoverUp"}}]}
    ]})");
    // Gives the components a frame to start before any input arrives.
    h.step();
    auto* camera = GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
    // Aims at the object's centre by sending its world position through the camera, so the click
    // lands on its collider.
    auto clickOn = [&](const std::string& name) {
        h.click(camera->WorldToScreenPoint(GameObject::Find(name)->transform().position()).xy());
    };

    auto* typer = GameObject::Find("Answer")->GetComponent<NuvUtils::GameUtil::MathNumberTyper>();
    ASSERT_NE(typer, nullptr);
    // Nothing has been typed yet, so the blinker of the first digit is on.
    EXPECT_TRUE(typer->carretBlinkers[0]->blink);
    // There are two digit displays: 3 and 1 fill them, and the 2 is ignored, leaving 31. Delete
    // then takes off the 1, and 0 makes it 30.
    clickOn("K3");
    clickOn("K1");
    clickOn("K2");
    EXPECT_EQ(typer->Value(), 31);
    clickOn("Del");
    clickOn("K0");
    EXPECT_EQ(typer->Value(), 30);
    // The second display has left its empty look, L10, for the look of the digit 0.
    EXPECT_TRUE(GameObject::Find("D1")->findChild("L0")->activeSelf());
    EXPECT_FALSE(GameObject::Find("D1")->findChild("L10")->activeSelf());

    auto* rocket = GameObject::Find("Rocket")->GetComponent<NuvUtils::GameUtil::RocketChar>();
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->exceptioNames, std::vector<std::string>{"Zone"});
    EXPECT_FLOAT_EQ(rocket->jumpMaxForce, 100);
    // The scene file has this arrow switched off; with canMove set it is on after the first frame.
    EXPECT_TRUE(GameObject::Find("RocketLeft")->activeSelf());
    // The pointer is pressed and not released, so goRight holds during the whole run. In 1 s at 2
    // units/s the rocket would cover 2 units from x = 0, but maxX is 1.
    h.pointerDown(camera->WorldToScreenPoint({4, -4, 0}).xy());
    EXPECT_TRUE(rocket->goRight);
    h.runFor(1);
    // Held right at 2 units/s, it stops short of its bound.
    EXPECT_GT(rocket->body->position().x, 0.9f);
    EXPECT_LE(rocket->body->position().x, 1);
    // Lets go of the arrow before the mover gets its keys.
    h.pointerUp(camera->WorldToScreenPoint({4, -4, 0}).xy());

    auto* mover = GameObject::Find("Mover")->GetComponent<NuvUtils::GameUtil::ArrowKeyMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FALSE(mover->canMoveDown);
    // The scene refers to the object by name, while the field holds the collider found on it.
    EXPECT_EQ(mover->upArrow.get(),
              GameObject::Find("MoverUp")->GetComponent<engine::Collider2D>());
    // Both keys stay down, as no key-up is queued. S has no effect because canMoveDown is false,
    // so y stays 2; D moves at 3 units/s and would reach x = 3, but maxX stops it at 2.
    engine::Input::queue({engine::InputEvent::Kind::KeyDown, {}, 0, engine::KeyCode::S});
    engine::Input::queue({engine::InputEvent::Kind::KeyDown, {}, 0, engine::KeyCode::D});
    h.runFor(1);
    EXPECT_FLOAT_EQ(mover->transform().position().y, 2);
    EXPECT_GT(mover->transform().position().x, 1.9f);
    EXPECT_LE(mover->transform().position().x, 2);
}

}  // namespace
