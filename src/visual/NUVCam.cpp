/*
 * Letterboxes the attached camera by writing its viewport rectangle, in fractions of the screen.
 * Awake finds the camera, publishes this component as the instance, fits once and starts the
 * coroutine that refits.
 */
#include "src/visual/NUVCam.h"

#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"

namespace NuvUtils::Visual {

namespace {
struct CamState {
    engine::Ref<NUVCam> instance;
};
}  // namespace

NUVCam* NUVCam::Instance() {
    return engine::StaticSlot<CamState>::get().instance.get();
}

void NUVCam::Awake() {
    if (!attachedCamera) {
        attachedCamera = GetComponent<engine::Camera>();
    }
    // With several of these in a scene, the one that woke last is the instance.
    engine::StaticSlot<CamState>::get().instance = this;
    updateAspect();
    StartCoroutine(refitEverySecond());
}

engine::Routine NUVCam::refitEverySecond() {
    while (true) {
        co_await engine::Seconds{1};
        updateAspect();
    }
}

void NUVCam::updateAspect() {
    updateAspect(static_cast<float>(engine::Screen::width()),
                 static_cast<float>(engine::Screen::height()));
}

void NUVCam::updateAspect(float sWidth, float sHeight) {
    // A minimised window reports no size; fitting to it would give an empty or undefined view.
    if (!attachedCamera || !(sWidth > 0) || !(sHeight > 0)) {
        return;
    }
    // Below 1 the screen is too narrow: 1024 by 768 gives t = 0.75 and the rectangle (0, 0.125, 1,
    // 0.75). For 2560 by 1080, t is about 1.33, so w is 0.75 and the bars go left and right.
    const float t = (sWidth / sHeight) / targetaspect;
    engine::Rect& rect = attachedCamera->rect;
    if (t < 1) {
        rect = {0, (1 - t) / 2, 1, t};
    } else {
        const float w = 1 / t;
        rect = {(1 - w) / 2, 0, w, 1};
    }
}

engine::Vector3 NUVCam::getMousePosition() const {
    return engine::Input::mousePosition();
}

}  // namespace NuvUtils::Visual
