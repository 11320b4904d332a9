/*
 * Maps setting kinds to their names and back by searching one table, so both directions always
 * agree.
 */
#include "src/data/SettingsType.h"

#include <array>
#include <utility>

namespace NuvUtils::Data {
namespace {
// The enum numbers have gaps (10, 11 and 17), so entries are found by comparing values, not by
// index. A new kind needs an entry here and a larger array size; a size above the number of
// entries would leave null names that SettingsTypeFromName must not compare.
constexpr std::array<std::pair<SettingsType, const char*>, 16> kNames{{
    {SettingsType::RESOLUTION, "RESOLUTION"},
    {SettingsType::BACKGROUND_VOLUME, "BACKGROUND_VOLUME"},
    {SettingsType::SFX_VOLUME, "SFX_VOLUME"},
    {SettingsType::VOICE_VOLUME, "VOICE_VOLUME"},
    {SettingsType::MOVIE_VOLUME, "MOVIE_VOLUME"},
    {SettingsType::QUALITY, "QUALITY"},
    {SettingsType::PLAYED_INTRO, "PLAYED_INTRO"},
    {SettingsType::OFFLINE_VIDEO, "OFFLINE_VIDEO"},
    {SettingsType::GGS_ASK_STATE, "GGS_ASK_STATE"},
    {SettingsType::GGS_AUTO_LOGIN, "GGS_AUTO_LOGIN"},
    {SettingsType::PROMPT_FOR_UPDATE, "PROMPT_FOR_UPDATE"},
    {SettingsType::ACCEPTED_PRIVACY_POLICY, "ACCEPTED_PRIVACY_POLICY"},
    {SettingsType::VERSION, "VERSION"},
    {SettingsType::MOBILE_VIDEO_LOAD_MODE, "MOBILE_VIDEO_LOAD_MODE"},
    {SettingsType::ANDROID_VIDEO_API, "ANDROID_VIDEO_API"},
    {SettingsType::WINDOWS_VIDEO_API, "WINDOWS_VIDEO_API"},
}};
}  // namespace

const char* ToString(SettingsType type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) {
            return name;
        }
    }
    // Reached for a number outside the table, such as 10 cast to SettingsType.
    return "";
}

std::optional<SettingsType> SettingsTypeFromName(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (name == text) {
            return value;
        }
    }
    // Matching is case-sensitive, so "version" ends here.
    return std::nullopt;
}

}  // namespace NuvUtils::Data
