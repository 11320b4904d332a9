#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/shell/NavigationEventParams.h"

namespace NuvUtils {

class NavigationEventManager;

// The navigation hub of the current scene: components raise start events here (the navigator
// turns them into scene loads) and hear of finished navigations. The hub is renewed whenever
// the scene that anchors it goes, so listeners subscribe anew in every scene.
class NavigationEventSystem {
  public:
    // A listener of start or completion events.
    using NavigationDelegate = std::function<void(const NavigationEventParams&)>;
    using NavigationEvent = engine::Event<const NavigationEventParams&>;

    // The current hub, created when there is none, with a living manager in the active scene.
    static std::shared_ptr<NavigationEventSystem> getInstance();
    // The current hub as it is, without creating anything (null before the first use).
    static std::shared_ptr<NavigationEventSystem> instance();
    // Drops the current hub's listeners and manager and puts a fresh hub in its place.
    static void reset();
    // Every start event dispatched and every navigation completed, whichever hub carries it
    // and whether or not anyone listens there (the run trace watches this; it outlives hubs).
    static engine::Event<const NavigationEventParams&>& observed();

    // Gives the hub a manager in the active scene when it has none that still lives.
    void checkOrCreateManager();
    // Raises a start event: the navigator is fetched first, so it listens on this scene's hub.
    void dispatchNavivigationStartEvent(const NavigationEventParams& param);
    // Raises a completion event on this hub.
    void dispatchNavivigationCompleteEvent(const NavigationEventParams& param);

    // The component that anchors this hub in its scene (empty when missing or destroyed).
    engine::Ref<NavigationEventManager> manager;
    // Listeners of start events, in subscription order.
    NavigationEvent NavigationStartEvent;
    // Listeners of completion events, in subscription order.
    NavigationEvent NavigationCompleteEvent;
};

}  // namespace NuvUtils
