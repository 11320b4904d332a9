/*
 * Runs the loading screen prefab and text configuration of the content folder through real
 * Navigator loads inside an engine harness. A test loads the prefab, hands it to the Navigator
 * singleton as template, then starts a load or forces the screen, and steps simulated time until
 * the expected state appears. The template has to be set before the load or the forced show,
 * because the screen that the tests inspect is the copy made at that call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"
#include "src/Modules.h"
#include "src/shell/LoadingScreen.h"
#include "src/shell/LoadingScreenTextConfig.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/shell/SceneInitMonitor.h"

namespace {

using engine::Time;
using NuvUtils::LoadingScreen;
using NuvUtils::NavigationEventParams;
using NuvUtils::NavigationEventSystem;
using NuvUtils::Navigator;

// The sample product's content folder.
engine::testing::Harness::Options productContent() {
    engine::testing::Harness::Options options;
    // Without NUV_SOURCE_DIR the path becomes "./content", so the tests then have to run from the
    // folder that holds it.
    const char* source = std::getenv("NUV_SOURCE_DIR");
    options.contentDir = std::string(source ? source : ".") + "/content";
    return options;
}

class ProductLoadingScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        NuvUtils::registerModules();
        // Both scenes are empty. A name that is not registered here, such as "Nowhere" below,
        // gives a load that fails.
        for (const char* name : {"Start", "Game"}) {
            h.registerScene(name, [](engine::Scene&) {});
        }
        h.loadScene("Start");
    }

    // Built before SetUp runs, so the content folder is already set when the Start scene loads.
    engine::testing::Harness h{productContent()};
};

TEST_F(ProductLoadingScreenTest, ShippedPrefabCarriesTheNavigatorThroughALoad) {
    auto prefab = engine::Resources::Load<engine::Prefab>("prefabs/LoadingScreen");
    ASSERT_TRUE(prefab);
    Navigator::getInstance().setLoadingScreenTemplate<LoadingScreen>(prefab);

    std::vector<float> completions;
    float t0 = Time::time();
    ASSERT_TRUE(Navigator::getInstance().LoadLevel("Game"));
    auto* screen = dynamic_cast<LoadingScreen*>(Navigator::getInstance().loadingScreen());
    ASSERT_NE(screen, nullptr);
    // The copy's fields point into the copy, not into the prefab.
    ASSERT_TRUE(screen->bg);
    EXPECT_EQ(&screen->bg->gameObject(), screen->gameObject().findChild("Background"));
    EXPECT_EQ(screen->characters.size(), 2u);
    ASSERT_TRUE(screen->animObject);
    // This handle turns false once the screen is destroyed, so it can be tested after the load,
    // when the raw pointer would dangle.
    engine::Ref<LoadingScreen> kept(screen);

    ASSERT_TRUE(h.runUntil([] { return engine::SceneManager::activeSceneName() == "Game"; }, 2));
    NavigationEventSystem::getInstance()->NavigationCompleteEvent.add(
        [&](const NavigationEventParams&) { completions.push_back(Time::time()); });
    Navigator::getInstance();
    ASSERT_TRUE(h.runUntil([&] { return !completions.empty(); }, 2));
    // Two fades of 0.5 s and a few frames of loading between them.
    EXPECT_GE(completions[0] - t0, 1.0f);
    // The upper limit is 1.0 + 0.1 = 1.1 s, which leaves at most six frames at 60 per second for
    // the load itself.
    EXPECT_LE(completions[0] - t0, 1.0f + 6.0f / 60.0f);
    h.step();
    EXPECT_FALSE(kept);
    EXPECT_FALSE(Navigator::getInstance().isLoading());
}

TEST_F(ProductLoadingScreenTest, FailedLoadUncoversAlthoughTheCurrentSceneNeverReportsReady) {
    // The current scene's monitor waits without a limit and is never told the scene is ready.
    engine::GameObject::Create("Monitor").AddComponent<NuvUtils::SceneInitMonitor>();
    auto prefab = engine::Resources::Load<engine::Prefab>("prefabs/LoadingScreen");
    ASSERT_TRUE(prefab);
    Navigator::getInstance().setLoadingScreenTemplate<LoadingScreen>(prefab);
    // The request is accepted even for an unknown scene. The failure shows only while the load
    // runs, when the screen is already up and has to be taken down again.
    ASSERT_TRUE(Navigator::getInstance().LoadLevel("Nowhere"));
    engine::Ref<LoadingScreen> screen(
        dynamic_cast<LoadingScreen*>(Navigator::getInstance().loadingScreen()));
    ASSERT_TRUE(screen);

    ASSERT_TRUE(h.runUntil([&] { return !screen; }, 3));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Start");
    EXPECT_FALSE(Navigator::getInstance().isLoading());
    // A new load is accepted, so the failed one left no busy state behind.
    EXPECT_TRUE(Navigator::getInstance().LoadLevel("Game"));
}

TEST_F(ProductLoadingScreenTest, ShippedTextConfigReadsWithoutComplaint) {
    NuvUtils::LoadingScreenTextConfig config = NuvUtils::LoadingScreenTextConfig::GetConfig();
    EXPECT_EQ(config.Text, "Vă rugăm să așteptați!\nSe verifică fișierele...");
    EXPECT_EQ(config.GetAlignment(), engine::TextAlignment::Center);
    // An entry of whatever log type fails this, not just errors.
    EXPECT_TRUE(h.logs().entries().empty());
}

TEST_F(ProductLoadingScreenTest, ForcedScreenShowsTheShippedTextOpaque) {
    auto prefab = engine::Resources::Load<engine::Prefab>("prefabs/LoadingScreen");
    ASSERT_TRUE(prefab);
    Navigator::getInstance().setLoadingScreenTemplate<LoadingScreen>(prefab);
    auto* screen = dynamic_cast<LoadingScreen*>(
        Navigator::getInstance().ShowLoadingScreenTillNextScene(true, true));
    ASSERT_NE(screen, nullptr);
    engine::TextMesh* text = screen->text();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Vă rugăm să așteptați!\nSe verifică fișierele...");
    EXPECT_EQ(text->sortingLayerName(), screen->bg->sortingLayerName());
    // Colours are read before a frame has run, so alpha 1 means that the forced screen starts
    // opaque instead of fading in.
    EXPECT_EQ(text->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(screen->bg->color, (engine::Color{1, 1, 1, 1}));
    h.runFrames(3);
    EXPECT_TRUE(h.logs().messages(engine::LogType::Error).empty());
}

}  // namespace
