/*
 * Tests the settings store from its first start through upgrades of older documents, typed access,
 * custom flags and use by the shell. A setter checks its value, writes the save document,
 * announces the change and, for the three layer volumes, then sets the sound layer; one shared
 * journal records announcements and layer changes so that this order can be compared. Values are
 * kept as text, so many tests look at the decrypted preference copy or at raw flags. Documents
 * from an earlier run are stored before the first request for the store, since opening it reads
 * and upgrades them.
 */
#include "src/data/SaveDataManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "src/data/ProductFileNames.h"
#include "src/data/ResolutionText.h"
#include "src/data/SettingsFactory.h"
#include "src/shell/ShellSettings.h"
#include "src/sound/SoundManager.h"
#include "tests/src/data/DataFixture.h"

namespace data_test {
namespace {

using namespace NuvUtils::Data;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Names the save document, and so also the preference and the .sav file that the fixture's helpers
// read.
constexpr const char* kSettingsName = "nuv_settings";

// A store on the phone with the product's file names, a known screen and quality level, and
// a recorder of the sound-layer volumes it sends.
class SaveDataManagerTest : public DataFixture {
  protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The names must be provided before a save file or a store is opened.
        ProductFileNames::provide([] { return std::string("NuvFolder"); },
                                  [] { return std::string(kSettingsName); });
        engine::Screen::setSize(1280, 720);
        // Three levels make 0 to 2 the valid indices, with Medium as the current one. The first
        // start stores that index.
        engine::QualitySettings::setNames({"Low", "Medium", "High"}, 1);
        auto sound = NuvUtils::Sound::SoundManager::getInstance();
        for (const char* name : {"BACKGROUND", "VOICE", "SFX"}) {
            // A copy for each round, so each listener keeps its own layer name.
            std::string layer = name;
            sound->getLayerByName(layer)->VolumeChangedEvent.add([this, layer](float volume) {
                journal.push_back("layer " + layer + "=" + SaveFileNode::TextOf(volume));
            });
        }
    }
    float layerVolume(const char* name) {
        return NuvUtils::Sound::SoundManager::getInstance()->getLayerByName(name)->Volume();
    }

    // Stores a document as an earlier run would have left it.
    void storeDocument(std::initializer_list<std::pair<std::string, std::string>> members) {
        // Goes through the save file directly, because opening a store here would add the defaults
        // and run the upgrade.
        SaveFile file("NuvFolder", kSettingsName);
        for (const auto& [key, value] : members) {
            file.Set(key, value);
        }
        file.Flush();
        // Clearing after the flush lets a test count from zero the flushes made by the store.
        logs().clear();
    }
    // Records SettingsChanged into the journal, together with the stored copy's value at
    // that moment.
    void listen(SaveDataManager& store) {
        // Reads the stored copy inside the listener, which shows whether the value was written
        // before the announcement. The key must exist by then, as the lookup is dereferenced
        // without a check.
        store.SettingsChanged().add([this](SettingsType type) {
            auto stored = SaveDocument::Parse(preferenceCopy(kSettingsName));
            journal.push_back(std::string("event ") + ToString(type) +
                              " stored=" + stored->Get(ToString(type))->text);
        });
    }
    // Counts writes by their log line. The first start writes as well, so tests that begin with
    // one compare against an earlier count.
    int flushes() { return logs().count(std::string("Flushing save file ") + kSettingsName); }

