#pragma once

#include "engine/core/Component.h"

namespace NuvUtils::Interface {

// The root script of a game in the chapter edition. Its end, die(state), stops every sound,
// requests the outro video and moves the chapter's action list on to the next action.
class MainGameScript : public engine::Component {
  public:
    MainGameScript() = default;
    MainGameScript(const MainGameScript&) = default;

    // Ends the game once: state 1 is a good end, anything else a bad one. The game number
    // comes from the active scene's name (cap<N>game<M>), the chapter from the open chapter;
    // a scene name without that form raises FormatError before anything is requested.
    virtual void die(int state);

    // Whether the game has ended.
    bool isDead() const { return gameIsDead; }

  protected:
    bool gameIsDead = false;
};

}  // namespace NuvUtils::Interface
