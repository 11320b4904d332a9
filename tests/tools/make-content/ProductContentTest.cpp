/*
 * Runs the make-content and lint-content programs on the product's real manifest and tracked
 * content and checks what comes out. The fixture builds one content folder in two runs, first the
 * assets and then the assembly, and its tests share that folder. One of them hands it to the
 * linter, the other loads a prefab from it through the engine. The manifest test stands outside
 * the fixture because it compares names in two JSON files and needs no build.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "ToolRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"
#include "src/Modules.h"
#include "src/shell/VideoNames.h"

namespace {

using NuvUtils::VideoNames;

// The product's content as the release build assembles it, without the videos (they take
// longest, and scenes name them only when a movie is requested).
class ProductContent : public ::testing::Test {
  protected:
    // Runs once before the first test of the fixture. The outcome is kept in made rather than
    // asserted here, so that SetUp can report it for each test.
    static void SetUpTestSuite() {
        dir = std::make_unique<ScratchDir>();
        made = ToolRun::makeContent({"assets", "--manifest", PRODUCT_MANIFEST, "--out",
                                     *dir / "assets", "--only", "pictures,voices,effects,songs"});
        // Assembly needs the assets folder, so it is skipped after a failed first run; made then
        // still holds that run's exit code and output.
        if (made.exitCode == 0) {
            made = ToolRun::makeContent({"assemble", "--manifest", PRODUCT_MANIFEST, "--content",
                                         TRACKED_CONTENT, "--assets", *dir / "assets", "--out",
                                         *dir / "content"});
        }
    }
    static void TearDownTestSuite() { dir.reset(); }
    // A fatal failure in SetUp keeps the test body from running, so no test works on a half-built
    // folder.
    void SetUp() override { ASSERT_EQ(made.exitCode, 0) << made.output; }

    // Static because googletest makes a new fixture object for each test, while the build has to
    // outlive them all.
    static std::unique_ptr<ScratchDir> dir;
    static ToolRun made;
};
std::unique_ptr<ScratchDir> ProductContent::dir;
ToolRun ProductContent::made;

TEST_F(ProductContent, EveryScenePrefabAndReferenceChecksOut) {
    auto lint = ToolRun::start({LINT_CONTENT, *dir / "content"});
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
}

TEST_F(ProductContent, LoadingScreenPrefabGetsItsPictures) {
    engine::testing::Harness::Options options;
    options.contentDir = *dir / "content";
    engine::testing::Harness h(options);
    NuvUtils::registerModules();

    auto prefab = engine::Resources::Load<engine::Prefab>("prefabs/LoadingScreen");
    ASSERT_TRUE(prefab);
    for (const char* path : {"Background", "Characters/Left", "Characters/Right", "Spinner"}) {
        engine::GameObject* object = prefab->root().findChild(path);
        ASSERT_NE(object, nullptr) << path;
        auto* renderer = object->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr) << path;
        // The sprite is tested before its texture is asked for, and the assertion is fatal because
        // the next line dereferences both.
        ASSERT_TRUE(renderer->sprite && renderer->sprite->texture()) << path;
        EXPECT_GT(renderer->sprite->texture()->width(), 0) << path;
    }
    // The background covers the whole 16:9 view of the default camera (10 units high).
    auto* background =
        prefab->root().findChild("Background")->GetComponent<engine::SpriteRenderer>();
    engine::Vector2 size = background->sprite->size();
    EXPECT_NEAR(size.y, 10.0f, 0.01f);
    // The float comes first, so this is 160 / 9 = 17.78 units and not an integer division.
    EXPECT_NEAR(size.x, 10.0f * 16 / 9, 0.01f);
    EXPECT_TRUE(h.logs().messages(engine::LogType::Error).empty());
}

TEST(ProductManifest, MakesTheVideosTheShellAsksFor) {
    auto manifest = nlohmann::json::parse(ReadFile(PRODUCT_MANIFEST));
    std::set<std::string> files;
    // A manifest without "videos" gives a null value here, which loops zero times; every wanted
    // name is then reported as missing.
    for (const auto& video : manifest["videos"]) {
        files.insert(video["file"].get<std::string>());
    }
    std::vector<std::string> wanted{VideoNames::LOGO, VideoNames::INTRO};
    // The sixteen games: chapters 1 and 2, games 1 to 8.
    for (int chapter = 1; chapter <= 2; ++chapter) {
        // Three names a game, an intro and an outro for both values of the flag, make 2 * 8 * 3 =
        // 48 names on top of the first two.
        for (int game = 1; game <= 8; ++game) {
            wanted.push_back(VideoNames::gameIntro(chapter, game));
            wanted.push_back(VideoNames::gameOutro(chapter, game, true));
            wanted.push_back(VideoNames::gameOutro(chapter, game, false));
        }
    }
    // Every lesson of the sample chapters.
    auto start =
        nlohmann::json::parse(ReadFile(std::string(TRACKED_CONTENT) + "/scenes/Start.json"));
    for (const auto& object : start["objects"]) {
        // The empty array as default lets objects without components, and components without
        // chapters, pass as having nothing to add.
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            for (const auto& chapter : component.value("chapters", nlohmann::json::array())) {
                for (const auto& action : chapter["elements"]) {
                    if (action["type"] == "MOVIE") {
                        wanted.push_back(VideoNames::lesson(action["target"].get<std::string>()));
                    }
                }
            }
        }
    }
    // The check goes one way: a manifest video that is not in wanted is accepted, and a name
    // wanted twice does no harm.
    for (const auto& file : wanted) {
        EXPECT_TRUE(files.count(file)) << file;
    }
}

}  // namespace
