#pragma once

#include <functional>

namespace NuvUtils::Interface {

// The player scene's controller as the action lists reach it: when the next action of a list
// is a video and the player scene is already open, the running player takes the new request
// at once. The video player supplies the hand-over, so that the lists do not depend on it.
class RunningMoviePlayer {
  public:
    // Makes the running player take the pending movie request; false when there is none.
    using TakeRequest = std::function<bool()>;

    // Sets the hand-over. Code, not state: it survives resets.
    static void provide(TakeRequest takeRequest);
    // Hands the pending request to the running player; false when no player took it.
    static bool takePendingRequest();
};

}  // namespace NuvUtils::Interface
