#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "src/menus/CapitolList.h"
#include "src/shell/VersionDisplayAlignment.h"

namespace NuvUtils::Sound {
class SoundManager;
}

namespace NuvUtils {

// The values that tell one product built from this code apart from another: names, folders,
// addresses, the chapters with their action lists, the output group of all sounds and the
// version display. It sits in the first scene, stays for the whole run, registers the
// chapters with the action lists and gives every new sound manager the stored volumes.
class ProductConfig : public engine::Component {
  public:
    // The marker of a text value not filled in.
    static constexpr const char* UNDEFINED = "UNDEFINED";

    ProductConfig() = default;
    ProductConfig(const ProductConfig&) = default;

    // The configuration registered when it was created; null when there is none.
    static ProductConfig* getInstance();
    // Nothing for an empty or blank suffix or one that reads "undefined" in any letter case;
    // otherwise the suffix without surrounding blanks.
    static std::optional<std::string> GetUpdatePackageSuffix(const std::string& suffix);
    // The suffix of the desktop update package, by the rule above.
    std::optional<std::string> GetUpdatePackageSuffix() const;
    // Registers the component and its fields with the component registry.
    static void registerComponent();

    // Logs the version, stays across scene changes, reports unfilled values, registers the
    // chapters and listens for new sound managers.
    void Awake() override;
    // Applies the stored layer volumes to a new sound manager.
    void SoundManagerCreated(const std::shared_ptr<Sound::SoundManager>& sManager);

    // Whether this is a debugging configuration.
    bool isDebugConfig() const { return debugConfig; }

    std::string PRODUCT_NAME = UNDEFINED;
    // The application's package identifier, asked about by the version check.
    std::string PACKAGE_NAME = UNDEFINED;
    std::string PRODUCT_ID = UNDEFINED;
    // Logged at start.
    std::string VERSION_STRING = UNDEFINED;
    // Folder of the save files.
    std::string SAVEFILE_FOLDER_NAME = UNDEFINED;
    // Name of the settings document.
    std::string SETTINGS_FILE_NAME = UNDEFINED;
    std::string STREAMING_URL_BASE = UNDEFINED;
    // Base address of the video download list.
    std::string DOWNLOAD_URL_BASE = UNDEFINED;
    std::string CRASH_REPORTING_UUID = UNDEFINED;
    // Output group of all sounds.
    std::shared_ptr<engine::AudioMixerGroup> defaultAudioMixer;
    // One ordered action list per chapter; the chapter index is the position here.
    std::vector<Interface::CapitolList> chapters;
    // Suffix of the desktop update package (see GetUpdatePackageSuffix).
    std::string UPDATER_PACKAGE_SUFFIX = UNDEFINED;
    // Whether the main interface shows the application version, and in which corner.
    bool showVersionText = true;
    VersionDisplayAlignment versionDisplayAlignment = VersionDisplayAlignment::BottomRight;

  private:
    // The text fields in declaration order, with their names.
    std::vector<std::pair<const char*, const std::string*>> textFields() const;

    bool debugConfig = false;
};

}  // namespace NuvUtils
