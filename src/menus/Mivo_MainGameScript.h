#pragma once

#include "engine/core/Component.h"

namespace NuvUtils::Interface {

// The root script of a game in the edition whose menu lists the games directly. Its end
// requests the outro video, whose continue leads to the main menu and whose restart reloads
// the game.
class Mivo_MainGameScript : public engine::Component {
  public:
    Mivo_MainGameScript() = default;
    Mivo_MainGameScript(const Mivo_MainGameScript&) = default;

    // Ends the game once: state 1 is a good end, anything else a bad one. Chapter and game are
    // the two digits of the scene name (cap1game2); other names raise FormatError before
    // anything is requested. Sounds keep playing.
    virtual void die(int state);

    // Whether the game has ended.
    bool isDead() const { return gameIsDead; }

  protected:
    bool gameIsDead = false;
};

}  // namespace NuvUtils::Interface