    std::vector<std::string> journal;
};

TEST_F(SaveDataManagerTest, FirstStartWritesTheSixteenDefaultsInOrder) {
    SaveDataManager& store = SaveDataManager::getInstance();
    // The order is part of the expectation, because the document lists its members in the order
    // they were added.
    EXPECT_THAT(
        store.saveFile().Flags(),
        ElementsAre("RESOLUTION", "BACKGROUND_VOLUME", "SFX_VOLUME", "VOICE_VOLUME", "MOVIE_VOLUME",
                    "QUALITY", "PLAYED_INTRO", "GGS_ASK_STATE", "GGS_AUTO_LOGIN", "VERSION",
                    "PROMPT_FOR_UPDATE", "ACCEPTED_PRIVACY_POLICY", "OFFLINE_VIDEO",
                    "MOBILE_VIDEO_LOAD_MODE", "ANDROID_VIDEO_API", "WINDOWS_VIDEO_API"));
    // The resolution and the quality index come from the values set in SetUp; the other defaults
    // do not depend on the fixture.
    std::string expected =
        "{\"RESOLUTION\":\"1280x720\", \"BACKGROUND_VOLUME\":\"0.126\", \"SFX_VOLUME\":\"0.7\", "
        "\"VOICE_VOLUME\":\"1\", \"MOVIE_VOLUME\":\"1\", \"QUALITY\":\"1\", "
        "\"PLAYED_INTRO\":\"false\", \"GGS_ASK_STATE\":\"true\", \"GGS_AUTO_LOGIN\":\"true\", "
        "\"VERSION\":\"11\", \"PROMPT_FOR_UPDATE\":\"true\", "
        "\"ACCEPTED_PRIVACY_POLICY\":\"false\", \"OFFLINE_VIDEO\":\"false\", "
        "\"MOBILE_VIDEO_LOAD_MODE\":\"0\", \"ANDROID_VIDEO_API\":\"0\", "
        "\"WINDOWS_VIDEO_API\":\"FORCE_MF_HW\"}";
    EXPECT_EQ(fileCopy(kSettingsName), expected);
    EXPECT_EQ(preferenceCopy(kSettingsName), expected);
    // A new document starts at version 11, so there is nothing to upgrade.
    EXPECT_FALSE(logs().contains("Performed SaveFileUpdate"));
    EXPECT_FLOAT_EQ(store.backgroundVolume(), 0.126f);
    EXPECT_EQ(store.WindowsVideoAPI(), WindowsVideoAPI::FORCE_MF_HW);
    EXPECT_EQ(store.QualityLevelName(), "Medium");
    EXPECT_EQ(SaveDataManager::instance(), &store);
}

TEST_F(SaveDataManagerTest, VersionEightDocumentIsUpgradedAndKeepsTheOldVideoModeKey) {
    storeDocument({{"VERSION", "8"}, {"MOBILE_VIDEO_PLAYBACK_MODE", "2"}});
    SaveDataManager& store = SaveDataManager::getInstance();
    // The 2 was stored under the older key; the upgrade copies it to the new key and leaves the
    // older one in place.
    EXPECT_EQ(store.MobileVideoLoadMode(), 2);
    // The upgrade from version 8 does not add this key, and a missing flag reads as false.
    EXPECT_FALSE(store.AcceptedPrivacyPolicy());
    EXPECT_EQ(store.saveFile()["VERSION"].AsInt(), 11);
    // VERSION is changed in place and keeps its position, while the new key goes to the end.
    EXPECT_EQ(preferenceCopy(kSettingsName),
              "{\"VERSION\":\"11\", \"MOBILE_VIDEO_PLAYBACK_MODE\":\"2\", "
              "\"MOBILE_VIDEO_LOAD_MODE\":\"2\"}");
    EXPECT_EQ(logs().count(engine::LogType::Log, "Performed SaveFileUpdate"), 1);
    // All upgrade steps together cost one write.
    EXPECT_EQ(flushes(), 1);
}

struct UpgradeCase {
    const char* storedVersion;  // nullptr: no VERSION key
    // Compared in order, so a step that adds its keys at another point shows up as a failure.
    std::vector<std::string> keysAfter;
    bool upgraded;
};

// The base fixture is already a test class, so only the parameter interface is added rather than a
// second test base.
class SaveDataManagerUpgradeTest : public SaveDataManagerTest,
                                   public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(SaveDataManagerUpgradeTest, StepsRunByStoredVersion) {
    const UpgradeCase& c = GetParam();
    if (c.storedVersion) {
        // PLAYED_INTRO is stored as true, which differs from its default, so the last check can
        // tell a kept value from a reset one.
        storeDocument({{"PLAYED_INTRO", "true"}, {"VERSION", c.storedVersion}});
    } else {
        storeDocument({{"PLAYED_INTRO", "true"}});
    }
    SaveDataManager& store = SaveDataManager::getInstance();
    EXPECT_THAT(store.saveFile().Flags(), ElementsAreArray(c.keysAfter));
    EXPECT_EQ(logs().contains("Performed SaveFileUpdate"), c.upgraded);
    EXPECT_TRUE(store.playedIntro());
}

// The later the stored version, the fewer keys are added. Without a version all steps run and
// VERSION itself comes last; from 4 three keys are added; from 10 none, yet the upgrade is still
// reported; at 11 nothing happens.
INSTANTIATE_TEST_SUITE_P(
    Versions, SaveDataManagerUpgradeTest,
    ::testing::Values(UpgradeCase{nullptr,
                                  {"PLAYED_INTRO", "OFFLINE_VIDEO", "GGS_ASK_STATE",
                                   "GGS_AUTO_LOGIN", "PROMPT_FOR_UPDATE", "ACCEPTED_PRIVACY_POLICY",
                                   "MOBILE_VIDEO_LOAD_MODE", "VERSION"},
                                  true},
                      UpgradeCase{"4",
                                  {"PLAYED_INTRO", "VERSION", "PROMPT_FOR_UPDATE",
                                   "ACCEPTED_PRIVACY_POLICY", "MOBILE_VIDEO_LOAD_MODE"},
                                  true},
                      UpgradeCase{"10", {"PLAYED_INTRO", "VERSION"}, true},
                      UpgradeCase{"11", {"PLAYED_INTRO", "VERSION"}, false}));

TEST_F(SaveDataManagerTest, StoringWritesThenAnnouncesThenSetsTheLayer) {
    SaveDataManager& store = SaveDataManager::getInstance();
    listen(store);
    int before = flushes();
    store.backgroundVolume(0.0f);
    store.voiceVolume(1.0f);
    store.sfxVolume(0.25f);
    store.MovieVolume(0.5f);
    store.playedIntro(true);
    // Storing the same value again still writes and announces, which is why six calls give six
    // flushes and two equal events.
    store.playedIntro(true);
    // The stored value is already in place at each event, and the layer changes after it.
    // MOVIE_VOLUME has no layer entry.
    EXPECT_THAT(
        journal,
        ElementsAre("event BACKGROUND_VOLUME stored=0", "layer BACKGROUND=0",
                    "event VOICE_VOLUME stored=1", "layer VOICE=1", "event SFX_VOLUME stored=0.25",
                    "layer SFX=0.25", "event MOVIE_VOLUME stored=0.5",
                    "event PLAYED_INTRO stored=true", "event PLAYED_INTRO stored=true"));
    EXPECT_EQ(flushes() - before, 6);
    EXPECT_EQ(layerVolume("BACKGROUND"), 0.0f);
    EXPECT_EQ(layerVolume("SFX"), 0.25f);
}

TEST_F(SaveDataManagerTest, ValuesOutOfRangeRaiseAndChangeNothing) {
    SaveDataManager& store = SaveDataManager::getInstance();
    listen(store);
    std::string document = preferenceCopy(kSettingsName);
    int before = flushes();
    using Setter = void (SaveDataManager::*)(float);
    // Getter and setter share a name, so the cast picks the overload that takes a float.
    for (Setter setter : {static_cast<Setter>(&SaveDataManager::backgroundVolume),
                          static_cast<Setter>(&SaveDataManager::sfxVolume),
                          static_cast<Setter>(&SaveDataManager::voiceVolume),
                          static_cast<Setter>(&SaveDataManager::MovieVolume)}) {
        // NaN compares false with everything, so a test for "below 0 or above 1" would let it
        // through; the range check has to refuse it as well.
        for (float value : {1.5f, 1.0001f, -0.01f, std::numeric_limits<float>::quiet_NaN()}) {
            try {
                (store.*setter)(value);
                ADD_FAILURE() << "accepted " << value;
            } catch (const NuvUtils::ArgumentError& e) {
                EXPECT_STREQ(e.what(), "Invalid value, must be between 0f and 1f!");
            }
        }
    }
    // With three names the highest valid level is 2, so these are the nearest values outside on
    // either side.
    for (int level : {-1, 3}) {
        try {
            store.QualityLevel(level);
            ADD_FAILURE() << "accepted " << level;
        } catch (const NuvUtils::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "Invalid value, must be between 0 and 3!");
        }
    }
    EXPECT_EQ(preferenceCopy(kSettingsName), document);
    EXPECT_FLOAT_EQ(store.backgroundVolume(), 0.126f);
    // The layer still has its own 1.0 although the store holds 0.126: opening the store does not
    // pass stored volumes on to the layers.
    EXPECT_EQ(layerVolume("BACKGROUND"), 1.0f);
    EXPECT_EQ(flushes(), before);
    EXPECT_TRUE(journal.empty());
    store.QualityLevel(2);
    EXPECT_EQ(store.QualityLevelName(), "High");
}

