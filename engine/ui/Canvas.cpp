/*
 * Places canvases on the screen and answers which canvas, camera and sorting settings apply to
 * them. Enabled canvases register with UiSystem, and a root canvas is fitted as soon as it is
 * enabled. Nested canvases take render mode and camera from the topmost enabled canvas, found by
 * walking up the parents on each query, so changes to the hierarchy need no cache update. Sorting
 * is resolved separately, since a nested canvas can override it.
 */
#include "engine/ui/Canvas.h"

#include <set>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
// Layer names already warned about, so that setting the same unknown name repeatedly logs a single
// warning. Being in a StaticSlot, the set is forgotten on a reset.
struct ReportedLayers {
    std::set<std::string> names;
};
}  // namespace

Canvas::Canvas() : creationOrder_(render::nextCreationOrder()) {}

// Copies the settings but draws a new creation order, so a copy does not share the original's
// number.
Canvas::Canvas(const Canvas& other)
    : Component(other),
      renderMode(other.renderMode),
      worldCamera(other.worldCamera),
      planeDistance(other.planeDistance),
      overrideSorting(other.overrideSorting),
      sortingOrder(other.sortingOrder),
      sortingLayerID_(other.sortingLayerID_),
      scaleFactor_(other.scaleFactor_),
      creationOrder_(render::nextCreationOrder()) {}

void Canvas::Awake() {
    RectTransform::Ensure(gameObject());
}

void Canvas::OnEnable() {
    UiSystem::get().add(*this);
    // Code that builds a screen reads places at once, before the next update.
    if (isRootCanvas()) {
        fitToScreen();
    }
}

void Canvas::OnDisable() {
    if (UiSystem::exists()) {
        UiSystem::get().remove(*this);
    }
}

std::string Canvas::sortingLayerName() const {
    std::string name = SortingLayer::IDToName(sortingLayerID_);
    return name.empty() ? "Default" : name;
}

void Canvas::sortingLayerName(const std::string& name) {
    if (!SortingLayer::Exists(name)) {
        if (StaticSlot<ReportedLayers>::get().names.insert(name).second) {
            Debug::LogWarning("Unknown sorting layer '" + name + "' for a canvas: sorting it on " +
                              "'Default'");
        }
        sortingLayerID_ = SortingLayer::NameToID("Default");
        return;
    }
    sortingLayerID_ = SortingLayer::NameToID(name);
}

// An invalid id falls back to the default layer silently, whereas the name setter warns.
void Canvas::sortingLayerID(int id) {
    sortingLayerID_ = SortingLayer::IsValid(id) ? id : SortingLayer::NameToID("Default");
}

int Canvas::sortingLayerValue() const {
    return SortingLayer::GetLayerValueFromID(sortingLayerID_);
}

// Disabled canvases above are skipped, so a canvas whose only canvas ancestor is disabled counts
// as a root.
bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) {
            return false;
        }
    }
    return true;
}

// Does not stop at the first match: each enabled canvas further up replaces the last, leaving the
// topmost. With A above B above C, C gets A even if B is disabled.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) {
            root = c;
        }
    }
    return const_cast<Canvas*>(root);
}

// Passes the question to the nearest enabled canvas above, which repeats it, until one overrides
// sorting or has no enabled canvas above it. With A above B above C and only B overriding, C sorts
// with B.
const Canvas* Canvas::sortingCanvas() const {
    if (overrideSorting) {
        return this;
    }
    for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) {
            return c->sortingCanvas();
        }
    }
    return this;
}

// Camera mode without a camera is treated as overlay. Callers can therefore use the root's
// worldCamera without a null check whenever this returns ScreenSpaceCamera.
RenderMode Canvas::effectiveRenderMode() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera) {
        return RenderMode::ScreenSpaceOverlay;
    }
    return root->renderMode;
}

// Null in overlay mode, where canvas positions already are screen pixels; worldToScreen() then
// uses the identity. World space falls back to the main camera.
Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (effectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera.get();
        case RenderMode::WorldSpace:
            return root->worldCamera ? root->worldCamera.get() : Camera::main();
    }
    return nullptr;
}

render::Affine2D Canvas::worldToScreen() const {
    Camera* camera = eventCamera();
    return camera ? camera->worldToScreenMatrix() : render::Affine2D::identity();
}

Rect Canvas::pixelRect() const {
    if (effectiveRenderMode() == RenderMode::ScreenSpaceCamera) {
        return rootCanvas()->worldCamera->pixelRect();
    }
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::Ensure(gameObject());
}

// Meant for a root canvas: the mode comes from the root, but the camera and plane distance are
// read from this object.
void Canvas::fitToScreen() {
    RenderMode mode = effectiveRenderMode();
    if (mode == RenderMode::WorldSpace) {
        scaleFactor_ = 1;
        return;
    }
    Rect area = pixelRect();
    // An empty area would lead to a division by zero below, so the previous layout and scale
    // factor are kept.
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    auto* scaler = GetComponent<CanvasScaler>();
    float s = (scaler && scaler->enabled()) ? scaler->scaleFor({area.width, area.height}) : 1.0f;
    scaleFactor_ = s;
    RectTransform& rt = rectTransform();
    // With both anchors on the same point, sizeDelta is the full size instead of an addition to
    // the parent's size.
    rt.anchorMin({0, 0});
    rt.anchorMax({0, 0});
    rt.pivot({0.5f, 0.5f});
    // Size and scale cancel out: for 1920 x 1080 pixels and s = 2, the canvas is 960 x 540 units
    // drawn at scale 2, which fills the area.
    rt.sizeDelta({area.width / s, area.height / s});
    Vector2 centre = area.center();
    if (mode == RenderMode::ScreenSpaceOverlay) {
        rt.eulerAngles({0, 0, 0});
        rt.localScale({s, s, 1});
        rt.position({centre.x, centre.y, 0});
    } else {
        Camera* camera = worldCamera.get();
        // World units per canvas unit. The view is 2 * orthographicSize high, so with size 5,
        // height 1080 and s = 2, k is about 0.0185, and the canvas height of 540 units spans 10
        // world units, the whole view.
        float k = s * 2 * camera->orthographicSize / area.height;
        // Takes the area's centre from pixels back to world space, so the canvas stays centred in
        // the camera's view.
        Vector2 world = camera->worldToScreenMatrix().inverse().apply(centre);
        rt.eulerAngles(camera->transform().eulerAngles());
        rt.localScale({k, k, 1});
        rt.position({world.x, world.y, camera->transform().position().z + planeDistance});
    }
    rt.resolve();
}

void Canvas::ForceUpdateCanvases() {
    if (UiSystem::exists()) {
        UiSystem::get().updateCanvases();
    }
}

}  // namespace engine::ui
