#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace NuvUtils {

// A request to the video player scene: which file to play, where to go afterwards and which
// controls to show. Requests wait in one class-wide slot until the player takes them.
struct MovieConfig {
    // How the player opens the file.
    enum class MovieType : int32_t {
        // Packaged with the application, opened the usual way.
        NORMAL = 0,
        // Packaged video kept for offline use; opened exactly as NORMAL.
        STREAMING_ASSETS = 1,
        // Always copied to a temporary file first; the copy is played.
        FORCED_TEMP_FILE = 2,
    };

    // Leaves a new request in the slot, replacing one that was not taken yet. The argument
    // order is not the field order.
    static void Create(std::string targetMovie, std::string targetScene, std::string prevScene,
                       bool skipable, bool useLoadingScreen, bool showControlUI,
                       bool showRestartAndContinue, bool useActionListForNavigation, MovieType type,
                       bool hideBackButton);
    // Takes the pending request out of the slot (nothing when it is empty).
    static std::optional<MovieConfig> Consume();
    // Whether a request is pending.
    static bool Exists();
    // The pending request, if any, without taking it.
    static const std::optional<MovieConfig>& lastInstance();
    // Raised with every new request (the run trace listens here).
    static engine::Event<const MovieConfig&>& requestCreated();

    // The video file name with extension ("intro.mp4").
    std::string targetMovie;
    // Scene to load when the video ends or is skipped; empty when the action list decides.
    std::string targetScene;
    // Scene for "back" and "restart"; empty when the action list decides.
    std::string prevScene;
    // Show continue and restart instead of back and skip.
    bool showRestartAndContinue = false;
    // Leave the player through the navigator's loading screen.
    bool useLoadingScreen = false;
    // The current chapter's action list decides what comes after the video.
    bool useActionListForNavigation = false;
    // Show the play / pause / stop frame.
    bool showControlUI = false;
    // The video may be skipped.
    bool skipable = true;
    MovieType type = MovieType::NORMAL;
    bool hideBackButton = false;
};

// The type's name ("NORMAL", "STREAMING_ASSETS", "FORCED_TEMP_FILE").
const char* ToString(MovieConfig::MovieType type);

}  // namespace NuvUtils