TEST_F(SaveDataManagerTest, AndroidVideoApiUnchangedWritesAndAnnouncesNothing) {
    SaveDataManager& store = SaveDataManager::getInstance();
    listen(store);
    int before = flushes();
    // Equals the default from the first start, and this setter compares before it writes, unlike
    // playedIntro.
    store.AndroidVideoAPI(AndroidVideoAPI::EXO_PLAYER);
    EXPECT_EQ(flushes(), before);
    EXPECT_TRUE(journal.empty());
    store.AndroidVideoAPI(AndroidVideoAPI::MEDIA_PLAYER);
    store.AndroidVideoAPI(AndroidVideoAPI::MEDIA_PLAYER);
    // Two calls with the new value leave one event, because the second finds nothing to change.
    // The choice is stored as a number.
    EXPECT_THAT(journal, ElementsAre("event ANDROID_VIDEO_API stored=1"));
    EXPECT_EQ(flushes(), before + 1);
}

TEST_F(SaveDataManagerTest, AndroidVideoApiOfAMissingKeyIsExoPlayer) {
    // The current version keeps the upgrade from adding keys, so all other settings stay missing.
    storeDocument({{"VERSION", "11"}});
    SaveDataManager& store = SaveDataManager::getInstance();
    EXPECT_EQ(store.AndroidVideoAPI(), AndroidVideoAPI::EXO_PLAYER);
    EXPECT_EQ(store.WindowsVideoAPI(), WindowsVideoAPI::FORCE_MF_HW);
    // Reading missing keys adds nothing.
    EXPECT_EQ(store.MobileVideoLoadMode(), 0);
    EXPECT_FALSE(store.OfflineVideoStorage());
    EXPECT_THAT(store.saveFile().Flags(), ElementsAre("VERSION"));
    // Setting the default value to a missing key stores nothing either.
    store.AndroidVideoAPI(AndroidVideoAPI::EXO_PLAYER);
    EXPECT_THAT(store.saveFile().Flags(), ElementsAre("VERSION"));
}

