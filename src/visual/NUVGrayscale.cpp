/*
 * Draws sprites through one grayscale material kept in a static slot and sets the effect strength
 * for each. Awake fills the slot if it is empty and gives the material to the renderer. After that
 * the strength reaches the shader through apply, either at once from the setter or from Update
 * when intensity and oldItensity differ.
 */
#include "src/visual/NUVGrayscale.h"

#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "engine/core/Statics.h"
#include "engine/render/Shader.h"

namespace NuvUtils::Visual {

namespace {
struct GrayscaleState {
    std::shared_ptr<engine::Material> material;
};
}  // namespace

std::shared_ptr<engine::Material>& NUVGrayscale::GrayScaleMaterial() {
    return engine::StaticSlot<GrayscaleState>::get().material;
}

void NUVGrayscale::Awake() {
    std::shared_ptr<engine::Material>& shared = GrayScaleMaterial();
    if (!shared) {
        // Looked up only while the slot is empty, so after a failed lookup the next instance to
        // wake tries again.
        if (auto shader = engine::Shader::Find("Sprites/NUVGrayScale")) {
            shared = std::make_shared<engine::Material>(shader);
        }
    }
    renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) {
        engine::Debug::LogWarning("NUVGrayscale is attached to an object without a SpriteRenderer!",
                                  this);
        return;
    }
    if (shared) {
        renderer->sharedMaterial(shared);
        apply(intensity);
    } else {
        engine::Debug::LogWarning("Could not load NUVGrayscale shader!!!!", this);
        renderer->color.a = 0.75f;
    }
}

void NUVGrayscale::Intensity(float value) {
    intensity = value;
    // Keeping both fields equal stops the next Update from applying the same value again.
    oldItensity = value;
    apply(value);
}

void NUVGrayscale::Update() {
    if (intensity != oldItensity) {
        apply(intensity);
        oldItensity = intensity;
    }
}

void NUVGrayscale::apply(float value) {
    if (renderer) {
        // Only the value sent to the shader is clamped: an intensity of 1.5 stays 1.5 in the field
        // but is applied as 1.
        renderer->material()->SetFloat(engine::kEffectAmount, engine::Mathf::Clamp01(value));
    }
}

}  // namespace NuvUtils::Visual
