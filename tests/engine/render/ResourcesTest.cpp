/*
 * Writes small pictures, JSON settings and fonts into the harness's content folder, loads them
 * through Resources and checks the objects, the cache and the logged errors. Files must be on disk
 * before the first load, because later loads of the same path are answered from the cache until it
 * is unloaded or its scene goes. Cache tests compare pointers for identity and use weak pointers
 * to see when an object is really freed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using rendertest::near;
namespace fs = std::filesystem;

namespace {

class RenderResources : public rendertest::RenderTest {
  protected:
    // Load paths are relative to this folder and leave out the file extension, so "sprites/fox"
    // finds resources/sprites/fox.png.
    std::string resources() const { return h.contentDir() + "/resources"; }

    // Writes a w x h picture of one colour as a PNG resource.
    void writePicture(const std::string& path, int w, int hgt, Color color) {
        // The path may contain folders that do not exist yet, and they have to be there before the
        // PNG is saved.
        fs::create_directories(fs::path(resources() + "/" + path).parent_path());
        Texture2D t(w, hgt);
        t.Fill(color);
        // ASSERT_TRUE needs a function returning void; on failure it leaves this helper, not the
        // calling test.
        ASSERT_TRUE(t.SaveToPNG(resources() + "/" + path + ".png"));
    }
    // Unlike writePicture, the name is given with its extension, since this helper writes
    // settings, shaders, atlases and deliberately broken files.
    void writeText(const std::string& file, const std::string& text) {
        fs::create_directories(fs::path(resources() + "/" + file).parent_path());
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test loads it.
        std::ofstream(resources() + "/" + file) << text;
    }
};

TEST_F(RenderResources, PictureBecomesASpriteOfOneUnitPerHundredPixels) {
    writePicture("sprites/fox", 200, 50, {1, 0.5f, 0, 1});
    auto sprite = Resources::Load<Sprite>("sprites/fox");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->empty());
    EXPECT_EQ(sprite->name, "fox");
    // 200 x 50 pixels at the default 100 pixels per unit give 2 x 0.5 units.
    EXPECT_EQ(sprite->size(), Vector2(2, 0.5f));
    EXPECT_EQ(sprite->normalizedPivot(), Vector2(0.5f, 0.5f));
    // The channel value 0.5 falls between two 8-bit steps (127.5 of 255), so the PNG can't hold it
    // exactly and one step of difference is allowed.
    EXPECT_TRUE(near(sprite->texture()->GetPixel(10, 10), {1, 0.5f, 0, 1}, 1.0f / 255));
    EXPECT_EQ(Resources::Load<Sprite>("sprites/fox"), sprite) << "cached";

    // The same path serves a second type: asking for a Texture2D gives the picture's pixel size
    // instead of units.
    auto texture = Resources::Load<Texture2D>("sprites/fox");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 200);
    EXPECT_EQ(texture->height(), 50);
}

TEST_F(RenderResources, SidecarSetsPivotPixelsPerUnitAndFilter) {
    writePicture("sprites/tree", 100, 200, {0, 1, 0, 1});
    // The sidecar sits beside the picture and shares its name. At 50 pixels per unit, 100 x 200
    // pixels become 2 x 4 units, and the normalised pivot (0.5, 0) becomes pixel (50, 0).
    writeText("sprites/tree.sprite.json",
              R"({"pivot": [0.5, 0], "pixelsPerUnit": 50, "filterMode": "Point"})");
    auto sprite = Resources::Load<Sprite>("sprites/tree");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size(), Vector2(2, 4));
    EXPECT_EQ(sprite->pivot(), Vector2(50, 0));
    Bounds b = sprite->bounds();
    // The pivot is on the bottom edge and the sprite is 4 units high, so the centre of its bounds
    // lies 2 units above the origin.
    EXPECT_EQ(b.center, Vector3(0, 2, 0));
    EXPECT_EQ(sprite->texture()->filterMode, FilterMode::Point);
}

TEST_F(RenderResources, BadSidecarIsReportedAndDefaultsApply) {
    writePicture("sprites/rock", 100, 100, {0, 1, 0, 1});
    // A negative scale is refused: the error names the file and the reason, and the sprite keeps
    // 100 pixels per unit.
    writeText("sprites/rock.sprite.json", R"({"pixelsPerUnit": -3})");
    auto sprite = Resources::Load<Sprite>("sprites/rock");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pixelsPerUnit(), 100);
    EXPECT_EQ(h.logs().countContaining("rock.sprite.json ignored: pixelsPerUnit must be positive"),
              1);
}

TEST_F(RenderResources, UndecodablePictureGivesOneErrorAndAnEmptySpriteThatDrawsNothing) {
    // The file exists but can't be decoded. That gives a non-null, empty sprite, whereas a path
    // with no file gives null, as the "missing" load further down shows.
    writeText("sprites/broken.png", "this is not a picture");
    std::string file = resources() + "/sprites/broken.png";
    auto sprite = Resources::Load<Sprite>("sprites/broken");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->empty());
    EXPECT_EQ(h.logs().countContaining("Picture " + file + " could not be read"), 1);
    // The repeated load must not log again, so the count stays at 1.
    Resources::Load<Sprite>("sprites/broken");
    EXPECT_EQ(h.logs().countContaining("could not be read"), 1) << "reported once";

    makeCamera({0, 0, 1, 1});
    auto& sr = makeSprite("s", {1, 0, 0, 1}, {0, 0, 0});
    sr.sprite = sprite;
    // The sprite would cover the centre of the screen at (160, 90); the camera's blue there proves
    // that nothing was drawn. The same check then runs with a null sprite.
    EXPECT_TRUE(near(render::renderFrame()->GetPixel(160, 90), {0, 0, 1, 1}));
    sr.sprite = Resources::Load<Sprite>("sprites/missing");
    EXPECT_FALSE(sr.sprite);
    EXPECT_TRUE(near(render::renderFrame()->GetPixel(160, 90), {0, 0, 1, 1}));

    auto texture = Resources::Load<Texture2D>("sprites/broken");
    ASSERT_TRUE(texture);
    // The texture follows the same rule as the sprite: not null, but with width 0.
    EXPECT_EQ(texture->width(), 0);
}

TEST_F(RenderResources, UnloadForgetsTheCachedPicture) {
    writePicture("sprites/swap", 10, 10, {1, 0, 0, 1});
    auto first = Resources::Load<Sprite>("sprites/swap");
    // Replaces the file on disk while the first picture is cached. The next load still returns the
    // old sprite, so a changed file goes unnoticed until Unload.
    writePicture("sprites/swap", 20, 10, {1, 0, 0, 1});
    EXPECT_EQ(Resources::Load<Sprite>("sprites/swap"), first);
    Resources::Unload("sprites/swap");
    auto second = Resources::Load<Sprite>("sprites/swap");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->rect().width, 20);
    // Unload drops the cache's hold but not the object: the shared pointer in this test keeps the
    // 10-pixel sprite alive beside the new 20-pixel one.
    EXPECT_EQ(first->rect().width, 10) << "holders keep the old picture";
}

// A scene's pictures leave the cache with the scene: what the next scene shows too stays the
// same loaded picture, what nothing shows any more is read again when asked for.
TEST_F(RenderResources, ASceneSwitchForgetsPicturesOnlyTheOldSceneShowed) {
    writePicture("sprites/only_one", 10, 10, {1, 0, 0, 1});
    writePicture("sprites/shared", 10, 10, {0, 1, 0, 1});
    // The sprite is handed straight to a renderer, so besides the cache the scene's own object is
    // what holds it.
    auto show = [](const char* object, const char* picture) {
        GameObject::Create(object).AddComponent<SpriteRenderer>().sprite =
            Resources::Load<Sprite>(picture);
    };
    // The scene callbacks capture show by reference and run inside loadScene, so show has to
    // outlive both loads.
    h.registerScene("One", [&](Scene&) {
        show("A", "sprites/only_one");
        show("B", "sprites/shared");
    });
    h.registerScene("Two", [&](Scene&) { show("C", "sprites/shared"); });
    h.loadScene("One");
    // Weak pointers, because a shared one here would itself keep the picture in use and it could
    // never expire. The temporary shared pointer from Load is gone after this statement.
    std::weak_ptr<Sprite> onlyOne = Resources::Load<Sprite>("sprites/only_one");
    std::weak_ptr<Texture2D> onlyOnePixels = onlyOne.lock()->texture();
    std::shared_ptr<Sprite> shared = Resources::Load<Sprite>("sprites/shared");

    h.loadScene("Two");
    EXPECT_TRUE(onlyOne.expired()) << "the old scene's own sprite is gone";
    EXPECT_TRUE(onlyOnePixels.expired()) << "and its pixels with it";
    EXPECT_EQ(Resources::Load<Sprite>("sprites/shared"), shared);
    // The cache entry is gone but the file is not, so the picture is read again.
    auto again = Resources::Load<Sprite>("sprites/only_one");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->rect().width, 10);
}

TEST_F(RenderResources, UnloadUnusedKeepsWhatIsHeldAndForgetsChainsOfTheRest) {
    writePicture("sprites/held", 4, 4, {1, 1, 1, 1});
    writePicture("sprites/loose", 4, 4, {1, 1, 1, 1});
    auto held = Resources::Load<Sprite>("sprites/held");
    // These two loads leave no owner in the test, so the cache alone decides how long the sprite
    // and its texture live. The held sprite is the counterexample.
    std::weak_ptr<Sprite> loose = Resources::Load<Sprite>("sprites/loose");
    std::weak_ptr<Texture2D> loosePixels = Resources::Load<Texture2D>("sprites/loose");
    // A sprite holds its texture, so the texture becomes unused once the sprite is dropped. One
    // call has to follow that chain to its end, which is why the second call finds 0.
    EXPECT_GE(Resources::UnloadUnused(), 1u);
    EXPECT_TRUE(loose.expired());
    EXPECT_TRUE(loosePixels.expired());
    EXPECT_EQ(Resources::Load<Sprite>("sprites/held"), held);
    EXPECT_EQ(Resources::UnloadUnused(), 0u) << "nothing left to forget";
}

TEST_F(RenderResources, MaterialNamesItsShaderAndFloats) {
    writeText("materials/grey.json",
              R"({"shader": "Sprites/Grayscale", "floats": {"_EffectAmount": 0.25}})");
    auto m = Resources::Load<Material>("materials/grey");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->shader()->program(), ShaderProgram::Grayscale);
    // The value comes from the material's file and overrides the shader's own default, which is 1
    // for the grayscale program.
    EXPECT_FLOAT_EQ(m->GetFloat("_EffectAmount"), 0.25f);
    EXPECT_TRUE(m->HasProperty("_EffectAmount"));

    // Readable JSON with an unknown shader still gives a usable material: it falls back to
    // Sprites/Default and logs one message.
    writeText("materials/odd.json", R"({"shader": "Sprites/Nothing"})");
    auto odd = Resources::Load<Material>("materials/odd");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->shader()->name(), "Sprites/Default");
    EXPECT_EQ(h.logs().countContaining("unknown shader 'Sprites/Nothing'"), 1);

    // Text that isn't JSON gives null instead, so callers have to check the pointer.
    writeText("materials/bad.json", "{ nope");
    EXPECT_FALSE(Resources::Load<Material>("materials/bad"));
    EXPECT_EQ(h.logs().countContaining("materials/bad.json could not be read"), 1);
}

TEST_F(RenderResources, ContentShadersAreFoundByNameAndUnknownOnesAreNull) {
    // The shader is looked up by its path under resources without the extension, and the "program"
    // entry picks the built-in program it runs.
    writeText("Sprites/NUVGrayScale.shader", R"({"program": "grayscale"})");
    auto shader = Shader::Find("Sprites/NUVGrayScale");
    ASSERT_TRUE(shader);
    EXPECT_EQ(shader->name(), "Sprites/NUVGrayScale");
    EXPECT_EQ(shader->program(), ShaderProgram::Grayscale);
    // The file sets no floats, so this default does not come from it.
    EXPECT_FLOAT_EQ(shader->defaultFloat("_EffectAmount"), 1);
    EXPECT_EQ(Shader::Find("Sprites/NUVGrayScale"), shader);

    // A failed lookup returns null without logging, in contrast to a material that names an
    // unknown shader.
    EXPECT_FALSE(Shader::Find("Sprites/Unknown"));
    EXPECT_EQ(h.logs().countContaining("Sprites/Unknown"), 0) << "looking up is silent";
}

TEST_F(RenderResources, AtlasIsAFolderOfSpritesByName) {
    writePicture("atlases/pages/2-3", 10, 10, {1, 0, 0, 1});
    writePicture("atlases/pages/4-5", 10, 10, {0, 1, 0, 1});
    writeText("atlases/pages.atlas", "");
    // The atlas path without its extension is also the folder its sprites are taken from, and each
    // sprite goes by its file name, here "2-3" and "4-5".
    auto atlas = Resources::Load<SpriteAtlas>("atlases/pages");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 2);
    ASSERT_TRUE(atlas->GetSprite("4-5"));
    EXPECT_TRUE(near(atlas->GetSprite("4-5")->texture()->GetPixel(0, 0), {0, 1, 0, 1}));
    // An unknown sprite name gives null.
    EXPECT_FALSE(atlas->GetSprite("6-7"));

    // The "folder" entry points an atlas at a folder with a different name, so this one finds the
    // same two sprites.
    writeText("atlases/other.atlas", R"({"folder": "atlases/pages"})");
    EXPECT_EQ(SpriteAtlas::FromFolder("atlases/pages")->spriteCount(), 2);
    EXPECT_EQ(Resources::Load<SpriteAtlas>("atlases/other")->spriteCount(), 2);
}

TEST_F(RenderResources, FontsLoadFromFilesAndUnreadableOnesAreReported) {
    fs::create_directories(resources() + "/Fonts & Materials");
    // Copying the engine's default font gives the test a valid font file. The folder is made first
    // because copy_file does not create it, and the name also tries spaces and an ampersand in a
    // resource path.
    fs::copy_file(Font::defaultFont()->file(),
                  resources() + "/Fonts & Materials/LiberationSans SDF.ttf");
    auto font = Resources::Load<Font>("Fonts & Materials/LiberationSans SDF");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name(), "LiberationSans SDF");
    writeText("fonts/broken.ttf", "not a font");
    // An unreadable font gives null, unlike an unreadable picture, which gives an empty sprite.
    EXPECT_FALSE(Resources::Load<Font>("fonts/broken"));
    EXPECT_EQ(h.logs().countContaining("fonts/broken.ttf could not be read"), 1);
}

TEST_F(RenderResources, MadeInCodeOnePixelTextureScaledCoversTheView) {
    makeCamera({0, 0, 1, 1});
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->SetPixel(0, 0, Color::black());
    texture->Apply();
    auto& go = GameObject::Create("FadeScreen");
    // One pixel is 0.01 units, so the sprite becomes 35.52 x 20 units, well over the view of about
    // 17.8 x 10.
    go.transform().localScale({3552, 2000, 1});
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.sprite = Sprite::Create(texture, {0, 0, 1, 1}, {0.5f, 0.5f});
    sr.color = {0, 0, 0, 0.5f};
    auto frame = render::renderFrame();
    // Two opposite corners and the centre stand for the whole view. Black at alpha 0.5 over blue
    // leaves half the blue: (0, 0, 0.5).
    for (auto [x, y] : {std::pair{0, 0}, std::pair{319, 179}, std::pair{160, 90}}) {
        EXPECT_TRUE(near(frame->GetPixel(x, y), {0, 0, 0.5f, 1}, 1.0f / 255)) << x << "," << y;
    }
}

}  // namespace
