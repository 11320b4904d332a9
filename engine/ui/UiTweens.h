#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

class Graphic;
class RectTransform;

// Tweens of UI elements: a graphic's colour and alpha (images, raw images, texts), a rectangle's
// anchored position and size. The graphic or the RectTransform is the tween's target, so
// Tweens::Kill and Tweens::Complete on it reach these tweens, and they end silently when it
// goes. An alpha fade changes only the alpha: the red, green and blue keep whatever they are
// when each step is written.
class UiTweens {
  public:
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    static Tween ToColor(Graphic& graphic, Color to, float duration);
    // The pivot's offset from its anchors (RectTransform::anchoredPosition).
    static Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);
    // What the size adds to the anchored span (RectTransform::sizeDelta): the size itself for
    // an element whose anchors meet in a point.
    static Tween Size(RectTransform& rect, Vector2 to, float duration);
};

}  // namespace engine::ui
