/*
 * Keeps settings in plain fields so that menu tests can change and read them without a real store.
 * Most setters that keep a value go through one private helper, which writes the field and then
 * raises the shared event with the setting's type. Other settings are fixed: their getters return
 * constants and their setters drop the value without an event.
 */
#pragma once

#include <string>

#include "src/data/ISettings.h"

namespace menus_test {

// Settings held in memory that announce each change as the store does, without touching the
// sound layers themselves: whatever reaches a layer got there through the menu.
class MenuSettings : public NuvUtils::Data::ISettings {
  public:
    using SettingsType = NuvUtils::Data::SettingsType;
    using AndroidApi = ::NuvUtils::Data::AndroidVideoAPI;
    using WindowsApi = ::NuvUtils::Data::WindowsVideoAPI;

    engine::Event<SettingsType>& SettingsChanged() override { return changed; }
    float backgroundVolume() override { return background; }
    void backgroundVolume(float v) override { set(background, v, SettingsType::BACKGROUND_VOLUME); }
    float sfxVolume() override { return sfx; }
    void sfxVolume(float v) override { set(sfx, v, SettingsType::SFX_VOLUME); }
    float voiceVolume() override { return voice; }
    void voiceVolume(float v) override { set(voice, v, SettingsType::VOICE_VOLUME); }
    float MovieVolume() override { return movie; }
    void MovieVolume(float v) override { set(movie, v, SettingsType::MOVIE_VOLUME); }
    int32_t QualityLevel() override { return 0; }
    void QualityLevel(int32_t) override {}
    std::string QualityLevelName() override { return "Low"; }
    bool playedIntro() override { return played; }
    void playedIntro(bool v) override { set(played, v, SettingsType::PLAYED_INTRO); }
    engine::Resolution resolution() override { return stored; }
    void resolution(const engine::Resolution& v) override {
        stored = v;
        changed.invoke(SettingsType::RESOLUTION);
    }
    bool OfflineVideoStorage() override { return offline; }
    void OfflineVideoStorage(bool v) override { set(offline, v, SettingsType::OFFLINE_VIDEO); }
    bool GGSAutoLogin() override { return false; }
    void GGSAutoLogin(bool) override {}
    bool AcceptedPrivacyPolicy() override { return true; }
    void AcceptedPrivacyPolicy(bool) override {}
    int32_t MobileVideoLoadMode() override { return 0; }
    void MobileVideoLoadMode(int32_t) override {}
    AndroidApi AndroidVideoAPI() override { return androidApi; }
    void AndroidVideoAPI(AndroidApi v) override {
        set(androidApi, v, SettingsType::ANDROID_VIDEO_API);
    }
    WindowsApi WindowsVideoAPI() override { return WindowsApi::FORCE_MF_HW; }
    void WindowsVideoAPI(WindowsApi) override {}
    bool isFullScreen() override { return fullScreen; }
    // Stores the flag without raising the event, so a listener on SettingsChanged hears nothing of
    // this call.
    void isFullScreen(bool v) override { fullScreen = v; }
    // Asks the engine's screen, not stored, so the two can differ: resolution(v) changes only
    // stored and leaves the screen to whoever handles the event.
    engine::Resolution getActualCurrentResolution() override {
        return engine::Screen::currentResolution();
    }

    // Public so that a test can preset or inspect a value directly; such a write raises no event.
    float background = 1, sfx = 1, voice = 1, movie = 1;
    bool played = true;
    bool offline = false;
    bool fullScreen = false;
    AndroidApi androidApi = AndroidApi::EXO_PLAYER;
    engine::Resolution stored{1920, 1080};
    engine::Event<SettingsType> changed;

  protected:
    void SetCustomFlag(const std::string&, const std::optional<CustomFlagValue>&) override {}
    // Returns false without writing to the output argument, so the caller's variable keeps the
    // value it had.
    bool GetCustomFlag(const std::string&, CustomFlagValue&) override { return false; }

  private:
    // The field is written before the event is raised, so a listener that calls the getter reads
    // the new value. Old and new are not compared: setting sfx to 1 while it is 1 still announces
    // SFX_VOLUME.
    template <typename V>
    void set(V& field, V value, SettingsType type) {
        field = value;
        changed.invoke(type);
    }
};

}  // namespace menus_test
