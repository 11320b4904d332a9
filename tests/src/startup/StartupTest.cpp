/*
 * Runs the product's start-up in the test engine, from loading the Start scene with its GlobalInit
 * component to the arrival at the player scene. The main fixture points all network addresses at a
 * closed local port, so outcomes do not depend on a connection, and sets overrides and stored
 * settings before the scene loads, since start-up reads them then. The later tests build their own
 * harness instead, to cover two runs over the same folder and a start without a settings file.
 * Results are read from the log, global engine state and the last movie request.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlatformServices.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"
#include "src/Modules.h"
#include "src/common/ProductSettings.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/data/net/ConnectivityChecker.h"
#include "src/logging/FileLogger.h"
#include "src/logging/NUVLogger.h"
#include "src/logging/OnlineLogger.h"
#include "src/shell/AndroidInit.h"
#include "src/shell/GlobalInit.h"
#include "src/shell/MovieConfig.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "src/video/FullscreenPlayer.h"

using namespace NuvUtils;
using engine::LogType;

namespace {

// The content folder is found through NUV_SOURCE_DIR; without that variable, the tests must be run
// from the folder that holds "content".
engine::testing::Harness::Options productContent() {
    engine::testing::Harness::Options options;
    const char* source = std::getenv("NUV_SOURCE_DIR");
    options.contentDir = std::string(source ? source : ".") + "/content";
    return options;
}

// Holds the engine as a member, so it already exists when SetUp registers modules and scenes, and
// each test starts with a new one.
class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        NuvUtils::registerModules();
        // Every probe of the connectivity check goes to a closed local port.
        for (const char* key : Data::ConnectivityChecker::ADDRESS_SETTINGS) {
            ProductSettings::Override(key, "http://127.0.0.1:9/");
        }
        ProductSettings::Override("publisherWebSiteUrl", "http://127.0.0.1:9");
        ProductSettings::Override("publisherServiceUrl", "http://127.0.0.1:9");
        // An empty scene is enough, because the tests only need the navigator to arrive there and
        // then read what was requested.
        h.registerScene("VideoPlayer", [](engine::Scene&) {});
        h.registerScene("Start", [](engine::Scene&) {
            // The template is set after the component has been added, so start-up has to pick it
            // up later than the component's creation.
            auto& init = engine::GameObject::Create("Product").AddComponent<GlobalInit>();
            init.loadingScreenTemplate =
                engine::Resources::Load<engine::Prefab>("prefabs/LoadingScreen");
        });
    }
    // Loads the first scene and runs until the navigator has reached the player scene.
    bool startUp() {
        h.loadScene("Start");
        // Returns false if the scene is not reached within the limit, so callers wrap it in
        // ASSERT_TRUE rather than check a half-finished start.
        return h.runUntil([] { return engine::SceneManager::activeSceneName() == "VideoPlayer"; },
                          10);
    }

    engine::testing::Harness h{productContent()};
};

// The parameter says whether the online services come up; start-up must reach the same scene
// either way.
class StartupOutcomeTest : public StartupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartupOutcomeTest, EitherServiceOutcomeLeadsToTheLogoRequestAndThePlayerScene) {
    bool servicesUp = GetParam();
    // Replaces the setting before the scene loads, and the log line checked below shows which
    // outcome start-up took.
    ProductSettings::Override("onlineServicesAvailable", servicesUp ? "true" : "false");
    EXPECT_TRUE(Video::FullscreenPlayer::isDebug()) << "until the start-up says otherwise";
    ASSERT_TRUE(startUp());
    EXPECT_FALSE(Video::FullscreenPlayer::isDebug());
    EXPECT_EQ(h.logs().count(LogType::Log, std::string("Online services initialised: ") +
                                               (servicesUp ? "True" : "False")),
              1);
    EXPECT_EQ(h.logs().count(LogType::Log, "Client has right version."), 1);
    // The content folder has its settings file here, so the complaint about a missing one must not
    // appear.
    EXPECT_EQ(h.logs().countContaining("Product settings file"), 0);
    EXPECT_EQ(h.logs().count(LogType::Log, "Loading screen template set: LoadingScreen"), 1);
    EXPECT_EQ(h.logs().count(LogType::Log, "Loading:VideoPlayer"), 1);
    EXPECT_TRUE(engine::Application::runInBackground());
    EXPECT_EQ(engine::Application::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(Data::SettingsFactory::Settings(), &Data::SaveDataManager::getInstance());

    // The request stays readable after the scene change. It asks for the logo without any controls
    // or a way to skip it, and goes on to the Interface scene.
    const auto& movie = MovieConfig::lastInstance();
    ASSERT_TRUE(movie.has_value());
    EXPECT_EQ(movie->targetMovie, "logo.mp4");
    EXPECT_EQ(movie->targetScene, "Interface");
    EXPECT_EQ(movie->prevScene, "Interface");
    EXPECT_FALSE(movie->skipable);
    EXPECT_FALSE(movie->useLoadingScreen);
    EXPECT_FALSE(movie->showControlUI);
    EXPECT_FALSE(movie->showRestartAndContinue);
    EXPECT_FALSE(movie->useActionListForNavigation);
    EXPECT_EQ(movie->type, MovieConfig::MovieType::FORCED_TEMP_FILE);
    EXPECT_TRUE(movie->hideBackButton);
}

// Bool() runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(Services, StartupOutcomeTest, ::testing::Bool());

TEST_F(StartupTest, LoggersAreConsoleFileOnlineInThatOrder) {
    ASSERT_TRUE(startUp());
    auto loggers = Common::Logging::NUVLogger::Instance().Loggers();
    ASSERT_EQ(loggers.size(), 3u);
    // The cast gives null for any other logger type, so these two checks fix the positions of the
    // file and online loggers.
    EXPECT_NE(dynamic_cast<Common::Logging::FileLogger*>(loggers[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<Common::Logging::OnlineLogger*>(loggers[2].get()), nullptr);
}

TEST_F(StartupTest, StoredQualityAndLayerVolumesAreApplied) {
    auto& settings = Data::SaveDataManager::getInstance();
    // Stored as 1 while the engine is set to 3 below, so finding 1 afterwards proves that start-up
    // applied the stored level.
    settings.QualityLevel(1);
    // Each layer gets its own value, so volumes applied to the wrong layer would show up.
    settings.backgroundVolume(0.25f);
    settings.sfxVolume(0.5f);
    settings.voiceVolume(0.75f);
    Sound::SoundManager::reset();  // a fresh manager starts with every layer at 1
    engine::QualitySettings::SetQualityLevel(3);
    ASSERT_TRUE(startUp());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    auto manager = Sound::SoundManager::getInstance();
    EXPECT_FLOAT_EQ(manager->getLayerByName("BACKGROUND")->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(manager->getLayerByName("SFX")->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(manager->getLayerByName("VOICE")->Volume(), 0.75f);
}

// The parameter is the stored offline-video setting, which must be written before start-up reads
// it.
class StartupOfflineTest : public StartupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartupOfflineTest, ConnectivityCheckStartsUnlessVideosAreStoredOffline) {
    bool offline = GetParam();
    Data::SaveDataManager::getInstance().OfflineVideoStorage(offline);
    ASSERT_TRUE(startUp());
    // With offline storage the status must still be NOT_CHECKED. Without it any other status will
    // do, even a failed check, since the probes go to a closed port.
    EXPECT_EQ(Data::ConnectivityChecker::Status() == Data::ConnectivityStatus::NOT_CHECKED,
              offline);
}

INSTANTIATE_TEST_SUITE_P(Storage, StartupOfflineTest, ::testing::Bool());

TEST(AndroidInit, DisableAnalytcsSwitchesAnalyticsOff) {
    engine::testing::Harness h;
    AndroidInit::DisableAnalytcs();
    EXPECT_FALSE(engine::PlatformServices::analyticsEnabled());
    EXPECT_EQ(engine::PlatformServices::analyticsDisableCount(), 1);
}

}  // namespace

namespace {
// One run of the product's start-up with its files in `folder`; `duringRun` acts once the
// settings are handed out.
void runStartup(const std::string& folder, const std::function<void()>& duringRun) {
    // Each run has its own engine, destroyed on return. Only the files in the folder carry over to
    // the next run.
    engine::testing::Harness h{productContent()};
    // Both paths are set before the scene loads, so that start-up reads and writes its files in
    // the shared folder.
    engine::Application::setDocumentsPath(folder + "/documents");
    engine::Application::setPersistentDataPath(folder + "/data");
    NuvUtils::registerModules();
    engine::Application::setCommandLineArgs({"disable_connectivity"});
    for (const char* key : Data::ConnectivityChecker::ADDRESS_SETTINGS) {
        ProductSettings::Override(key, "http://127.0.0.1:9/");
    }
    ProductSettings::Override("publisherWebSiteUrl", "http://127.0.0.1:9");
    ProductSettings::Override("publisherServiceUrl", "http://127.0.0.1:9");
    h.registerScene("VideoPlayer", [](engine::Scene&) {});
    h.registerScene("Start", [](engine::Scene&) {
        engine::GameObject::Create("Product").AddComponent<GlobalInit>();
    });
    h.loadScene("Start");
    // A failed ASSERT returns from this helper only, not from the calling test; duringRun is then
    // skipped.
    ASSERT_TRUE(h.runUntil([] { return Data::SettingsFactory::Settings() != nullptr; }, 5));
    duringRun();
    // The frames and the quit notice must come after the change and while the engine still exists,
    // so that the save file is complete before the second run reads it.
    h.runFrames(5);
    engine::Application::notifyQuitting();  // pending save-file writes finish
}

TEST(StartupRuns, ASecondRunKeepsTheSettingsOfTheFirst) {
    std::string folder = (std::filesystem::temp_directory_path() / "nuv-runs-XXXXXX").string();
    // mkdtemp replaces the trailing X characters in place, so the string itself holds the real
    // folder name afterwards.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    runStartup(folder, [] { Data::SettingsFactory::Settings()->sfxVolume(0.3f); });
    // Keeps -1 if the second run never gets as far as its callback, so the comparison below fails
    // instead of passing by accident.
    float seen = -1;
    runStartup(folder, [&] { seen = Data::SettingsFactory::Settings()->sfxVolume(); });
    // EXPECT rather than ASSERT, so the folder is removed even when the value is wrong.
    EXPECT_FLOAT_EQ(seen, 0.3f);
    std::filesystem::remove_all(folder);
}
}  // namespace

namespace {
TEST(StartupWithoutProductSettings, NamesTheMissingFileOnceAtStart) {
    engine::testing::Harness h;  // its content folder has no settings.json
    NuvUtils::registerModules();
    engine::Application::setCommandLineArgs({"disable_connectivity"});
    h.registerScene("VideoPlayer", [](engine::Scene&) {});
    h.registerScene("Start", [](engine::Scene&) {
        engine::GameObject::Create("Product").AddComponent<GlobalInit>();
    });
    h.loadScene("Start");
    ASSERT_TRUE(h.runUntil([] { return Data::SettingsFactory::Settings() != nullptr; }, 5));
    // Changes a setting so that there is something to save, which gives the log a flush to compare
    // against.
    Data::SettingsFactory::Settings()->sfxVolume(0.3f);
    h.runFrames(5);

    const std::string missing = "Product settings file " + h.contentDir() +
                                "/settings.json is missing: the save-file key and the "
                                "publisher's addresses are unknown, so settings and scores "
                                "cannot be saved.";
    // The exact count matters: the message must appear, but not again when the setting is changed.
    EXPECT_EQ(h.logs().count(LogType::Error, missing), 1);
    // Said before anything is saved.
    const auto entries = h.logs().entries();
    auto named = std::find_if(entries.begin(), entries.end(),
                              [&](const auto& e) { return e.message == missing; });
    auto flushed = std::find_if(entries.begin(), entries.end(), [](const auto& e) {
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        return e.message.rfind("Flushing save file", 0) == 0;
    });
    // The earlier entry has the smaller iterator. If the message were absent, named would be end()
    // and the check would fail.
    EXPECT_LT(named, flushed);
}
}  // namespace
