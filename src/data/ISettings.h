#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/Event.h"
#include "engine/core/Screen.h"
#include "src/common/Errors.h"
#include "src/data/AndroidVideoAPI.h"
#include "src/data/SettingsType.h"
#include "src/data/WindowsVideoAPI.h"

namespace NuvUtils::Data {

// The user's settings as the rest of the system sees them. Every setter stores at once and
// announces the change on SettingsChanged (isFullScreen excepted).
class ISettings {
  public:
    // A listener of SettingsChanged: which setting changed.
    using SettingsTypeDelegate = std::function<void(SettingsType type)>;
    // The value of a custom flag, in one of the four types flags may have.
    using CustomFlagValue = std::variant<std::string, int32_t, bool, float>;
    // The text raised for a custom flag of another type.
    static constexpr const char* INVALID_CUSTOM_TYPE =
        "Invalid type for custom flag, it can be string, int, bool or float!";

    virtual ~ISettings() = default;

    // Raised after each stored change.
    virtual engine::Event<SettingsType>& SettingsChanged() = 0;

    // Volumes from 0 to 1; the three layer volumes also reach their sound layers.
    virtual float backgroundVolume() = 0;
    virtual void backgroundVolume(float value) = 0;
    virtual float sfxVolume() = 0;
    virtual void sfxVolume(float value) = 0;
    virtual float voiceVolume() = 0;
    virtual void voiceVolume(float value) = 0;
    virtual float MovieVolume() = 0;
    virtual void MovieVolume(float value) = 0;
    // Index of the engine's quality level.
    virtual int32_t QualityLevel() = 0;
    virtual void QualityLevel(int32_t value) = 0;
    // The engine's name of the stored quality level; std::out_of_range for a stored index the
    // engine does not have.
    virtual std::string QualityLevelName() = 0;
    virtual bool playedIntro() = 0;
    virtual void playedIntro(bool value) = 0;
    // Width and height; FormatError when the stored text is not a resolution.
    virtual engine::Resolution resolution() = 0;
    virtual void resolution(const engine::Resolution& value) = 0;
    virtual bool OfflineVideoStorage() = 0;
    virtual void OfflineVideoStorage(bool value) = 0;
    virtual bool GGSAutoLogin() = 0;
    virtual void GGSAutoLogin(bool value) = 0;
    virtual bool AcceptedPrivacyPolicy() = 0;
    virtual void AcceptedPrivacyPolicy(bool value) = 0;
    // 1: lesson videos are extracted to temporary files before they play; 0: they are not.
    virtual int32_t MobileVideoLoadMode() = 0;
    virtual void MobileVideoLoadMode(int32_t value) = 0;
    // Setting the current value again stores and announces nothing.
    virtual ::NuvUtils::Data::AndroidVideoAPI AndroidVideoAPI() = 0;
    virtual void AndroidVideoAPI(::NuvUtils::Data::AndroidVideoAPI value) = 0;
    // ArgumentError when the stored text names no value.
    virtual ::NuvUtils::Data::WindowsVideoAPI WindowsVideoAPI() = 0;
    virtual void WindowsVideoAPI(::NuvUtils::Data::WindowsVideoAPI value) = 0;
    // Whether the desktop window is full screen; kept in memory only, never announced.
    virtual bool isFullScreen() = 0;
    virtual void isFullScreen(bool value) = 0;

    // The current screen width and height.
    virtual engine::Resolution getActualCurrentResolution() = 0;

    // Whether T is one of the types a custom flag may have (text, 32-bit integer, boolean,
    // 32-bit float).
    template <typename T>
    static constexpr bool CheckType() {
        using U = std::decay_t<T>;
        return std::is_same_v<U, std::string> || std::is_same_v<U, const char*> ||
               std::is_same_v<U, char*> || std::is_same_v<U, int32_t> || std::is_same_v<U, bool> ||
               std::is_same_v<U, float>;
    }

    // Stores a named value of the code's own in the settings document (no event). ArgumentError
    // for a name of a SettingsType value, a numeric name, or another type than the four.
    template <typename T>
    void SetCustom(const std::string& name, const T& value) {
        using U = std::decay_t<T>;
        if constexpr (std::is_array_v<T>) {
            SetCustomFlag(name, CustomFlagValue(std::string(value)));
        } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            SetCustomFlag(name, CustomFlagValue(std::string(value ? value : "")));
        } else if constexpr (CheckType<T>()) {
            SetCustomFlag(name, CustomFlagValue(value));
        } else {
            SetCustomFlag(name, std::nullopt);
        }
    }
    // Reads a custom flag into `result`; false (with the empty value and a warning) when it was
    // never stored. ArgumentError for another type than the four.
    template <typename T>
    bool GetCustom(const std::string& name, T& result) {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, int32_t> ||
                      std::is_same_v<T, bool> || std::is_same_v<T, float>) {
            CustomFlagValue value{T{}};
            bool found = GetCustomFlag(name, value);
            result = std::get<T>(value);
            return found;
        } else {
            throw ArgumentError(INVALID_CUSTOM_TYPE, "T");
        }
    }

  protected:
    // Stores a custom flag; `value` is none for a type flags cannot have.
    virtual void SetCustomFlag(const std::string& name,
                               const std::optional<CustomFlagValue>& value) = 0;
    // Reads a custom flag as the type `value` holds; false when it is not stored.
    virtual bool GetCustomFlag(const std::string& name, CustomFlagValue& value) = 0;
};

}  // namespace NuvUtils::Data
