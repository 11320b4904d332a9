#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Routes the pointer and the keyboard to the UI, once a frame after input is taken: pointer
// enter and exit, down, up and click go to the top-most ray target under the pointer (and on
// to the nearest object above it that takes the event); drags go to what was pressed; the
// selected object (the last selectable pressed) gets the keyboard each frame; the mouse wheel
// goes to what is under the pointer. Sprites are not
// hit here: the pointer still reaches them through their colliders. One event system serves
// a scene; when canvases take the pointer and there is none, an "EventSystem" object is made.
class EventSystem : public Component {
  public:
    EventSystem();
    EventSystem(const EventSystem& other);

    // The event system in use: the first enabled one; null when there is none.
    static EventSystem* current();

    // Movement in pixels before a press becomes a drag.
    int pixelDragThreshold = 10;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Selects an object (null: nothing), telling the old one it was deselected and the new
    // one it was selected. Selecting from inside a selection change is refused with an error.
    void SetSelectedGameObject(GameObject* object);
    bool alreadySelecting() const { return selecting_; }
    // True while the pointer is over a ray target of a canvas.
    bool IsPointerOverGameObject() const;
    // Every ray target under a screen point, the top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The pointer as last routed.
    const PointerEventData& pointer() const { return pointer_; }

    // One frame of routing (the UI calls it each frame).
    void Process();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void sendUpdateToSelected();
    void processPress(const Ref<GameObject>& over);
    void processRelease(const Ref<GameObject>& over);
    void processMove(const Ref<GameObject>& over);
    void processDrag();
    // The wheel goes to the nearest object at or above the one under the pointer that takes it.
    void processScroll(GameObject* over);
    void deselectIfSelectionChanged(GameObject* over);

    Ref<GameObject> selected_;
    PointerEventData pointer_;
    bool selecting_ = false;
    bool started_ = false;
};

}  // namespace engine::ui
