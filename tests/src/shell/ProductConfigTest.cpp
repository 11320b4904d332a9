/*
 * Checks the component that holds a product's constants and passes them on when it wakes: names to
 * the save files and the version check, chapters to the action lists, the mixer to the sound
 * manager. Because all this happens at waking, make fills the values in while the object is
 * inactive and activates it last. Values nobody filled in keep the marker UNDEFINED and are listed
 * in a single warning. The last test takes the same path from a scene file instead of from code.
 */
#include "src/shell/ProductConfig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/Harness.h"
#include "src/Modules.h"
#include "src/data/ProductFileNames.h"
#include "src/data/SaveDataManager.h"
#include "src/data/ScoreKeeper.h"
#include "src/data/SettingsFactory.h"
#include "src/data/net/VersionCheck.h"
#include "src/menus/ActionList.h"
#include "src/sound/SoundManager.h"

namespace {

using engine::GameObject;
using engine::LogType;
using NuvUtils::ProductConfig;
using NuvUtils::Interface::ActionList;
using NuvUtils::Interface::ActionSubType;
using NuvUtils::Interface::ActionType;
using NuvUtils::Interface::CapitolList;
using NuvUtils::Interface::InterfaceAction;
using NuvUtils::Sound::SoundManager;
using ::testing::ElementsAre;

// The names follow the order of declaration, so moving a field changes this text. The chapters
// come last and have no marker; an empty list counts as undefined.
constexpr const char* kAllUndefined =
    "The following are/is UNDEFINED: PRODUCT_NAME,PACKAGE_NAME,PRODUCT_ID,VERSION_STRING,"
    "SAVEFILE_FOLDER_NAME,SETTINGS_FILE_NAME,STREAMING_URL_BASE,DOWNLOAD_URL_BASE,"
    "CRASH_REPORTING_UUID,UPDATER_PACKAGE_SUFFIX,chapters";

class ProductConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Written first, so the key is in place before a test touches a save file.
        std::ofstream(h.contentDir() + "/settings.json") << "{\"saveFileKey\": \"k3yT3st!\"}";
        // Fixes the platform, so the results do not depend on the machine that runs the tests.
        engine::Application::overridePlatform(engine::Platform::Android);
        h.registerScene("Start", [](engine::Scene&) {});
        h.registerScene("Interface", [](engine::Scene&) {});
        h.loadScene("Start");
    }
    // A configuration on an object of that name, set up by `fill` before it wakes.
    static ProductConfig& make(const std::string& objectName,
                               const std::function<void(ProductConfig&)>& fill = {}) {
        GameObject& go = GameObject::Create(objectName);
        // On an active object the component would wake as soon as it is added, before fill could
        // set anything.
        go.SetActive(false);
        ProductConfig& config = go.AddComponent<ProductConfig>();
        if (fill) {
            fill(config);
        }
        // Wakes the component. Its messages and the hand-over of its values are done when this
        // returns, so tests can check them without running a frame.
        go.SetActive(true);
        return config;
    }
    static void fillAll(ProductConfig& c) {
        // A new text field that takes part in the warning has to be added here too, or the tests
        // that expect no warning will fail.
        for (std::string* field :
             {&c.PRODUCT_NAME, &c.PACKAGE_NAME, &c.PRODUCT_ID, &c.VERSION_STRING,
              &c.SAVEFILE_FOLDER_NAME, &c.SETTINGS_FILE_NAME, &c.STREAMING_URL_BASE,
              &c.DOWNLOAD_URL_BASE, &c.CRASH_REPORTING_UUID, &c.UPDATER_PACKAGE_SUFFIX}) {
            *field = "x";
        }
        // One chapter, whatever it contains, is enough to keep "chapters" out of the warning.
        c.chapters.emplace_back(1);
    }
    int undefinedWarnings() { return h.logs().countContaining("UNDEFINED: "); }

    engine::testing::Harness h;
};

TEST_F(ProductConfigTest, UnfilledValuesAreReportedInDeclarationOrder) {
    ProductConfig& config = make("Product");
    // The version is logged as it stands, marker included.
    EXPECT_TRUE(h.logs().contains(LogType::Log, "VERSION:UNDEFINED"));
    EXPECT_EQ(h.logs().count(LogType::Warning, kAllUndefined), 1);
    EXPECT_EQ(ProductConfig::getInstance(), &config);
    EXPECT_TRUE(config.showVersionText);
    EXPECT_EQ(config.versionDisplayAlignment, NuvUtils::VersionDisplayAlignment::BottomRight);
    EXPECT_FALSE(config.isDebugConfig());
}

