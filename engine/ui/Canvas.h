#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Affine2D.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

// Where a canvas is drawn.
enum class RenderMode {
    // Over everything, in screen pixels (after every camera).
    ScreenSpaceOverlay,
    // Filling the viewport of `worldCamera`, sorted among that camera's renderers; without a
    // camera it is drawn like an overlay.
    ScreenSpaceCamera,
    // A rectangle in the world, drawn by every camera among the renderers.
    WorldSpace,
};

// The root of a tree of UI elements: it decides where the tree is drawn and in which order
// against the renderers and other canvases. A root canvas sizes its own rectangle to the
// screen (or its camera's viewport) divided by the scale factor its CanvasScaler gives. A
// canvas inside another one belongs to it, unless it overrides the sorting: then it is drawn
// as a unit of its own by its own sorting layer and order.
class Canvas : public Component {
  public:
    Canvas();
    Canvas(const Canvas& other);

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera of a ScreenSpaceCamera canvas, and the camera that turns screen points into
    // world points for a WorldSpace canvas (the main camera when empty).
    Ref<Camera> worldCamera;
    // Distance in front of the camera (kept for scene files; orthographic views ignore it).
    float planeDistance = 100;
    // A nested canvas with its own sorting is drawn on its own.
    bool overrideSorting = false;
    // Order within the sorting layer (and among overlay canvases); higher draws later.
    int sortingOrder = 0;

    // Sorting layer by name; an unknown name is reported once and the canvas sorts on
    // "Default".
    std::string sortingLayerName() const;
    void sortingLayerName(const std::string& name);
    int sortingLayerID() const { return sortingLayerID_; }
    void sortingLayerID(int id);
    int sortingLayerValue() const;

    // Canvas units to pixels, as the CanvasScaler decided at the last update (1 without one).
    float scaleFactor() const { return scaleFactor_; }
    // True when no enabled canvas lies above this one.
    bool isRootCanvas() const;
    // The outermost enabled canvas this one belongs to (itself for a root).
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one draws with: itself when root or overriding, else the
    // nearest such canvas above.
    const Canvas* sortingCanvas() const;
    // The root canvas's render mode with a missing camera treated as an overlay.
    RenderMode effectiveRenderMode() const;
    // The camera pointer positions are read through: null for overlays.
    Camera* eventCamera() const;
    // World space of the canvas tree to screen pixels (identity for overlays).
    render::Affine2D worldToScreen() const;
    // The area of the screen the root canvas covers, in pixels.
    Rect pixelRect() const;
    // The canvas's RectTransform.
    RectTransform& rectTransform() const;
    // Order of creation (ties of the drawing order keep it, like renderers).
    uint64_t creationOrder() const { return creationOrder_; }

    // Sizes every root canvas to its screen area and lays out every canvas tree now (the UI
    // does this before routing the pointer and before drawing).
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class UiSystem;
    // Sizes and places the root rectangle for the screen area; roots only.
    void fitToScreen();

    int sortingLayerID_ = 0;
    float scaleFactor_ = 1;
    uint64_t creationOrder_ = 0;
};

}  // namespace engine::ui
