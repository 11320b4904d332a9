#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NuvUtils::Data {

// The kinds of user setting. A value's name is also its key in the settings document.
enum class SettingsType : int32_t {
    RESOLUTION = 0,
    BACKGROUND_VOLUME = 1,
    SFX_VOLUME = 2,
    VOICE_VOLUME = 3,
    MOVIE_VOLUME = 4,
    QUALITY = 5,
    PLAYED_INTRO = 6,
    OFFLINE_VIDEO = 7,
    GGS_ASK_STATE = 8,
    GGS_AUTO_LOGIN = 9,
    PROMPT_FOR_UPDATE = 12,
    ACCEPTED_PRIVACY_POLICY = 13,
    VERSION = 14,
    MOBILE_VIDEO_LOAD_MODE = 15,
    ANDROID_VIDEO_API = 16,
    WINDOWS_VIDEO_API = 18,
};

// The value's name ("BACKGROUND_VOLUME", ...): its key in the settings document.
const char* ToString(SettingsType type);
// The value with exactly this name, if any.
std::optional<SettingsType> SettingsTypeFromName(std::string_view name);

}  // namespace NuvUtils::Data
