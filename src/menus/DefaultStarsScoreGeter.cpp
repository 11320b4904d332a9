/*
 * Maps a score to fixed steps with exclusive upper bounds: 16 gives 0, 17 gives 50.
 */
#include "src/menus/DefaultStarsScoreGeter.h"

namespace NuvUtils::Interface {

int DefaultStarsScoreGeter::GetScore(int s) {
    if (s < 17) {
        return 0;
    }
    if (s < 50) {
        return 50;
    }
    if (s < 83) {
        return 75;
    }
    return 100;
}

}  // namespace NuvUtils::Interface
