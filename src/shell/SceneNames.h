#pragma once

namespace NuvUtils::SceneNames {

// The scenes the system loads by name (exact, case-sensitive).

// Main menu; held back while the connectivity check runs.
inline constexpr const char* INTERFACE = "Interface";
// Chapter screen.
inline constexpr const char* INTERFACE_CAPITOL = "Interface_Capitol";
// Full-screen video player.
inline constexpr const char* VIDEO_PLAYER = "VideoPlayer";
// Other name that the action lists also treat as the video player (compared only).
inline constexpr const char* ANDROID_VIDEO_PLAYER = "AndroidVideoPlayer";
// Difficulty choice before a game.
inline constexpr const char* DIFFICULTY_SELECTOR = "DifficultySelector";
// End screen of scored games.
inline constexpr const char* OUTRO = "Outro";
// Privacy-policy scene.
inline constexpr const char* PRIVACY_POLICY = "PrivacyPolicy";

}  // namespace NuvUtils::SceneNames
