#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawContext.h"

namespace engine {
class Material;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// Base of the UI elements that draw something in their rectangle (images, raw images,
// texts). A graphic with `raycastTarget` set catches the pointer over its rectangle.
class Graphic : public Component {
  public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    // Multiplies what is drawn; alpha fades it.
    Color color = Color::white();
    // Whether the pointer stops on this graphic (and reaches the widgets it belongs to).
    bool raycastTarget = true;
    // Picks the shader program (null: the default one).
    std::shared_ptr<Material> material;

    // The element's RectTransform (graphics make sure they have one when they wake).
    RectTransform& rectTransform() const;
    // The nearest enabled canvas at or above the graphic.
    Canvas* canvas() const;

    // Colour a selectable lays over the graphic for its state (pressed, disabled, ...).
    void CrossFadeColor(Color tint) { tint_ = tint; }
    Color tint() const { return tint_; }
    // Alpha that hides (0) or shows (1) the graphic together with everything inside it
    // (a toggle's check mark uses it).
    float subtreeAlpha() const { return subtreeAlpha_; }
    void subtreeAlpha(float alpha) { subtreeAlpha_ = alpha; }

    // The colour to draw with: colour, state tint and the alpha handed down from above.
    Color drawColor(float inheritedAlpha) const;
    // Records what the graphic draws; `toScreen` maps its own space to screen pixels.
    virtual void draw(render::DrawContext& context, const render::Affine2D& toScreen,
                      float inheritedAlpha) const = 0;

    void Awake() override;

  protected:
    // Logs a warning the first time a graphic meets a problem with its content; later ones
    // stay quiet so a frame loop does not flood the console.
    void reportOnce(const std::string& message) const;
    // A rectangle of the own space as a screen quad.
    static render::ScreenQuad quadOf(const Rect& r, const render::Affine2D& toScreen);

  private:
    Color tint_ = Color::white();
    float subtreeAlpha_ = 1;
    mutable bool reported_ = false;
};

}  // namespace engine::ui
