#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "src/gameutil/LifeHUDElement.h"

namespace NuvUtils::GameUtil {

// Shows and counts the lives of a game: one heart per life, hidden from the end as lives are
// lost. It counts down only; a new game scene makes a new one.
class LifeHUD : public engine::Component {
  public:
    void Awake() override;

    // Loses one life and returns the lives left (never below 0; trying is logged as an error).
    int decreaseLifes();

    // One heart per life, lost from the end (scene field).
    std::vector<engine::Ref<engine::SpriteRenderer>> hearts;
    // The LifeHUDElements among the object and its children, found when the display wakes.
    std::vector<engine::Ref<LifeHUDElement>> lifeHUDElements;

  private:
    int currentLifes = 5;
};

}  // namespace NuvUtils::GameUtil
