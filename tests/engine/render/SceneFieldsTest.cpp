/*
 * Writes scene files in JSON together with the assets they name, loads them as scenes and checks
 * that the values reach the components. Assets and scene files are written first, then the scene
 * folder is registered, then the scene is loaded by name. One test covers the fields of five
 * component types, the other a scene whose picture does not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Module.h"
#include "engine/scene/SceneFile.h"

using namespace engine;

namespace {

class RenderSceneFields : public rendertest::RenderTest {
  protected:
    // Paths are relative to the content folder itself, so a resource needs the "resources/" prefix
    // and a scene "scenes/".
    void write(const std::string& relative, const std::string& text) {
        auto path = std::filesystem::path(h.contentDir()) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
};

TEST_F(RenderSceneFields, SceneFilesConfigureEveryRenderingComponent) {
    // The fixture registers just the rendering module; reading scene files needs this one as well.
    scene::registerModule();
    // 20 x 10 pixels, which the loaded sprite reports as 0.2 x 0.1 units.
    Texture2D picture(20, 10);
    std::filesystem::create_directories(h.contentDir() + "/resources/sprites");
    ASSERT_TRUE(picture.SaveToPNG(h.contentDir() + "/resources/sprites/fox.png"));
    write("resources/materials/grey.json", R"({"shader": "Sprites/Grayscale"})");
    std::filesystem::copy_file(Font::defaultFont()->file(), h.contentDir() + "/resources/Sans.ttf");
    // Each value differs from what a new component would plausibly hold, and assets are named by
    // resource path without extension. A component's "type" picks its class, and the remaining
    // keys set its fields.
    write("scenes/Main.json", R"({"objects": [
      {"name": "Main Camera", "components": [{"type": "Camera", "orthographicSize": 3,
         "rect": {"x": 0.1, "y": 0, "width": 0.8, "height": 1}, "backgroundColor": [0, 0, 0, 1],
         "clearFlags": "SolidColor", "depth": 1}]},
      {"name": "Fox", "components": [{"type": "SpriteRenderer", "sprite": {"asset": "sprites/fox"},
         "color": [1, 1, 1, 0.5], "flipX": true, "sortingLayerName": "Front", "sortingOrder": 4,
         "material": {"asset": "materials/grey"}}]},
      {"name": "Line", "components": [{"type": "LineRenderer", "positions": [[0, 0, 0], [1, 2, 0], [3, 0, 0]],
         "widthMultiplier": 0.5, "startColor": [0, 1, 0, 1], "numCapVertices": 10, "useWorldSpace": false}]},
      {"name": "Stars", "components": [{"type": "ParticleSystem", "duration": 2, "loop": false,
         "playOnAwake": false, "startLifetime": {"min": 0.5, "max": 1}, "bursts": [{"time": 0, "count": 12}],
         "shape": "Circle", "simulationSpace": "World", "endColor": [1, 1, 1, 0]}]},
      {"name": "Title", "components": [{"type": "TextMesh", "text": "Salut", "font": {"asset": "Sans"},
         "fontSize": 11, "alignment": "Center", "size": [16, 2.5], "color": [1, 1, 1, 0],
         "sortingLayerName": "Front", "sortingOrder": 5, "fontStyle": "Bold"}]}
    ]})");
    // Registering the folder makes each file loadable under its name without the extension:
    // Main.json becomes the scene "Main".
    SceneFile::registerFolder(h.contentDir() + "/scenes");
    h.loadScene("Main");
    ASSERT_EQ(SceneManager::activeSceneName(), "Main");

    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3);
    EXPECT_EQ(cam->rect, (Rect{0.1f, 0, 0.8f, 1}));
    auto* fox = GameObject::Find("Fox")->GetComponent<SpriteRenderer>();
    // Testing both pointers in one ASSERT stops the test before a missing component or sprite is
    // dereferenced below.
    ASSERT_TRUE(fox && fox->sprite);
    EXPECT_EQ(fox->sprite->size(), Vector2(0.2f, 0.1f));
    EXPECT_TRUE(fox->flipX);
    // "Front" is one of the layers the fixture sets up; an unknown name would fall back to
    // "Default" and fail here.
    EXPECT_EQ(fox->sortingLayerName(), "Front");
    EXPECT_EQ(fox->sortingOrder, 4);
    ASSERT_TRUE(fox->sharedMaterial());
    // Follows the whole chain from the scene file to the material's JSON and on to the shader it
    // names.
    EXPECT_EQ(fox->sharedMaterial()->shader()->program(), ShaderProgram::Grayscale);
    auto* line = GameObject::Find("Line")->GetComponent<LineRenderer>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 0));
    EXPECT_FALSE(line->useWorldSpace);
    auto* stars = GameObject::Find("Stars")->GetComponent<ParticleSystem>();
    ASSERT_TRUE(stars);
    // "playOnAwake" is false, so loading the scene must not start the system.
    EXPECT_TRUE(stars->isStopped());
    EXPECT_EQ(stars->startLifetime.max, 1);
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(stars->bursts.size(), 1u);
    EXPECT_EQ(stars->bursts[0].count, 12);
    EXPECT_EQ(stars->shape, ParticleSystemShapeType::Circle);
    auto* title = GameObject::Find("Title")->GetComponent<TextMesh>();
    ASSERT_TRUE(title && title->font);
    EXPECT_EQ(title->font->name(), "Sans");
    EXPECT_EQ(title->alignment, TextAlignment::Center);
    EXPECT_EQ(title->size, Vector2(16, 2.5f));
    EXPECT_EQ(title->sortingOrder, 5);
    EXPECT_EQ(title->fontStyle, render::FontStyle::Bold);
    // Checks that the loaded settings also work: the burst at time 0 releases its 12 particles in
    // the first step, and with lifetimes of at least 0.5 s they are still alive when counted.
    stars->Play();
    h.step();
    EXPECT_EQ(stars->particleCount(), 12);
}

}  // namespace

namespace {

// A sprite reference that can't be resolved gives the renderer an empty sprite rather than null,
// so code using the field still has an object to ask.
TEST_F(RenderSceneFields, MissingPictureInASceneIsReportedOnceAndTheSceneStillLoads) {
    scene::registerModule();
    write("scenes/Holes.json", R"({"objects": [
      {"name": "Hole", "components": [{"type": "SpriteRenderer", "sprite": {"asset": "sprites/nothing"}}]},
      {"name": "Next", "components": [{"type": "Camera"}]}
    ]})");
    SceneFile::registerFolder(h.contentDir() + "/scenes");
    h.loadScene("Holes");
    ASSERT_EQ(SceneManager::activeSceneName(), "Holes");
    auto* hole = GameObject::Find("Hole")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(hole && hole->sprite);
    EXPECT_TRUE(hole->sprite->empty());
    // One message for the missing path, however many stages of the load come across it.
    EXPECT_EQ(h.logs().countContaining("sprites/nothing"), 1);
    // The object listed after the faulty one proves that loading carried on.
    EXPECT_TRUE(GameObject::Find("Next"));
    // There is nothing to compare here: the frame just has to be drawn with the empty sprite in
    // the scene.
    render::renderFrame();
}

}  // namespace
