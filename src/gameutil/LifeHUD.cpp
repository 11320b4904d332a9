/*
 * Counts lives down from the number of hearts assigned when the display wakes, hides one heart per
 * loss and passes the loss on to the elements gathered in Awake.
 */
#include "src/gameutil/LifeHUD.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace NuvUtils::GameUtil {

void LifeHUD::Awake() {
    currentLifes = static_cast<int>(hearts.size());
    lifeHUDElements.clear();
    for (LifeHUDElement* element : GetComponentsInChildren<LifeHUDElement>()) {
        lifeHUDElements.emplace_back(element);
    }
}

int LifeHUD::decreaseLifes() {
    --currentLifes;
    if (currentLifes < 0) {
        currentLifes = 0;
        engine::Debug::LogError("Lives tryed to diip below 0. Bug?");
    }
    // The lowered count is also the index of the heart to hide: with three hearts the first loss
    // gives 2 and hides hearts[2].
    if (currentLifes < static_cast<int>(hearts.size())) {
        if (engine::SpriteRenderer* heart = hearts[static_cast<size_t>(currentLifes)].get()) {
            heart->enabled(false);
        }
    }
    for (const auto& element : lifeHUDElements) {
        if (element) {
            element->LostLife();
        }
    }
    return currentLifes;
}

}  // namespace NuvUtils::GameUtil
