#pragma once

#include <string>

#include "src/data/ISettings.h"

namespace video_test {

// Settings held in memory: the player reads the movie volume, the load mode and the back-end.
class FakeSettings : public NuvUtils::Data::ISettings {
  public:
    using AndroidApi = ::NuvUtils::Data::AndroidVideoAPI;
    using WindowsApi = ::NuvUtils::Data::WindowsVideoAPI;

    engine::Event<NuvUtils::Data::SettingsType>& SettingsChanged() override { return changed; }
    float backgroundVolume() override { return 1; }
    void backgroundVolume(float) override {}
    float sfxVolume() override { return 1; }
    void sfxVolume(float) override {}
    float voiceVolume() override { return 1; }
    void voiceVolume(float) override {}
    float MovieVolume() override { return movieVolume; }
    void MovieVolume(float value) override { movieVolume = value; }
    int32_t QualityLevel() override { return 0; }
    void QualityLevel(int32_t) override {}
    std::string QualityLevelName() override { return "Low"; }
    bool playedIntro() override { return true; }
    void playedIntro(bool) override {}
    engine::Resolution resolution() override { return {1920, 1080}; }
    void resolution(const engine::Resolution&) override {}
    bool OfflineVideoStorage() override { return false; }
    void OfflineVideoStorage(bool) override {}
    bool GGSAutoLogin() override { return false; }
    void GGSAutoLogin(bool) override {}
    bool AcceptedPrivacyPolicy() override { return true; }
    void AcceptedPrivacyPolicy(bool) override {}
    int32_t MobileVideoLoadMode() override { return loadMode; }
    void MobileVideoLoadMode(int32_t value) override { loadMode = value; }
    AndroidApi AndroidVideoAPI() override { return androidApi; }
    void AndroidVideoAPI(AndroidApi value) override { androidApi = value; }
    WindowsApi WindowsVideoAPI() override { return WindowsApi::FORCE_MF_HW; }
    void WindowsVideoAPI(WindowsApi) override {}
    bool isFullScreen() override { return false; }
    void isFullScreen(bool) override {}
    engine::Resolution getActualCurrentResolution() override { return {1920, 1080}; }

    float movieVolume = 0.8f;
    int32_t loadMode = 0;
    AndroidApi androidApi = AndroidApi::EXO_PLAYER;
    engine::Event<NuvUtils::Data::SettingsType> changed;

  protected:
    void SetCustomFlag(const std::string&, const std::optional<CustomFlagValue>&) override {}
    bool GetCustomFlag(const std::string&, CustomFlagValue&) override { return false; }
};

}  // namespace video_test
