/*
 * Switches a sprite's alpha between two values as the pointer enters and leaves, without touching
 * its red, green and blue.
 */
#include "src/games/SquarrelMouseOver.h"

namespace NuvUtils::Games {

void SquarrelMouseOver::OnMouseEnter() {
    if (canMouseOver) {
        setAlpha(alphaWhenMouseOver);
    }
}

void SquarrelMouseOver::OnMouseExit() {
    if (canMouseOver) {
        setAlpha(alphaWhenNotMouseOver);
    }
}

void SquarrelMouseOver::setAlpha(float alpha) {
    if (spriteRenderer) {
        spriteRenderer->color.a = alpha;
    }
}

}  // namespace NuvUtils::Games