TEST_F(ProductConfigTest, OnlyTheUnfilledNamesAreListed) {
    make("Product", [](ProductConfig& c) {
        fillAll(c);
        c.PRODUCT_ID = "UNDEFINED";
        c.DOWNLOAD_URL_BASE = "undefined";  // only the exact marker counts
        c.chapters.clear();
    });
    EXPECT_TRUE(
        h.logs().contains(LogType::Warning, "The following are/is UNDEFINED: PRODUCT_ID,chapters"));
}

TEST_F(ProductConfigTest, DebugConfigurationAndFilledValuesWarnNothing) {
    // Nothing is filled in here, so the object's name alone keeps the warning away.
    make("CONFIG_DEBUG");
    EXPECT_EQ(undefinedWarnings(), 0);
    h.loadScene("Start");
    make("Product", fillAll);
    // The log was not cleared in between, so zero covers both configurations.
    EXPECT_EQ(undefinedWarnings(), 0);
    EXPECT_TRUE(h.logs().contains(LogType::Log, "VERSION:x"));
}

TEST_F(ProductConfigTest, ChaptersBecomeActionListsOfCopiedActions) {
    ProductConfig& config = make("Product", [](ProductConfig& c) {
        CapitolList first(2);
        first[0] = InterfaceAction(ActionType::MOVIE, "cap1part1", ActionSubType::PART);
        first[1] = InterfaceAction(ActionType::GAME, "cap1game1", ActionSubType::NONE);
        c.chapters = {first, CapitolList(1)};
    });
    ASSERT_EQ(ActionList::chapters().size(), 2u);
    EXPECT_EQ(ActionList::chapters()[0]->Count(), 2);
    // The text is made of target, type and subtype, in that order.
    EXPECT_EQ(ActionList::chapters()[0]->getActionAt(1)->ToString(), "cap1game1 - GAME - NONE");
    // Changes the source after waking; the list must still give the old target, because it holds
    // its own copy of the action.
    config.chapters[0][1].target = "changed";
    EXPECT_EQ(ActionList::chapters()[0]->getActionAt(1)->target, "cap1game1");
}

TEST_F(ProductConfigTest, ConfigurationStaysAcrossScenes) {
    make("Product");
    h.loadScene("Interface");
    ASSERT_NE(ProductConfig::getInstance(), nullptr);
    // Finding the object by name shows that it is still alive in the new scene and not merely
    // remembered by the static instance.
    EXPECT_EQ(GameObject::Find("Product"), &ProductConfig::getInstance()->gameObject());
}

TEST(ProductConfigSuffix, BlankOrUndefinedSuffixesGiveNothing) {
    struct Case {
        const char* suffix;
        std::optional<std::string> expected;
    };
    // Blanks around the suffix are trimmed first, then the whole text is compared with the marker,
    // ignoring case. "  UnDeFiNeD \t" thus gives nothing and " win64 " gives "win64", while
    // "undefined2" and "un defined" are ordinary suffixes. The warning about unfilled values is
    // stricter and accepts only the exact marker.
    for (const Case& c : {Case{"undefined", std::nullopt}, Case{"  UnDeFiNeD \t", std::nullopt},
                          Case{"UNDEFINED", std::nullopt}, Case{"   ", std::nullopt},
                          Case{"", std::nullopt}, Case{" win64 ", "win64"}, Case{"mac", "mac"},
                          Case{"undefined2", "undefined2"}, Case{"un defined", "un defined"}}) {
        EXPECT_EQ(ProductConfig::GetUpdatePackageSuffix(c.suffix), c.expected) << c.suffix;
    }
    // Never attached to an object, so it does not wake; the overload without arguments reads just
    // the field, which still holds the marker.
    ProductConfig config;
    EXPECT_EQ(config.GetUpdatePackageSuffix(), std::nullopt);
    config.UPDATER_PACKAGE_SUFFIX = " linux ";
    EXPECT_EQ(config.GetUpdatePackageSuffix(), "linux");
}

