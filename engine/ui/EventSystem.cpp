/*
 * Turns mouse state into UI events, one pass of Process at a time: lay out the canvases, serve the
 * selected object, find the top-most target, then handle press, release, hover, drag and wheel in
 * that order. The steps communicate through pointer_: a press records its target and drag
 * candidate, a drag may take the press away, and a release clears both. Selection is separate
 * state, guarded by selecting_ against changes from inside its own handlers.
 */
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

// Finds the nearest object at or above both, or null when the trees are separate or an argument is
// null. Moving from a label to the button that contains it gives the button, so only the label is
// left and the button gets no second enter.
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

// Handles of `from` and its parents up to (not including) `root`.
std::vector<Ref<GameObject>> chainBelow(GameObject* from, GameObject* root) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* t = from; t && t != root; t = t->parent()) {
        chain.emplace_back(t);
    }
    return chain;
}
}  // namespace

EventSystem::EventSystem() : pointer_(this) {}

// Copies the drag threshold but builds pointer_ afresh for this object; the selection, the press
// in progress and the hover list are not carried over.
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
    // A handler may destroy this component, so members are touched after a call only while this
    // handle is still set. During OnDeselect the old object is still the selected one; OnSelect
    // already sees the new one.
    Ref<Component> self(this);
    Ref<GameObject> next(object);  // a deselect handler may destroy it
    BaseEventData data(this);
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(),
                                             [&](IDeselectHandler& h) { h.OnDeselect(data); });
    if (!self) {
        return;
    }
    selected_ = next;
    ExecuteEvents::Execute<ISelectHandler>(next.get(),
                                           [&](ISelectHandler& h) { h.OnSelect(data); });
    if (self) {
        selecting_ = false;
    }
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

    // Press comes before release: when both happen within one frame, the release finds the target
    // the press just recorded and the click can still be sent.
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
    processMove(over);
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

// Compares the nearest object that takes OnSelect, so pressing a child of the selected object
// keeps the selection, while pressing empty space or another widget clears it. Nothing new is
// selected here.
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

    // Held by handle: the down handler may destroy its own object.
    Ref<GameObject> pressedRef(ExecuteEvents::GetEventHandler<IPointerDownHandler>(over.get()));
    ExecuteEvents::Execute<IPointerDownHandler>(
        pressedRef.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // Taken when nothing here handles OnPointerDown, or when the handler's object died: an object
    // that handles only clicks can still become the press target.
    if (!pressedRef) {
        pressedRef =
            Ref<GameObject>(ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get()));
    }
    GameObject* pressed = pressedRef.get();
    float now = Time::unscaledTime();
    // clickTime is the time of the previous press, so quick presses chain: presses at 1.0, 1.2 and
    // 1.4 seconds count 1, 2 and 3, though the last comes 0.4 after the first.
    if (pressed && pressed == p.lastPress.get() && now - p.clickTime < kDoubleClickSeconds) {
        ++p.clickCount;
    } else {
        p.clickCount = 1;
    }
    p.clickTime = now;
    p.pointerPress = Ref<GameObject>(pressed);
    p.lastPress = Ref<GameObject>(pressed);
    p.rawPointerPress = over;
    // Looked up apart from the press target, so a button inside a draggable area can be pressed
    // while the area above it is the drag candidate.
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
    // Looks again at what is under the pointer now: the click is sent only if that leads to the
    // object that was pressed. Releasing elsewhere still sends OnPointerUp above, but no click.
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

void EventSystem::processMove(const Ref<GameObject>& over) {
    PointerEventData& p = pointer_;
    std::erase_if(p.hovered, [](const Ref<GameObject>& h) { return !h; });
    if (!over || !p.pointerEnter) {
        // Reached when the pointer hits nothing or the object last entered is gone. The list is
        // copied and emptied first, so the loop runs over the copy and handlers see p.hovered
        // already clear.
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
    if (!over || p.pointerEnter == over) {
        p.pointerEnter = over;  // an exit handler may have destroyed the object now under it
        return;
    }
    // Enter and exit handlers may destroy or move any object of either chain: both chains are
    // taken as handles before the first handler runs, and a handle that died is skipped.
    GameObject* root = commonRoot(p.pointerEnter.get(), over.get());
    std::vector<Ref<GameObject>> leaving = chainBelow(p.pointerEnter.get(), root);
    std::vector<Ref<GameObject>> entering = chainBelow(over.get(), root);
    for (const Ref<GameObject>& t : leaving) {
        if (GameObject* left = t.get()) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                left, [&](IPointerExitHandler& e) { e.OnPointerExit(p); });
        }
        std::erase_if(p.hovered, [&t](const Ref<GameObject>& h) { return !h || h == t; });
    }
    // Set between the two loops: exit handlers above still see the old object here, enter handlers
    // below see the new one.
    p.pointerEnter = over;
    for (const Ref<GameObject>& t : entering) {
        if (GameObject* entered = t.get()) {
            ExecuteEvents::Execute<IPointerEnterHandler>(
                entered, [&](IPointerEnterHandler& e) { e.OnPointerEnter(p); });
            if (t) {
                p.hovered.push_back(t);
            }
        }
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
        // Squares are compared, which avoids a root: with the threshold at 10, a move of (6, 8)
        // gives 100 and starts the drag, while (6, 7) gives 85 and does not.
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
        // The up event is sent now because the release will find pointerPress empty. An object
        // that is both pressed and dragged skips this and gets its OnPointerUp with the release.
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    // OnBeginDrag or OnPointerUp may have destroyed the dragged object since the first test.
    if (p.pointerDrag) {
        ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.get(),
                                             [&](IDragHandler& h) { h.OnDrag(p); });
    }
}

}  // namespace engine::ui
