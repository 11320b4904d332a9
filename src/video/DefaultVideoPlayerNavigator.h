#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "src/video/VideoPlayerNavigator.h"

namespace NuvUtils::Video {

// The usual decisions: the request's target and previous scenes, or the open chapter's action
// list when the request says so.
class DefaultVideoPlayerNavigator : public VideoPlayerNavigator {
  public:
    DefaultVideoPlayerNavigator() = default;
    DefaultVideoPlayerNavigator(const DefaultVideoPlayerNavigator&) = default;

    void doSkip() override;
    void goBack() override;
    void doContinue() override;
    void doRestart() override;
    // With the request's loading screen through the navigator (once it is idle: a load asked
    // for while the navigation into the player is still uncovering would be refused and the
    // player would stay); otherwise by a plain scene load that bypasses the navigator. An
    // empty name means the main interface.
    void loadScene(const std::string& levelName) override;
    void videoDone() override;

    // The request's full type name, as the plain-load log line gives it.
    static constexpr const char* CONFIG_TYPE_NAME = "NuvUtils.MovieConfig";

  private:
    bool usesActionList() const;
    engine::Routine loadWhenNavigatorIdle(std::string levelName);
    // The open chapter's next action, once the navigator is idle.
    engine::Routine advanceWhenNavigatorIdle();

    engine::Coroutine pendingLoad_;
};

}  // namespace NuvUtils::Video
