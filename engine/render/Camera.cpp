/*
 * Keeps the shared list of enabled cameras and converts points between world, screen and viewport
 * space. Cameras join the list when enabled and leave it when disabled, and lookups walk it in
 * that order. Conversions between world and pixels use one kept pair of maps, rebuilt when the
 * screen size, viewport rectangle, orthographic size or camera placement changes. The maps are
 * flat, so depth is carried beside them as a z offset from the camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// In order of enabling. An entry can be empty, so readers test it before use.
struct CameraList {
    std::vector<Ref<Camera>> enabled;
};
CameraList& cameras() {
    return StaticSlot<CameraList>::get();
}
}  // namespace

void Camera::OnEnable() {
    auto& list = cameras().enabled;
    // Removing this camera first keeps it in the list once even if it is enabled twice, and moves
    // it to the end. Empty entries are swept out on the way.
    std::erase_if(list, [this](const Ref<Camera>& c) { return !c || c.get() == this; });
    list.push_back(Ref<Camera>(this));
}

void Camera::OnDisable() {
    std::erase_if(cameras().enabled,
                  [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

// The camera enabled earliest wins when several are marked as main. Null when none qualifies, so
// callers must check.
Camera* Camera::main() {
    for (const auto& c : cameras().enabled) {
        if (c && c->isMainCamera && c->isActiveAndEnabled()) {
            return c.get();
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const auto& c : cameras().enabled) {
        if (c && c->isActiveAndEnabled()) {
            out.push_back(c.get());
        }
    }
    return out;
}

// The edges are clamped, not the size, so a rectangle hanging off the screen loses only its outer
// part: x -0.25 with width 1 on an 800 pixel screen gives edges 0 and 0.75, thus 600 pixels from
// 0. A negative width or height ends as 0.
Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
    float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

namespace {
// A viewport without height gets 1 to avoid dividing by zero; one without width gives 0, which
// makeWorldToScreen treats as degenerate.
float aspectOf(const Rect& r) {
    return r.height > 0 ? r.width / r.height : 1.0f;
}
}  // namespace

float Camera::aspect() const {
    return aspectOf(pixelRect());
}

// The right-hand map applies first: the camera's position moves to the origin, then the world
// turns against the camera's rotation. The camera's scale plays no part.
render::Affine2D Camera::worldToView() const {
    const Transform& t = transform();
    Vector3 p = t.position();
    return render::Affine2D::rotation(-t.eulerAngles().z) *
           render::Affine2D::translation({-p.x, -p.y});
}

render::Affine2D Camera::worldToScreenMatrix() const {
    return screenMaps().toScreen;
}

// Returns a reference to the maps kept in this camera. A later call may overwrite them, so copy
// them if they must outlast a change to the camera or screen.
const Camera::ScreenMaps& Camera::screenMaps() const {
    const Transform& t = transform();
    // A camera at the root (the usual case) is placed by its local values alone, which spares
    // normalising its turn; below a parent its world values are the inputs.
    bool rooted = t.parent() == nullptr;
    Vector3 place = rooted ? t.localPosition() : t.position();
    float turn = rooted ? t.localEulerAngles().z : t.eulerAngles().z;
    // Everything makeWorldToScreen reads, compared bit for bit, so the kept maps are the ones
    // it would make.
    const float inputs[kScreenMapInputs] = {static_cast<float>(Screen::width()),
                                            static_cast<float>(Screen::height()),
                                            rect.x,
                                            rect.y,
                                            rect.width,
                                            rect.height,
                                            orthographicSize,
                                            place.x,
                                            place.y,
                                            turn,
                                            rooted ? 1.0f : 0.0f};
    // A value newly read by makeWorldToScreen must join the inputs above, or stale maps would be
    // returned. Comparing bits means that 0 and -0 cause a needless but harmless rebuild, while an
    // unchanged NaN does not force one on every call.
    if (!maps_.made || std::memcmp(inputs, maps_.inputs, sizeof(inputs)) != 0) {
        std::memcpy(maps_.inputs, inputs, sizeof(inputs));
        maps_.toScreen = makeWorldToScreen();
        maps_.toWorld = maps_.toScreen.inverse();
        maps_.made = true;
    }
    return maps_;
}

render::Affine2D Camera::makeWorldToScreen() const {
    Rect r = pixelRect();
    float halfH = orthographicSize;
    // With size 5 and an 800 by 600 viewport, halfH is 5 and halfW about 6.67, so both axes get 60
    // pixels per unit and the view centre lands at (400, 300) within a viewport starting at 0.
    float halfW = orthographicSize * aspectOf(r);
    if (halfH <= 0 || halfW <= 0) {
        // Sends every world point to pixel (0, 0). Its inverse is the identity, so converting back
        // returns the screen coordinates unchanged.
        return render::Affine2D::scaling({0, 0});
    }
    // View units to pixels: the view centre lands on the viewport centre.
    render::Affine2D viewToScreen{
        r.width / (2 * halfW), 0, 0, r.height / (2 * halfH), r.x + r.width / 2, r.y + r.height / 2};
    return viewToScreen * worldToView();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 p = worldToScreenMatrix().apply(world.xy());
    // Depth is measured from the camera's z; ScreenToWorldPoint adds that z back, so a round trip
    // keeps it.
    return {p.x, p.y, world.z - transform().position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 p = screenMaps().toWorld.apply(screen.xy());
    return {p.x, p.y, transform().position().z + screen.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    // An empty viewport side gives 0 instead of a division by zero. Otherwise pixel 600 in a
    // viewport starting at 400 and 400 wide becomes 0.5.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0,
            r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vector2 Camera::screenToWorld2D(Vector2 screen) const {
    return screenMaps().toWorld.apply(screen);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // Passing nearClipPlane as the depth starts the ray on the near plane. Its direction is +z
    // whatever the camera's rotation, so rays from different pixels are parallel.
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    return Ray(origin, {0, 0, 1});
}

// The upright box around the view, which is larger than the view when the camera is turned: a 10
// by 10 view turned by 45 degrees needs about 14.14 each way.
Bounds Camera::viewBounds() const {
    render::Affine2D toWorld = worldToView().inverse();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    Vector2 corners[4] = {toWorld.apply({-halfW, -halfH}), toWorld.apply({halfW, -halfH}),
                          toWorld.apply({-halfW, halfH}), toWorld.apply({halfW, halfH})};
    // Starts from a real corner, as starting from zero would stretch the box to the world origin.
    Vector2 lo = corners[0], hi = corners[0];
    for (const auto& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    float z = transform().position().z;
    // Bounds take a centre and a full size. With the camera at z -10, near 0 and far 100, the
    // centre is 40 and the depth 100, covering -10 to 90.
    return Bounds{
        Vector3((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, z + (nearClipPlane + farClipPlane) / 2),
        Vector3(hi.x - lo.x, hi.y - lo.y, farClipPlane - nearClipPlane)};
}

}  // namespace engine
