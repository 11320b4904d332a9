/*
 * Switches an animal's shadow on when the pointer enters while the game's canClick is set, and off
 * in Awake, on exit and through ResetShadow.
 */
#include "src/games/AnimalMouseController.h"

#include "src/games/AnimalFood.h"

namespace NuvUtils::Games {

void AnimalMouseController::Awake() {
    ResetShadow();
}

void AnimalMouseController::OnMouseEnter() {
    if (shadow && mainScript && mainScript->canClick) {
        shadow->SetActive(true);
    }
}

void AnimalMouseController::OnMouseExit() {
    ResetShadow();
}

void AnimalMouseController::ResetShadow() {
    if (shadow) {
        shadow->SetActive(false);
    }
}

}  // namespace NuvUtils::Games
