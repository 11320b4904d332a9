#include "src/shell/MovieConfig.h"

#include "engine/core/Statics.h"

namespace NuvUtils {
namespace {
struct MovieSlot {
    std::optional<MovieConfig> pending;
    engine::Event<const MovieConfig&> created;
};
MovieSlot& slot() {
    return engine::StaticSlot<MovieSlot>::get();
}
}  // namespace

void MovieConfig::Create(std::string targetMovie, std::string targetScene, std::string prevScene,
                         bool skipable, bool useLoadingScreen, bool showControlUI,
                         bool showRestartAndContinue, bool useActionListForNavigation,
                         MovieType type, bool hideBackButton) {
    MovieConfig config;
    config.targetMovie = std::move(targetMovie);
    config.targetScene = std::move(targetScene);
    config.prevScene = std::move(prevScene);
    config.skipable = skipable;
    config.useLoadingScreen = useLoadingScreen;
    config.showControlUI = showControlUI;
    config.showRestartAndContinue = showRestartAndContinue;
    config.useActionListForNavigation = useActionListForNavigation;
    config.type = type;
    config.hideBackButton = hideBackButton;
    MovieSlot& s = slot();
    s.pending = std::move(config);
    MovieConfig copy = *s.pending;
    s.created.invoke(copy);
}

std::optional<MovieConfig> MovieConfig::Consume() {
    std::optional<MovieConfig> taken;
    taken.swap(slot().pending);
    return taken;
}

bool MovieConfig::Exists() {
    return slot().pending.has_value();
}

const std::optional<MovieConfig>& MovieConfig::lastInstance() {
    return slot().pending;
}

engine::Event<const MovieConfig&>& MovieConfig::requestCreated() {
    return slot().created;
}

const char* ToString(MovieConfig::MovieType type) {
    switch (type) {
        case MovieConfig::MovieType::NORMAL:
            return "NORMAL";
        case MovieConfig::MovieType::STREAMING_ASSETS:
            return "STREAMING_ASSETS";
        case MovieConfig::MovieType::FORCED_TEMP_FILE:
            return "FORCED_TEMP_FILE";
    }
    return "UNKNOWN";
}

}  // namespace NuvUtils
