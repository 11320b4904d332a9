#pragma once

#include "engine/core/Component.h"

namespace NuvUtils {

// Anchors the navigation hub in a scene: when its scene goes, the hub and all of that scene's
// navigation listeners go with it. The navigator runs its per-frame waits here when the
// loading screen of a load cannot host them.
class NavigationEventManager : public engine::Component {
  public:
    // The most recently created manager (null when it is gone).
    static NavigationEventManager* Instance();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace NuvUtils
