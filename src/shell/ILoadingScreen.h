#pragma once

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace NuvUtils {

// What the navigator expects of a loading screen: it covers the display, waits for the next
// scene to load and initialise, uncovers the display and removes itself.
class ILoadingScreen {
  public:
    // Listeners take the screen and the fade result: 1 covered, 0 uncovered.
    using FadeDoneEvent = engine::Event<ILoadingScreen*, int>;

    virtual ~ILoadingScreen() = default;

    // Subscribe and unsubscribe here to hear when a fade has finished.
    virtual FadeDoneEvent& FadeDone() = 0;
    // Begins covering the display; FadeDone(1) follows once it is fully covered.
    virtual void startFadeIn() = 0;
    // Waits for the scene load `op` and the new scene's initialisation, then uncovers the
    // display, raises FadeDone(0) and destroys itself. A null `op` means no scene is loading
    // (the load could not start): the screen uncovers without waiting for an initialisation.
    virtual void startFadeOut(std::shared_ptr<engine::AsyncOperation> op) = 0;
    // Adds the configured loading text.
    virtual void ShowLoadingText() = 0;
    // Length of one fade in seconds.
    virtual float getDuration() = 0;
    // Shows (or hides) the screen at once, without a fade.
    virtual void forceVisible(bool visible) = 0;
    // Stops the screen's running fades without completing them.
    virtual void CleanupTweens() = 0;
};

}  // namespace NuvUtils