TEST_F(SaveDataManagerTest, WindowsVideoApiIsStoredByNameAndReadByNameOrNumber) {
    SaveDataManager& store = SaveDataManager::getInstance();
    store.WindowsVideoAPI(WindowsVideoAPI::FORCE_DIRECTSHOW_HW);
    EXPECT_EQ(store.saveFile()["WINDOWS_VIDEO_API"].Value(), "FORCE_DIRECTSHOW_HW");
    EXPECT_EQ(store.WindowsVideoAPI(), WindowsVideoAPI::FORCE_DIRECTSHOW_HW);
    // Digits are taken as the numeric value of the choice, so a document holding a number can
    // still be read.
    store.saveFile().Set("WINDOWS_VIDEO_API", "2");
    EXPECT_EQ(store.WindowsVideoAPI(), WindowsVideoAPI::FORCE_MF_NO_HW);
    // Names must match in full and in case: "force_mf_hw" and "MF" are both refused.
    for (const char* text : {"force_mf_hw", "", "MF"}) {
        store.saveFile().Set("WINDOWS_VIDEO_API", text);
        EXPECT_THROW(store.WindowsVideoAPI(), NuvUtils::ArgumentError) << text;
    }
}

TEST_F(SaveDataManagerTest, WrongTypesReadByTheSaveFileRules) {
    // The current version again prevents an upgrade, so the odd texts reach the getters as stored.
    storeDocument({{"VERSION", "11"},
                   {"BACKGROUND_VOLUME", "loud"},
                   {"QUALITY", "high"},
                   {"PLAYED_INTRO", ""},
                   {"OFFLINE_VIDEO", "yes"},
                   {"MOBILE_VIDEO_LOAD_MODE", "1.5"},
                   {"ANDROID_VIDEO_API", "exo"}});
    SaveDataManager& store = SaveDataManager::getInstance();
    // Text that is not a number reads as zero instead of raising.
    EXPECT_EQ(store.backgroundVolume(), 0.0f);
    EXPECT_EQ(store.QualityLevel(), 0);
    EXPECT_EQ(store.QualityLevelName(), "Low");
    EXPECT_FALSE(store.playedIntro());
    EXPECT_TRUE(store.OfflineVideoStorage());  // any other non-empty text reads true
    // "1.5" is not a whole number, so it gives 0 rather than being cut to 1.
    EXPECT_EQ(store.MobileVideoLoadMode(), 0);
    EXPECT_EQ(store.AndroidVideoAPI(), AndroidVideoAPI::EXO_PLAYER);
    EXPECT_EQ(store.sfxVolume(), 0.0f);  // missing
    // Unlike the number and flag getters, this one has no fallback: the key is missing and parsing
    // raises.
    EXPECT_THROW(store.resolution(), NuvUtils::FormatError);
    // The level is read without a range check, so 7 goes through and fails at the lookup among
    // three names.
    store.saveFile().Set("QUALITY", 7);
    EXPECT_THROW(store.QualityLevelName(), std::out_of_range);
}

