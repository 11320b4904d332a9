#pragma once

#include "engine/core/Component.h"

namespace NuvUtils::Sound {

// Sits on every object a sound plays on and hosts the sounds' completion waits (routines stop
// with their component). Its destruction, at the latest when its scene unloads, resets the
// sound manager, so the next scene starts with a fresh one.
class SoundManagerEventProccessor : public engine::Component {
  public:
    void OnDestroy() override;
};

}  // namespace NuvUtils::Sound
