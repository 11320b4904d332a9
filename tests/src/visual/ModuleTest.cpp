/*
 * Loads scene files written by the tests and checks that the visual helpers come out with the
 * field values and references given there. SetUp registers the component types, loadScene() writes
 * the JSON into the harness's content folder and loads it by name, and component() then fetches a
 * component by object path. References in the files name objects, also where the field holds a
 * component of that object. Some checks go beyond stored fields and look at what the components
 * set up for themselves, such as the attached camera or the grayscale material.
 */
#include "src/visual/Module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Modules.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"
#include "src/visual/AnimRandomStart.h"
#include "src/visual/BackgroundRepeater.h"
#include "src/visual/FollowerCam.h"
#include "src/visual/LineRendererLayer.h"
#include "src/visual/NUVCam.h"
#include "src/visual/NUVGrayscale.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ObjectSequenceNumberDisplay.h"
#include "src/visual/ParticleSystemCleaner.h"
#include "src/visual/RendererLayer.h"
#include "src/visual/ScalePulser.h"
#include "src/visual/ScalingBar.h"
#include "src/visual/SpriteAnimation.h"
#include "src/visual/TweenCallbackHelper.h"
#include "src/visual/TweenCleaner.h"

namespace {

using engine::GameObject;
using namespace NuvUtils::Visual;

// Scene files name the visual helpers and their fields.
class VisualModuleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The scenes mix engine components such as Camera with the visual helpers, so both sets
        // must be registered before a scene is loaded.
        engine::registerModules();
        registerModule();
        registerModule();  // a second call changes nothing
    }
    void write(const std::string& relative, const std::string& body) {
        auto path = std::filesystem::path(h.contentDir()) / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anything reads it.
        std::ofstream(path) << body;
    }
    void loadScene(const std::string& body) {
        write("scenes/Visual.json", body);
        // The file has to be in place before its folder is registered. The scene then goes by the
        // file's name without the extension, "Visual".
        engine::SceneFile::registerFolder(h.contentDir() + "/scenes");
        h.loadScene("Visual");
        // A failed ASSERT returns from loadScene() only; the calling test goes on.
        ASSERT_EQ(engine::SceneManager::activeSceneName(), "Visual");
        // Loading must be silent: each log entry becomes a failure that shows its text.
        for (const auto& entry : h.logs().entries()) {
            ADD_FAILURE() << entry.message;
        }
    }
    template <typename T>
    T& component(const std::string& path) {
        // Child objects are found by a path from the root object, such as "Score/D0". The failed
        // checks below print that path, so it is clear which object or component was not found.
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
    // Gives the loaded components a frame, in which the display can act on the reDraw flag from
    // the file.
    h.step();
    auto& card = component<ObjectSequence>("Card");
    ASSERT_EQ(card.children.size(), 2u);
    // The file sets _currentChild to 1, so with the children Face and Back the second is current
    // and Face must be inactive.
    EXPECT_EQ(card.CurrentChild(), GameObject::Find("Card/Back"));
    EXPECT_FALSE(card.children[0]->activeSelf());
    // SavedComponents refers to the objects Face and Back, yet yields their transforms. The same
    // index 1 picks the entry that belongs to the current child.
    EXPECT_EQ(card.GetCurrentSavedComponent<engine::Transform>(),
              &GameObject::Find("Card/Back")->transform());

    auto& score = component<ObjectSequenceNumberDisplay>("Score");
    EXPECT_FALSE(score.AutoHideZero);
    ASSERT_EQ(score.numbers.size(), 2u);
    EXPECT_EQ(score.oldCurrentNumber, 1);
    // The number 1 on two digits reads "01", as AutoHideZero is false and the sprites start from
    // 0. D0 is therefore the left digit showing 0 and D1 the right one showing 1.
    EXPECT_EQ(component<ObjectSequence>("Score/D0").CurrentChildIndex(), 0u);
    EXPECT_EQ(component<ObjectSequence>("Score/D1").CurrentChildIndex(), 1u);
}

