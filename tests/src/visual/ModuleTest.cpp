#include "src/visual/Module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/scene/Module.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ObjectSequenceNumberDisplay.h"

namespace {

using engine::GameObject;
using namespace NuvUtils::Visual;

// Scene files name the visual helpers and their fields.
class VisualModuleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::scene::registerModule();
        registerModule();
        registerModule();  // a second call changes nothing
    }
    void loadScene(const std::string& body) {
        auto path = std::filesystem::path(h.contentDir()) / "scenes/Visual.json";
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << body;
        engine::SceneFile::registerFolder(h.contentDir() + "/scenes");
        h.loadScene("Visual");
        ASSERT_EQ(engine::SceneManager::activeSceneName(), "Visual");
        for (const auto& entry : h.logs().entries()) {
            ADD_FAILURE() << entry.message;
        }
    }
    template <typename T>
    T& component(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        T* c = go ? go->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    engine::testing::Harness h;
};

TEST_F(VisualModuleTest, SequencesAndNumberDisplaysComeFromTheSceneFile) {
    loadScene(R"({"objects": [
      {"name": "Card", "components": [{"type": "ObjectSequence",
          "children": [{"ref": "Card/Face"}, {"ref": "Card/Back"}],
          "_currentChild": 1, "NameOfComponentToSave": "Transform",
          "SavedComponents": [{"ref": "Card/Face"}, {"ref": "Card/Back"}]}],
       "children": [{"name": "Face"}, {"name": "Back"}]},
      {"name": "Score", "components": [{"type": "ObjectSequenceNumberDisplay",
          "AutoHideZero": false, "spritesStartFrom": 0, "currentNumber": 1, "reDraw": true,
          "numbers": [{"ref": "Score/D0"}, {"ref": "Score/D1"}]}],
       "children": [
         {"name": "D0", "components": [{"type": "ObjectSequence", "startRandom": false,
             "children": [{"ref": "Score/D0/0"}, {"ref": "Score/D0/1"}]}],
          "children": [{"name": "0"}, {"name": "1"}]},
         {"name": "D1", "components": [{"type": "ObjectSequence",
             "children": [{"ref": "Score/D1/0"}, {"ref": "Score/D1/1"}]}],
          "children": [{"name": "0"}, {"name": "1"}]}]}
    ]})");
    h.step();
    auto& card = component<ObjectSequence>("Card");
    ASSERT_EQ(card.children.size(), 2u);
    EXPECT_EQ(card.CurrentChild(), GameObject::Find("Card/Back"));
    EXPECT_FALSE(card.children[0]->activeSelf());
    EXPECT_EQ(card.GetCurrentSavedComponent<engine::Transform>(),
              &GameObject::Find("Card/Back")->transform());

    auto& score = component<ObjectSequenceNumberDisplay>("Score");
    EXPECT_FALSE(score.AutoHideZero);
    ASSERT_EQ(score.numbers.size(), 2u);
    EXPECT_EQ(score.oldCurrentNumber, 1);
    EXPECT_EQ(component<ObjectSequence>("Score/D0").CurrentChildIndex(), 0u);
    EXPECT_EQ(component<ObjectSequence>("Score/D1").CurrentChildIndex(), 1u);
}

}  // namespace