TEST_F(ProductConfigTest, EveryNewSoundManagerGetsTheStoredVolumes) {
    make("Product", [](ProductConfig& c) {
        fillAll(c);
        c.SETTINGS_FILE_NAME = "product_settings";
        c.defaultAudioMixer = std::make_shared<engine::AudioMixerGroup>("Master");
    });
    EXPECT_EQ(SoundManager::mixer(), ProductConfig::getInstance()->defaultAudioMixer);
    auto& store = NuvUtils::Data::SaveDataManager::getInstance();
    NuvUtils::Data::SettingsFactory::SetSettingsReference(store);
    // Three different values, so volumes applied to the wrong layer would show.
    store.sfxVolume(0.3f);
    store.voiceVolume(0.6f);
    store.backgroundVolume(0.2f);
    // Two rounds, because the volumes must reach every recreated manager and not just the first.
    for (int run = 0; run < 2; ++run) {
        SoundManager::reset();
        // Cleared in each round, so the count of 1 belongs to the manager created next.
        h.logs().clear();
        auto manager = SoundManager::getInstance();
        EXPECT_EQ(h.logs().count(LogType::Log, "Sound Manager recreated aplying volume!"), 1);
        EXPECT_FLOAT_EQ(manager->getLayerByName("SFX")->Volume(), 0.3f);
        EXPECT_FLOAT_EQ(manager->getLayerByName("VOICE")->Volume(), 0.6f);
        EXPECT_FLOAT_EQ(manager->getLayerByName("BACKGROUND")->Volume(), 0.2f);
    }
}

TEST_F(ProductConfigTest, NamesReachTheStoresAndTheVersionCheck) {
    // Before a configuration wakes, the name is the marker itself.
    EXPECT_EQ(NuvUtils::Data::ProductFileNames::SettingsFileName(), "UNDEFINED");
    make("Product", [](ProductConfig& c) {
        c.PACKAGE_NAME = "ro.nuv.magazine";
        c.SAVEFILE_FOLDER_NAME = "NuvMagazine";
        c.SETTINGS_FILE_NAME = "nuv_settings";
    });
    EXPECT_EQ(NuvUtils::Data::VersionCheck::PackageName(), "ro.nuv.magazine");
    // Fetched after the configuration has woken, so the store is seen with the product's names.
    auto& store = NuvUtils::Data::SaveDataManager::getInstance();
    EXPECT_EQ(store.saveFile().Name(), "nuv_settings");
    EXPECT_EQ(store.saveFile().Folder(), "NuvMagazine");
    // The file exists although the test saved nothing itself. It lies directly in the data
    // directory, not under the folder name, and carries the extension that Name() leaves out.
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() + "/nuv_settings.sav"));
}

TEST_F(ProductConfigTest, FirstSceneFileMakesTheConfigurationAndTheScoreKeeper) {
    // Makes the component types known under the names used in the scene file, so it has to come
    // before the load.
    NuvUtils::registerModules();
    std::filesystem::create_directories(h.contentDir() + "/scenes");
    // One object carries both components, with the configuration listed first. The enum values are
    // given as text, which the checks on alignment and chapter actions below see converted.
    std::ofstream(h.contentDir() + "/scenes/First.json") << R"({"objects": [{
        "name": "Product",
        "components": [
          {"type": "ProductConfig", "SAVEFILE_FOLDER_NAME": "NuvMagazine",
           "SETTINGS_FILE_NAME": "nuv_settings", "isDebugConfig": true,
           "versionDisplayAlignment": "TopLeft",
           "chapters": [{"elements": [
             {"type": "MOVIE", "subType": "PART", "target": "cap1part1"},
             {"type": "GAME", "subType": "GAME_DIFICULTY", "target": "cap1game1"}]}]},
          {"type": "ScoreKeeperCreator"}
        ]}]})";
    // Makes each scene file loadable by its name without extension: First.json becomes "First".
    engine::SceneFile::registerFolder(h.contentDir() + "/scenes");
    h.loadScene("First");
    h.step();
    ProductConfig* config = ProductConfig::getInstance();
    ASSERT_NE(config, nullptr);
    // Here the flag comes from the file, as the object's name is "Product".
    EXPECT_TRUE(config->isDebugConfig());
    EXPECT_EQ(config->versionDisplayAlignment, NuvUtils::VersionDisplayAlignment::TopLeft);
    ASSERT_EQ(ActionList::chapters().size(), 1u);
    EXPECT_EQ(ActionList::chapters()[0]->getActionAt(1)->ToString(),
              "cap1game1 - GAME - GAME_DIFICULTY");
    auto& keeper = NuvUtils::Data::ScoreKeeper::getInstance();
    EXPECT_EQ(keeper.profileName, "default");
    EXPECT_TRUE(keeper.highScoreOnly);
    EXPECT_EQ(keeper.saveFile().Folder(), "NuvMagazine");
    // The file name comes from the profile, "default" giving "default_points.sav", while the
    // folder is the one from the configuration. The settings file name plays no part.
    EXPECT_EQ(keeper.saveFile().Name(), "default_points.sav");
}

}  // namespace
