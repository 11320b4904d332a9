/*
 * Connects the configuration component of the scene to the rest of the program. When the component
 * wakes, it records itself in a static slot, and the functions it hands to the file-name and
 * version-check sources look it up there on each call, so they answer from the component that woke
 * last. Waking also warns about unfilled values, adds the chapters to the action lists and
 * subscribes to the creation of sound managers, whose layers then get the volumes held in the
 * settings.
 */
#include "src/shell/ProductConfig.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/scene/ComponentRegistry.h"
#include "src/data/ProductFileNames.h"
#include "src/data/SettingsFactory.h"
#include "src/data/net/VersionCheck.h"
#include "src/menus/ActionList.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils {
namespace {
// The component that woke last. The Ref stops giving the component once it is gone, which is why
// every user of the lookup tests for null.
struct Registered {
    engine::Ref<ProductConfig> instance;
};
Registered& registered() {
    return engine::StaticSlot<Registered>::get();
}

// Cuts blanks from both ends and keeps those inside: for " a b " begin is 1 and end is 3, so three
// characters, "a b", remain.
std::string trimmed(const std::string& text) {
    const char* blanks = " \t\n\r\f\v";
    size_t begin = text.find_first_not_of(blanks);
    // Empty or all-blank text has no character to keep; without this return substr would get npos
    // as its start and throw.
    if (begin == std::string::npos) {
        return "";
    }
    size_t end = text.find_last_not_of(blanks);
    return text.substr(begin, end - begin + 1);
}

// Lowers only A to Z in the first text and takes the second as it stands, so that one must be
// given in lower case. "Undefined" and "UNDEFINED" both match "undefined".
bool equalsIgnoringCase(const std::string& a, const char* b) {
    std::string lower;
    for (char c : a) {
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return lower == b;
}
}  // namespace

ProductConfig* ProductConfig::getInstance() {
    // Tests for the slot first, so asking before a component has woken gives null without touching
    // the slot.
    return engine::StaticSlot<Registered>::exists() ? registered().instance.get() : nullptr;
}

std::optional<std::string> ProductConfig::GetUpdatePackageSuffix(const std::string& suffix) {
    std::string value = trimmed(suffix);
    // Tested after trimming, so " Undefined " counts as no suffix too. The default value UNDEFINED
    // also ends here, which makes a field that was not filled in mean "no suffix". An accepted
    // suffix keeps its letter case.
    if (value.empty() || equalsIgnoringCase(value, "undefined")) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> ProductConfig::GetUpdatePackageSuffix() const {
    return GetUpdatePackageSuffix(UPDATER_PACKAGE_SUFFIX);
}

// Returns pointers to the members, not copies, so the list must not outlive this component.
std::vector<std::pair<const char*, const std::string*>> ProductConfig::textFields() const {
    return {{"PRODUCT_NAME", &PRODUCT_NAME},
            {"PACKAGE_NAME", &PACKAGE_NAME},
            {"PRODUCT_ID", &PRODUCT_ID},
            {"VERSION_STRING", &VERSION_STRING},
            {"SAVEFILE_FOLDER_NAME", &SAVEFILE_FOLDER_NAME},
            {"SETTINGS_FILE_NAME", &SETTINGS_FILE_NAME},
            {"STREAMING_URL_BASE", &STREAMING_URL_BASE},
            {"DOWNLOAD_URL_BASE", &DOWNLOAD_URL_BASE},
            {"CRASH_REPORTING_UUID", &CRASH_REPORTING_UUID},
            {"UPDATER_PACKAGE_SUFFIX", &UPDATER_PACKAGE_SUFFIX}};
}

void ProductConfig::Awake() {
    engine::Debug::Log("VERSION:" + VERSION_STRING);
    engine::DontDestroyOnLoad(gameObject());
    // A component that wakes later replaces the earlier one here, and the functions below then
    // read from the later one.
    registered().instance = this;
    // The lower layers read these values through their own sources.
    Data::ProductFileNames::provide(
        [] {
            // Looked up at each call instead of captured, so the function still has an answer,
            // UNDEFINED, when the component is gone.
            ProductConfig* config = getInstance();
            return config ? config->SAVEFILE_FOLDER_NAME : std::string(UNDEFINED);
        },
        [] {
            ProductConfig* config = getInstance();
            return config ? config->SETTINGS_FILE_NAME : std::string(UNDEFINED);
        });
    // With no configuration the package name is empty, unlike the two names above, which fall back
    // to UNDEFINED.
    Data::VersionCheck::PackageNameSource([] {
        ProductConfig* config = getInstance();
        return config ? config->PACKAGE_NAME : std::string();
    });

    std::string undefined;
    for (const auto& [name, value] : textFields()) {
        if (*value == UNDEFINED) {
            // The comma goes before each name except the first, giving for example
            // "PRODUCT_ID,chapters".
            undefined += (undefined.empty() ? "" : ",") + std::string(name);
        }
    }
    if (chapters.empty()) {
        undefined += (undefined.empty() ? "" : ",") + std::string("chapters");
    }
    // The object's name decides whether the warning is left out; the isDebugConfig value plays no
    // part.
    if (!undefined.empty() && gameObject().name != "CONFIG_DEBUG") {
        engine::Debug::LogWarning("The following are/is UNDEFINED: " + undefined);
    }

    // Chapters are added in vector order because a chapter's index is its position. The elements
    // come from a clone, not from the list held here.
    for (const Interface::CapitolList& chapter : chapters) {
        Interface::ActionList::AddCapitol(chapter.Clone().elements);
    }

    Sound::SoundManager::OnSoundManagerCreated().add(this, &ProductConfig::SoundManagerCreated);
    Sound::SoundManager::mixer() = defaultAudioMixer;
}

// Without settings or a manager this logs and gives up; nothing here tries again later for the
// same manager.
void ProductConfig::SoundManagerCreated(const std::shared_ptr<Sound::SoundManager>& sManager) {
    engine::Debug::Log("Sound Manager recreated aplying volume!");
    Data::ISettings* settings = Data::SettingsFactory::Settings();
    if (!settings || !sManager) {
        engine::Debug::LogWarning("No settings yet; the sound layers keep their volumes");
        return;
    }
    const std::pair<const char*, float> volumes[] = {
        {Sound::SoundManager::SFX, settings->sfxVolume()},
        {Sound::SoundManager::VOICE, settings->voiceVolume()},
        {Sound::SoundManager::BACKGROUND, settings->backgroundVolume()}};
    for (const auto& [layerName, volume] : volumes) {
        // A layer the manager does not find by name is skipped, and the remaining ones still get
        // their volumes.
        if (auto layer = sManager->getLayerByName(layerName)) {
            layer->Volume(volume);
        }
    }
}

void ProductConfig::registerComponent() {
    engine::ComponentRegistry::enumeration<VersionDisplayAlignment>(
        {{"TopLeft", VersionDisplayAlignment::TopLeft},
         {"TopRight", VersionDisplayAlignment::TopRight},
         {"BottomLeft", VersionDisplayAlignment::BottomLeft},
         {"BottomRight", VersionDisplayAlignment::BottomRight}});
    // The registered names are separate from the C++ ones: "isDebugConfig" stands for the private
    // member debugConfig, so renaming a member leaves the registered name as it is.
    engine::ComponentRegistry::add<ProductConfig>("ProductConfig")
        .field("PRODUCT_NAME", &ProductConfig::PRODUCT_NAME)
        .field("PACKAGE_NAME", &ProductConfig::PACKAGE_NAME)
        .field("PRODUCT_ID", &ProductConfig::PRODUCT_ID)
        .field("VERSION_STRING", &ProductConfig::VERSION_STRING)
        .field("SAVEFILE_FOLDER_NAME", &ProductConfig::SAVEFILE_FOLDER_NAME)
        .field("SETTINGS_FILE_NAME", &ProductConfig::SETTINGS_FILE_NAME)
        .field("STREAMING_URL_BASE", &ProductConfig::STREAMING_URL_BASE)
        .field("DOWNLOAD_URL_BASE", &ProductConfig::DOWNLOAD_URL_BASE)
        .field("CRASH_REPORTING_UUID", &ProductConfig::CRASH_REPORTING_UUID)
        .field("defaultAudioMixer", &ProductConfig::defaultAudioMixer)
        .field("chapters", &ProductConfig::chapters)
        .field("isDebugConfig", &ProductConfig::debugConfig)
        .field("UPDATER_PACKAGE_SUFFIX", &ProductConfig::UPDATER_PACKAGE_SUFFIX)
        .field("showVersionText", &ProductConfig::showVersionText)
        .field("versionDisplayAlignment", &ProductConfig::versionDisplayAlignment);
}

}  // namespace NuvUtils
