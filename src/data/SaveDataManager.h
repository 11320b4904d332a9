#pragma once

#include <memory>
#include <string>

#include "src/data/ISettings.h"
#include "src/data/SaveFile.h"

namespace NuvUtils::Data {

// The settings store: the user's settings in one save file, written at once on every change
// and announced to listeners. On first start it writes the full set of defaults; a document
// of an older format version is brought up to date when it is loaded. Main thread only.
class SaveDataManager : public ISettings {
  public:
    // The current format version of the settings document.
    static constexpr int SETTINGS_FILE_VERSION = 11;

    // The store, created on first use.
    static SaveDataManager& getInstance();
    // The store if one exists, else null.
    static SaveDataManager* instance();

    // Opens the settings document (folder and name from the product) and becomes the store.
    SaveDataManager();
    ~SaveDataManager() override;
    SaveDataManager(const SaveDataManager&) = delete;
    SaveDataManager& operator=(const SaveDataManager&) = delete;

    // The settings document.
    SaveFile& saveFile() { return *saveFile_; }

    engine::Event<SettingsType>& SettingsChanged() override { return settingsChanged_; }
    // Drops every listener of SettingsChanged.
    void resetSettingsChangedEvent() { settingsChanged_.clear(); }

    float backgroundVolume() override;
    void backgroundVolume(float value) override;
    float sfxVolume() override;
    void sfxVolume(float value) override;
    float voiceVolume() override;
    void voiceVolume(float value) override;
    float MovieVolume() override;
    void MovieVolume(float value) override;
    int32_t QualityLevel() override;
    void QualityLevel(int32_t value) override;
    std::string QualityLevelName() override;
    bool playedIntro() override;
    void playedIntro(bool value) override;
    engine::Resolution resolution() override;
    void resolution(const engine::Resolution& value) override;
    bool OfflineVideoStorage() override;
    void OfflineVideoStorage(bool value) override;
    bool GGSAutoLogin() override;
    void GGSAutoLogin(bool value) override;
    bool AcceptedPrivacyPolicy() override;
    void AcceptedPrivacyPolicy(bool value) override;
    int32_t MobileVideoLoadMode() override;
    void MobileVideoLoadMode(int32_t value) override;
    ::NuvUtils::Data::AndroidVideoAPI AndroidVideoAPI() override;
    void AndroidVideoAPI(::NuvUtils::Data::AndroidVideoAPI value) override;
    ::NuvUtils::Data::WindowsVideoAPI WindowsVideoAPI() override;
    void WindowsVideoAPI(::NuvUtils::Data::WindowsVideoAPI value) override;
    bool isFullScreen() override { return isFullScreen_; }
    void isFullScreen(bool value) override { isFullScreen_ = value; }
    // Whether the platform asks before signing in to its game services; read and stored like
    // playedIntro.
    bool GGSAskState();
    void GGSAskState(bool value);

    engine::Resolution getActualCurrentResolution() override;

  protected:
    void SetCustomFlag(const std::string& name,
                       const std::optional<CustomFlagValue>& value) override;
    bool GetCustomFlag(const std::string& name, CustomFlagValue& value) override;

  private:
    void writeDefaults();
    // Brings a document of format version 10 or older up to the current version.
    void updateSaveFile();
    // Writes a value under its key, flushes and announces it.
    void store(SettingsType type, const std::string& text);
    void storeVolume(SettingsType type, float value, const char* layerName);
    float readFloat(SettingsType type);
    int32_t readInt(SettingsType type);
    bool readBool(SettingsType type);
    std::string readText(SettingsType type);

    std::unique_ptr<SaveFile> saveFile_;
    engine::Event<SettingsType> settingsChanged_;
    bool isFullScreen_ = true;
};

}  // namespace NuvUtils::Data
