#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace NuvUtils::Visual {

// Shows a sprite in grey, in colour or in between, through the content's grayscale shader
// "Sprites/NUVGrayScale". Without that shader the sprite is only made a little transparent.
class NUVGrayscale : public engine::Component {
  public:
    // 1 fully grey, 0 the sprite's own colours (content may write it; applied in the next
    // frame).
    float intensity = 1;
    // The intensity applied last.
    float oldItensity = 1;
    // The sprite's renderer.
    engine::Ref<engine::SpriteRenderer> renderer;

    // The grayscale material shared by every grey sprite (null when the shader is missing).
    static std::shared_ptr<engine::Material>& GrayScaleMaterial();

    float Intensity() const { return intensity; }
    // Stores and applies the intensity.
    void Intensity(float value);
    // Shows grey / colour without changing `intensity`.
    void SetGrayScale() { apply(1); }
    void SetColored() { apply(0); }

    void Awake() override;
    void Update() override;

  private:
    void apply(float value);
};

}  // namespace NuvUtils::Visual
