/*
 * Builds colour tweens for sprites and texts from two shared templates, which give Tweens::To a
 * getter and a setter on the target's color field.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {
// The tweens of anything with a public `color` field.
template <typename R>
Tween fadeOf(R& r, float alpha, float duration) {
    // The lambdas run after this call has returned, so they keep a pointer to the renderer itself.
    R* target = &r;
    return Tweens::To(
        target, [target] { return target->color.a; }, [target](float a) { target->color.a = a; },
        alpha, duration);
}

template <typename R>
Tween colorOf(R& r, Color to, float duration) {
    R* target = &r;
    // Each step writes all four channels, so a fade running on the same target competes with it
    // for the alpha.
    return Tweens::To(
        target, [target] { return target->color; }, [target](Color c) { target->color = c; }, to,
        duration);
}
}  // namespace

Tween RenderTweens::Fade(SpriteRenderer& renderer, float alpha, float duration) {
    return fadeOf(renderer, alpha, duration);
}

Tween RenderTweens::ToColor(SpriteRenderer& renderer, Color to, float duration) {
    return colorOf(renderer, to, duration);
}

Tween RenderTweens::Fade(TextMesh& text, float alpha, float duration) {
    return fadeOf(text, alpha, duration);
}

Tween RenderTweens::ToColor(TextMesh& text, Color to, float duration) {
    return colorOf(text, to, duration);
}

}  // namespace engine
