#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;
class TextMesh;

// Colour and alpha fades of sprites and world texts. The renderer is the tween's target, so
// Tweens::Kill(&renderer) and Tweens::Complete(&renderer) reach these tweens, and they end
// silently when the renderer goes. An alpha fade changes only the alpha: the red, green and
// blue keep whatever they are when each step is written.
class RenderTweens {
  public:
    static Tween Fade(SpriteRenderer& renderer, float alpha, float duration);
    static Tween ToColor(SpriteRenderer& renderer, Color to, float duration);
    static Tween Fade(TextMesh& text, float alpha, float duration);
    static Tween ToColor(TextMesh& text, Color to, float duration);
};

}  // namespace engine
