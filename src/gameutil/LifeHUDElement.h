#pragma once

#include "engine/core/Component.h"

// Hook for extra reactions of a life display to a lost life (a shake, a sound); put any number
// of them under a LifeHUD.
class LifeHUDElement : public engine::Component {
  public:
    // Called once for every life lost.
    virtual void LostLife() = 0;
};
