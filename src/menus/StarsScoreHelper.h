#pragma once

#include <memory>

#include "src/menus/IStarsScoreGeter.h"

namespace NuvUtils::Interface {

// The last scored game's result, class-wide, for the "Outro" scene to show as stars.
class StarsScoreHelper {
  public:
    // The last scored game's score out of 100.
    static int LastScore();
    static void LastScore(int score);
    // The getter of stars values; a DefaultStarsScoreGeter is made on first read when none
    // is set.
    static std::shared_ptr<IStarsScoreGeter> iGeter();
    static void iGeter(std::shared_ptr<IStarsScoreGeter> geter);
    // Clears the getter; the default is made again on next use.
    static void ResetScoreGeter();
    // The stars value of LastScore.
    static int GetScore();
};

}  // namespace NuvUtils::Interface
