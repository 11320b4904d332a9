#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace NuvUtils::Games {

class AnimalFood;

// An animal of the food game: its shadow shows under the pointer while answers count.
class AnimalMouseController : public engine::Component {
  public:
    AnimalMouseController() = default;
    AnimalMouseController(const AnimalMouseController&) = default;

    void Awake() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void ResetShadow();

    engine::Ref<engine::GameObject> shadow;
    engine::Ref<AnimalFood> mainScript;
};

}  // namespace NuvUtils::Games
