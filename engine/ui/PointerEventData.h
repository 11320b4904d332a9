#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class EventSystem;

// One ray target found under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    // The canvas unit (root or canvas with its own sorting) the graphic is drawn with.
    Ref<Canvas> canvas;
    // Drawing order of the unit among all canvases, and of the graphic within it.
    int sortingRank = 0;
    int depth = 0;
    Vector2 screenPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// What every UI event carries: the event system that sent it.
class BaseEventData {
  public:
    explicit BaseEventData(EventSystem* system) : eventSystem_(system) {}
    EventSystem* eventSystem() const { return eventSystem_; }

  private:
    EventSystem* eventSystem_;
};

// The pointer as the UI event system follows it: where it is and was pressed, what it is
// over, what it pressed and what it drags.
class PointerEventData : public BaseEventData {
  public:
    explicit PointerEventData(EventSystem* system) : BaseEventData(system) {}

    // Screen pixels, origin bottom-left.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // Wheel steps this frame (y > 0: away from the user).
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object under the pointer that was told it was entered.
    Ref<GameObject> pointerEnter;
    // The object that took the press (and gets the release and the click).
    Ref<GameObject> pointerPress;
    Ref<GameObject> lastPress;
    // The object the ray hit at the press.
    Ref<GameObject> rawPointerPress;
    // The object that is (or may start) being dragged.
    Ref<GameObject> pointerDrag;
    // Every object that was told it was entered and not yet told it was left.
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    // A drag starts only once the pointer moved the event system's threshold; sliders switch
    // this off so they follow at once.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = -1;

    // Cameras that read the pointer over the entered and the pressed object (null for
    // overlay canvases).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
};

}  // namespace engine::ui
