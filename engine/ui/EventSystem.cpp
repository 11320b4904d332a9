#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
// Two presses of one object within this time make a double click.
constexpr float kDoubleClickSeconds = 0.3f;

GameObject* commonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent()) {
        for (GameObject* y = b; y; y = y->parent()) {
            if (x == y) {
                return x;
            }
        }
    }
    return nullptr;
}
}  // namespace

EventSystem::EventSystem() : pointer_(this) {}

EventSystem::EventSystem(const EventSystem& other)
    : Component(other), pixelDragThreshold(other.pixelDragThreshold), pointer_(this) {}

EventSystem* EventSystem::current() {
    return UiSystem::exists() ? UiSystem::get().currentEventSystem() : nullptr;
}

void EventSystem::OnEnable() {
    UiSystem::get().add(*this);
}

void EventSystem::OnDisable() {
    if (UiSystem::exists()) {
        UiSystem::get().remove(*this);
    }
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selecting_) {
        Debug::LogError("Attempting to select " + (object ? object->name : std::string("nothing")) +
                        " while already selecting an object.");
        return;
    }
    if (object == selected_.get()) {
        return;
    }
    selecting_ = true;
    BaseEventData data(this);
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(),
                                             [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = Ref<GameObject>(object);
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject() const {
    return static_cast<bool>(pointer_.pointerEnter);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return UiSystem::exists() ? UiSystem::get().raycastAll(screenPoint)
                              : std::vector<RaycastResult>{};
}

void EventSystem::Process() {
    // Handlers may destroy anything, this event system included: everything is held by handle.
    Ref<Component> self(this);
    Canvas::ForceUpdateCanvases();
    sendUpdateToSelected();
    if (!self) {
        return;
    }

    Vector2 position = Input::mousePosition().xy();
    pointer_.delta = started_ ? position - pointer_.position : Vector2{0, 0};
    pointer_.position = position;
    started_ = true;
    auto hits = RaycastAll(position);
    pointer_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    Ref<GameObject> over = pointer_.pointerCurrentRaycast.gameObject;

    if (Input::GetMouseButtonDown(0)) {
        processPress(over);
        if (!self) {
            return;
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        processRelease(over);
        if (!self) {
            return;
        }
    }
    processMove(over.get());
    if (self && Input::GetMouseButton(0)) {
        processDrag();
    }
    if (self) {
        processScroll(over.get());
    }
}

void EventSystem::processScroll(GameObject* over) {
    pointer_.scrollDelta = Input::mouseScrollDelta();
    if (pointer_.scrollDelta.x == 0 && pointer_.scrollDelta.y == 0) {
        return;
    }
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
        over, [&](IScrollHandler& h) { h.OnScroll(pointer_); });
}

void EventSystem::sendUpdateToSelected() {
    if (!selected_) {
        return;
    }
    BaseEventData data(this);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        selected_.get(), [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
}

void EventSystem::deselectIfSelectionChanged(GameObject* over) {
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (selectable != selected_.get()) {
        SetSelectedGameObject(nullptr);
    }
}

void EventSystem::processPress(const Ref<GameObject>& over) {
    PointerEventData& p = pointer_;
    p.eligibleForClick = true;
    p.delta = {0, 0};
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    deselectIfSelectionChanged(over.get());

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    Ref<GameObject> pressedRef(pressed);
    if (!pressedRef) {
        pressedRef =
            Ref<GameObject>(ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get()));
    }
    pressed = pressedRef.get();
    float now = Time::unscaledTime();
    if (pressed && pressed == p.lastPress.get() && now - p.clickTime < kDoubleClickSeconds) {
        ++p.clickCount;
    } else {
        p.clickCount = 1;
    }
    p.clickTime = now;
    p.pointerPress = Ref<GameObject>(pressed);
    p.lastPress = Ref<GameObject>(pressed);
    p.rawPointerPress = over;
    p.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over.get()));
    if (p.pointerDrag) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            p.pointerDrag.get(),
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
    }
}

void EventSystem::processRelease(const Ref<GameObject>& over) {
    PointerEventData& p = pointer_;
    ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
    if (p.pointerPress && p.pointerPress.get() == clickHandler && p.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            p.pointerPress.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    if (p.pointerDrag && p.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    }
    p.dragging = false;
    p.pointerDrag = nullptr;
}

void EventSystem::processMove(GameObject* over) {
    PointerEventData& p = pointer_;
    std::erase_if(p.hovered, [](const Ref<GameObject>& h) { return !h; });
    if (!over || !p.pointerEnter) {
        auto hovered = p.hovered;
        p.hovered.clear();
        for (auto& h : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                h.get(), [&](IPointerExitHandler& e) { e.OnPointerExit(p); });
        }
        if (!over) {
            p.pointerEnter = nullptr;
            return;
        }
    }
    if (p.pointerEnter.get() == over) {
        return;
    }
    GameObject* root = commonRoot(p.pointerEnter.get(), over);
    for (GameObject* t = p.pointerEnter.get(); t && t != root; t = t->parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(
            t, [&](IPointerExitHandler& e) { e.OnPointerExit(p); });
        std::erase_if(p.hovered, [t](const Ref<GameObject>& h) { return h.get() == t; });
    }
    p.pointerEnter = Ref<GameObject>(over);
    for (GameObject* t = over; t && t != root; t = t->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            t, [&](IPointerEnterHandler& e) { e.OnPointerEnter(p); });
        p.hovered.emplace_back(t);
    }
}

void EventSystem::processDrag() {
    PointerEventData& p = pointer_;
    if (!p.pointerDrag || (p.delta.x == 0 && p.delta.y == 0)) {
        return;
    }
    if (!p.dragging) {
        Vector2 moved = p.position - p.pressPosition;
        float threshold = static_cast<float>(pixelDragThreshold);
        bool far = moved.x * moved.x + moved.y * moved.y >= threshold * threshold;
        if (!p.useDragThreshold || far) {
            ExecuteEvents::Execute<IBeginDragHandler>(
                p.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
            p.dragging = true;
        }
    }
    if (!p.dragging) {
        return;
    }
    // A drag takes the press away from a button under the pointer: no click follows.
    if (p.pointerPress.get() != p.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    if (p.pointerDrag) {
        ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.get(),
                                             [&](IDragHandler& h) { h.OnDrag(p); });
    }
}

}  // namespace engine::ui
