#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"

namespace NuvUtils::Visual {

// The scene's main camera, fitted so that the picture keeps its aspect ratio (16:9) on any
// screen: bars above and below on narrower screens, left and right on wider ones. The fit is
// made when the camera wakes and again every second, so that a resized window is followed.
class NUVCam : public engine::Component {
  public:
    // The scene's main camera; the camera on the same object when not set.
    engine::Ref<engine::Camera> attachedCamera;
    // Aspect ratio (width / height) of the picture.
    float targetaspect = 1.7777778f;

    // The camera component of the current scene (null when there is none).
    static NUVCam* Instance();

    // Fits the viewport to the current screen size.
    void updateAspect();
    // Fits the viewport to a screen of the given size in pixels; a size that is not positive
    // leaves the viewport as it is.
    void updateAspect(float sWidth, float sHeight);

    // The pointer position in screen pixels.
    engine::Vector3 mousePosition() const { return getMousePosition(); }
    engine::Vector3 getMousePosition() const;

    void Awake() override;

  private:
    engine::Routine refitEverySecond();
};

}  // namespace NuvUtils::Visual