TEST_F(VisualModuleTest, CameraMotionAndEffectComponentsComeFromTheSceneFile) {
    // The grayscale shader is content.
    write("resources/Sprites/NUVGrayScale.shader",
          R"({"program": "grayscale", "properties": {"_EffectAmount": 1}})");
    // The shader file has to exist before this load, because NUVGrayscale on Bird ends up with a
    // material that uses it. Its path under resources, without the extension, is the name the
    // shader is known by.
    loadScene(R"({"objects": [
      {"name": "Player"},
      {"name": "Main Camera", "components": [
          {"type": "Camera"},
          {"type": "NUVCam", "targetaspect": 1.5},
          {"type": "FollowerCam", "target": {"ref": "Player"}, "followOnX": true,
           "followOnY": true, "constrainedOnX": true, "constrainedOnY": false,
           "useSmoothFollow": true, "useOffsetForSmooth": true, "smoothing": 0.4,
           "updateToUse": "AfterFrame", "minX": -1, "maxX": 1, "minY": -2, "maxY": 2}]},
      {"name": "Heart", "components": [{"type": "ScalePulser", "defaultDuration": 2,
          "defaultScaleAmount": [0.2, 0.3, 0]}]},
      {"name": "Bar", "components": [{"type": "ScalingBar", "_precentage": 40,
          "scaleType": "X"}]},
      {"name": "Sky", "components": [{"type": "BackgroundRepeater", "scrollSpeed": 1.5,
          "tileSizeZ": 12}]},
      {"name": "Bird", "components": [{"type": "SpriteRenderer"},
          {"type": "SpriteAnimation", "frameRate": 8, "loop": false},
          {"type": "AnimRandomStart", "AnimationControler": {"ref": "Bird"},
           "MinStartTime": 2, "MaxStartTime": 3},
          {"type": "NUVGrayscale", "intensity": 0.5}]},
      {"name": "Label", "components": [{"type": "TextMesh"},
          {"type": "RendererLayer", "sortingLayer": "Default"}]},
      {"name": "Rope", "components": [{"type": "LineRenderer"},
          {"type": "LineRendererLayer", "sortingLayer": "Default"}]},
      {"name": "Stars", "components": [{"type": "ParticleSystem"},
          {"type": "ParticleSystemCleaner", "maxLifeTime": 2}]},
      {"name": "Flyer", "components": [{"type": "TweenCleaner"},
          {"type": "TweenCallbackHelper"}]}
    ]})");
    auto& cam = component<NUVCam>("Main Camera");
    EXPECT_FLOAT_EQ(cam.targetaspect, 1.5f);
    // The file does not mention attachedCamera: NUVCam takes the Camera that sits on its own
    // object.
    EXPECT_EQ(cam.attachedCamera.get(), &component<engine::Camera>("Main Camera"));
    EXPECT_EQ(NUVCam::Instance(), &cam);

    auto& follower = component<FollowerCam>("Main Camera");
    // The file refers to the Player object, while the field holds that object's transform.
    EXPECT_EQ(follower.target.get(), &GameObject::Find("Player")->transform());
    EXPECT_TRUE(follower.followOnX && follower.followOnY && follower.constrainedOnX);
    EXPECT_FALSE(follower.constrainedOnY);
    EXPECT_TRUE(follower.useSmoothFollow && follower.useOffsetForSmooth);
    EXPECT_FLOAT_EQ(follower.smoothing, 0.4f);
    // Enum fields are written by name in the file, here "AfterFrame", and "X" for the scaling bar.
    EXPECT_EQ(follower.updateToUse, FollowerCam::UpdateType::AfterFrame);
    EXPECT_EQ(follower.minX, -1);
    EXPECT_EQ(follower.maxX, 1);
    EXPECT_EQ(follower.minY, -2);
    EXPECT_EQ(follower.maxY, 2);

    auto& pulser = component<ScalePulser>("Heart");
    EXPECT_EQ(pulser.defaultDuration, 2);
    EXPECT_EQ(pulser.defaultScaleAmount, (engine::Vector3{0.2f, 0.3f, 0}));
    auto& bar = component<ScalingBar>("Bar");
    EXPECT_EQ(bar.precentage(), 40);
    EXPECT_EQ(bar.scaleType, ScalingBar::ScaleOn::X);
    auto& sky = component<BackgroundRepeater>("Sky");
    EXPECT_EQ(sky.scrollSpeed, 1.5f);
    EXPECT_EQ(sky.tileSizeZ, 12);

    auto& animation = component<SpriteAnimation>("Bird");
    EXPECT_EQ(animation.frameRate, 8);
    EXPECT_FALSE(animation.loop);
    // The file does not switch the animation off. It is off after loading because its start is
    // left to AnimRandomStart, whose start time is still ahead.
    EXPECT_FALSE(animation.enabled());
    auto& starter = component<AnimRandomStart>("Bird");
    EXPECT_EQ(starter.AnimationControler.get(), &animation);
    // The limits in the file are 2 and 3, yet exactly 2 is expected, so the pick must be a whole
    // number below the maximum.
    EXPECT_EQ(starter.ActualStartTime, 2);
    auto& grey = component<NUVGrayscale>("Bird");
    EXPECT_EQ(grey.intensity, 0.5f);
    EXPECT_EQ(grey.renderer->material()->shader()->name(), "Sprites/NUVGrayScale");
    // The shader file gives _EffectAmount the value 1, so 0.5 can only have come from the
    // component's intensity.
    EXPECT_EQ(grey.renderer->material()->GetFloat(engine::kEffectAmount), 0.5f);

    EXPECT_EQ(component<RendererLayer>("Label").sortingLayer, "Default");
    EXPECT_EQ(component<LineRendererLayer>("Rope").sortingLayer, "Default");
    EXPECT_EQ(component<ParticleSystemCleaner>("Stars").maxLifeTime, 2);
    // The results are not used: component() itself checks that both were created, and the file
    // sets no fields on them.
    component<TweenCleaner>("Flyer");
    component<TweenCallbackHelper>("Flyer");
}

}  // namespace
