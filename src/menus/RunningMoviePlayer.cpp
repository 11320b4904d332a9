/*
 * Keeps one callback for the whole program; a later provide replaces the earlier one.
 */
#include "src/menus/RunningMoviePlayer.h"

namespace NuvUtils::Interface {
namespace {
RunningMoviePlayer::TakeRequest& slot() {
    static RunningMoviePlayer::TakeRequest takeRequest;
    return takeRequest;
}
}  // namespace

void RunningMoviePlayer::provide(TakeRequest takeRequest) {
    slot() = std::move(takeRequest);
}

bool RunningMoviePlayer::takePendingRequest() {
    const TakeRequest& takeRequest = slot();
    // Calling an empty std::function throws, so it is tested first.
    return takeRequest && takeRequest();
}

}  // namespace NuvUtils::Interface
