#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace NuvUtils::Games {

// A silhouette slot of the squirrel game: while hover is allowed it lights up under the
// pointer.
class SquarrelMouseOver : public engine::Component {
  public:
    SquarrelMouseOver() = default;
    SquarrelMouseOver(const SquarrelMouseOver&) = default;

    void OnMouseEnter() override;
    void OnMouseExit() override;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float alphaWhenNotMouseOver = 0.7f;
    float alphaWhenMouseOver = 1;
    bool canMouseOver = false;

  private:
    void setAlpha(float alpha);
};

}  // namespace NuvUtils::Games
