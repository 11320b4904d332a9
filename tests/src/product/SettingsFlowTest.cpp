#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ProductRun.h"
#include "engine/core/Application.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Resources.h"
#include "engine/scene/Prefab.h"
#include "src/data/SettingsFactory.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "src/ui/SettingsCanvas.h"

namespace product_test {
namespace {

// One run of the whole product on `folder`, from start-up to the menu, then `inMenu`, then
// the program quits.
void runToMenu(const std::string& folder, const std::function<void(ProductSession&)>& inMenu) {
    ProductSession run(folder);
    ASSERT_TRUE(run.startToMenu()) << "stuck in " << run.active();
    inMenu(run);
    run.h.runFrames(5);
    engine::Application::notifyQuitting();  // pending save-file writes finish
}

// A parent opens the settings from the menu, halves the voices and lowers the quality; the
// program quits and starts again on the same data, which keeps and applies both.
TEST(SettingsFlow, ChangesMadeOnTheSettingsScreenOutliveARestart) {
    if (!sceneExists("Start")) {
        GTEST_SKIP() << "no assembled content in " << assembledContent();
    }
    std::string folder = (fs::temp_directory_path() / "nuv-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    int qualityBefore = -1;
    runToMenu(folder, [&](ProductSession& run) {
        auto panel = engine::Resources::Load<engine::Prefab>("prefabs/SettingsCanvas");
        ASSERT_TRUE(panel);
        auto& canvas = engine::Instantiate(panel->root());
        run.h.step();
        canvas.GetComponent<NuvUtils::UI::SettingsCanvas>()->Activate();
        run.h.step();
        qualityBefore = engine::QualitySettings::GetQualityLevel();
        ASSERT_GT(qualityBefore, 0) << "the start-up leaves room to lower the quality";
        ASSERT_TRUE(run.h.clickObject("SettingsCanvas/Panel/Rows/Quality/Left"));
        ASSERT_TRUE(run.h.clickObject("SettingsCanvas/Panel/Rows/Voice/Slider"));  // the middle
        ASSERT_TRUE(run.h.clickObject("SettingsCanvas/Panel/Apply"));
        run.h.runFor(0.2f);
    });
    if (HasFatalFailure()) {
        return;
    }
    runToMenu(folder, [&](ProductSession&) {
        auto* settings = NuvUtils::Data::SettingsFactory::Settings();
        ASSERT_NE(settings, nullptr);
        EXPECT_NEAR(settings->voiceVolume(), 0.5f, 0.02f);
        EXPECT_EQ(settings->QualityLevel(), qualityBefore - 1);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), qualityBefore - 1);
        auto manager = NuvUtils::Sound::SoundManager::getInstance();
        EXPECT_NEAR(manager->getLayerByName("VOICE")->Volume(), 0.5f, 0.02f);
    });
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace product_test