TEST_F(SaveDataManagerTest, ResolutionRoundTripsAsText) {
    SaveDataManager& store = SaveDataManager::getInstance();
    engine::Resolution r;
    r.width = 1920;
    r.height = 1080;
    // Stores the choice without touching the screen, which is why the actual resolution checked
    // below is still 1280x720.
    store.resolution(r);
    EXPECT_EQ(store.saveFile()["RESOLUTION"].Value(), "1920x1080");
    EXPECT_EQ(store.resolution().width, 1920);
    EXPECT_EQ(store.resolution().height, 1080);
    EXPECT_EQ(store.getActualCurrentResolution().width, 1280);
    EXPECT_EQ(store.getActualCurrentResolution().height, 720);
}

TEST(ResolutionText, WrongFormsRaiseTheFormatMessage) {
    // The separator is a lower-case x that must occur once, with a whole number on each side; -1
    // is refused on either side.
    for (const char* text : {"1024", "1024x768x2", "axb", "1024x", "x768", "-1x768", "1024x-1", "",
                             "1024X768", "10.5x768"}) {
        try {
            ResolutionText::Parse(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const NuvUtils::FormatError& e) {
            EXPECT_STREQ(e.what(),
                         "Input string was in wrong format, accaptable format is for ex. 1024x768");
        }
    }
    engine::Resolution r = ResolutionText::Parse("800x-600");
    EXPECT_EQ(r.height, -600);  // only -1 is refused
    EXPECT_EQ(ResolutionText::Format(ResolutionText::Parse("1024x768")), "1024x768");
}

TEST_F(SaveDataManagerTest, CustomFlagsOfEachTypeAreStoredWithoutEvents) {
    SaveDataManager& store = SaveDataManager::getInstance();
    listen(store);
    int before = flushes();
    store.SetCustom("name", std::string("Ana \"M\""));
    // A plain literal must be stored as text. Left to the built-in conversions it would prefer
    // bool over std::string.
    store.SetCustom("word", "text");
    store.SetCustom("count", 42);
    store.SetCustom("flag", true);
    store.SetCustom("ratio", 0.1f);
    // Each call writes once, but custom flags have no SettingsType to announce, so the journal
    // stays empty.
    EXPECT_EQ(flushes() - before, 5);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(store.saveFile()["count"].Value(), "42");
    EXPECT_EQ(store.saveFile()["flag"].Value(), "true");
    // Widened to 64 bits before it is written.
    EXPECT_EQ(store.saveFile()["ratio"].Value(), "0.10000000149011612");

    std::string name;
    int32_t count = 0;
    bool flag = false;
    float ratio = 0;
    EXPECT_TRUE(store.GetCustom("name", name));
    EXPECT_TRUE(store.GetCustom("count", count));
    EXPECT_TRUE(store.GetCustom("flag", flag));
    EXPECT_TRUE(store.GetCustom("ratio", ratio));
    EXPECT_EQ(name, "Ana \"M\"");
    EXPECT_EQ(count, 42);
    EXPECT_TRUE(flag);
    EXPECT_FLOAT_EQ(ratio, 0.1f);
    // Another type than the one stored reads by the save file's rules.
    EXPECT_TRUE(store.GetCustom("name", count));
    // The earlier 42 is overwritten: the flag exists, so the call succeeds, and text that is not a
    // number reads as 0.
    EXPECT_EQ(count, 0);
}

TEST_F(SaveDataManagerTest, CustomFlagErrorsComeInOrderAndChangeNothing) {
    SaveDataManager& store = SaveDataManager::getInstance();
    std::string document = preferenceCopy(kSettingsName);
    // Gives a fixed text when nothing is raised, so accepted names can be checked with the same
    // comparison.
    auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const NuvUtils::ArgumentError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::string reserved =
        "Invalid custom flag name, cannot be the same as a flag name defined in SettingsType!";
    const std::string number = "Custom flag name cannot be number.";
    const std::string type = "Invalid type for custom flag, it can be string, int, bool or float!";
    EXPECT_EQ(message([&] { store.SetCustom("QUALITY", 1); }), reserved);
    // 1.0 is a double, which is also a wrong type, so this shows that the reserved name is checked
    // first.
    EXPECT_EQ(message([&] { store.SetCustom("WINDOWS_VIDEO_API", 1.0); }), reserved);
    EXPECT_EQ(message([&] { store.SetCustom("12", 1); }), number);
    // A leading minus sign still makes the name a number.
    EXPECT_EQ(message([&] { store.SetCustom("-7", std::string("x")); }), number);
    // Name and type are both wrong, and the name is reported first.
    EXPECT_EQ(message([&] { store.SetCustom("12", 1.0); }), number);
    EXPECT_EQ(message([&] { store.SetCustom("ratio", 1.0); }), type);
    // The accepted types are matched exactly: neither int64_t nor double is narrowed to a
    // supported one.
    EXPECT_EQ(message([&] { store.SetCustom("big", int64_t{1}); }), type);
    EXPECT_EQ(message([&] {
                  double d = 0;
                  store.GetCustom("ratio", d);
              }),
              type);
    // Compared before the one valid call below, which does change the document.
    EXPECT_EQ(preferenceCopy(kSettingsName), document);
    // A name that only contains digits among other characters is a name.
    EXPECT_EQ(message([&] { store.SetCustom("level12", 1); }), "no error");
}

TEST_F(SaveDataManagerTest, CustomFlagNeverStoredGivesTheEmptyValueAndAWarning) {
    SaveDataManager& store = SaveDataManager::getInstance();
    // Starting values other than empty or zero show that a failed lookup resets the variable
    // instead of leaving it alone.
    std::string text = "old";
    float number = 3;
    EXPECT_FALSE(store.GetCustom("missing", text));
    EXPECT_FALSE(store.GetCustom("missing", number));
    EXPECT_EQ(text, "");
    EXPECT_EQ(number, 0.0f);
    EXPECT_EQ(logs().count(engine::LogType::Warning,
                           "Custom flag was not defined, returning null/0/false"),
              2);
    // Asking for a flag must not create it.
    EXPECT_FALSE(store.saveFile().HasFlag("missing"));
}

TEST_F(SaveDataManagerTest, FullScreenIsKeptInMemoryOnly) {
    SaveDataManager& store = SaveDataManager::getInstance();
    listen(store);
    std::string document = preferenceCopy(kSettingsName);
    EXPECT_TRUE(store.isFullScreen());
    store.isFullScreen(false);
    EXPECT_FALSE(store.isFullScreen());
    // Neither the document nor the journal notices the change, so a store opened later does not
    // learn of it from the saved settings.
    EXPECT_EQ(preferenceCopy(kSettingsName), document);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SaveDataManagerTest, ResetSettingsChangedEventDropsTheListeners) {
    SaveDataManager& store = SaveDataManager::getInstance();
    listen(store);
    store.resetSettingsChangedEvent();
    // The setting is still stored after the listeners are dropped; just the announcement has
    // nobody to reach.
    store.GGSAskState(false);
    EXPECT_FALSE(store.GGSAskState());
    EXPECT_TRUE(journal.empty());
}

TEST_F(SaveDataManagerTest, AStoreOpenedLaterReadsTheStoredValues) {
    SaveDataManager::getInstance().voiceVolume(0.5f);
    SaveDataManager::getInstance().GGSAutoLogin(false);
    // Removes the flushes made so far, so the count below covers the later store alone.
    logs().clear();
    {
        // A second store takes over instance() while it lives. It loads what the first one wrote,
        // and since the version is current, opening it writes nothing.
        SaveDataManager later;
        EXPECT_EQ(SaveDataManager::instance(), &later);
        EXPECT_FLOAT_EQ(later.voiceVolume(), 0.5f);
        EXPECT_FALSE(later.GGSAutoLogin());
        EXPECT_FALSE(logs().contains("Performed SaveFileUpdate"));
        EXPECT_EQ(flushes(), 0);
    }
    // The store made on first use is the store again.
    EXPECT_NE(SaveDataManager::instance(), nullptr);
    // The scope has ended and destroyed the later store, and the first one still answers with its
    // own values.
    EXPECT_FLOAT_EQ(SaveDataManager::getInstance().voiceVolume(), 0.5f);
}

TEST_F(SaveDataManagerTest, SettingsReferenceIsSetOnceAndFeedsTheShell) {
    // Nothing sets the reference by itself, not even creating the store.
    EXPECT_EQ(SettingsFactory::Settings(), nullptr);
    SaveDataManager& store = SaveDataManager::getInstance();
    // The factory hands out this very object rather than a copy, so the store must live as long as
    // the reference is used.
    SettingsFactory::SetSettingsReference(store);
    EXPECT_EQ(SettingsFactory::Settings(), &store);
    EXPECT_FALSE(NuvUtils::ShellSettings::OfflineVideoStorage());
    store.OfflineVideoStorage(true);
    // The shell reads through the reference at each call, so the change shows without registering
    // again.
    EXPECT_TRUE(NuvUtils::ShellSettings::OfflineVideoStorage());

    // A different store is refused once a reference is set, and the first one stays in place.
    SaveDataManager other;
    try {
        SettingsFactory::SetSettingsReference(other);
        ADD_FAILURE() << "second reference accepted";
    } catch (const NuvUtils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Settings reference already set!");
    }
    EXPECT_EQ(SettingsFactory::Settings(), &store);
}

}  // namespace
}  // namespace data_test
