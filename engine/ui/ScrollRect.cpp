/*
 * Scrolls a content rectangle behind a view by changing its anchored position. Dragging, the
 * wheel, setNormalized() and the check in LateUpdate() each work out a wanted position and hand it
 * to moveContent(), which holds back locked axes, applies the limits and raises onValueChanged.
 * Measurements come from bounds(), which expresses both boxes in the view's own space.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
// Below this a difference of positions is no movement (canvas units).
constexpr float kSlack = 0.001f;

float& axisRef(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float axisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

void ScrollRect::Awake() {
    RectTransform::Ensure(gameObject());
}

void ScrollRect::OnEnable() {
    UiSystem::get().add(*this);
}

void ScrollRect::OnDisable() {
    // A drag cut off by disabling must not survive, as the flag would block the wheel and the
    // check in LateUpdate() after enabling again.
    dragging_ = false;
    if (UiSystem::exists()) {
        UiSystem::get().remove(*this);
    }
}

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) {
        return *v;
    }
    return RectTransform::Ensure(gameObject());
}

bool ScrollRect::bounds(Bounds2& contentBox, Bounds2& viewBox) const {
    RectTransform* c = content.get();
    if (!c) {
        return false;
    }
    RectTransform& view = viewRect();
    Rect vr = view.rect();
    viewBox = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& corner : c->GetWorldCorners()) {
        // Going through world space lets the content sit at any depth below the view, with its own
        // scale or turn.
        Vector2 p = view.InverseTransformPoint(corner).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    contentBox = {lo, hi};
    Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is padded to the view's size, shared out by its pivot. A
        // view 300 high, content 100 high and pivot y 1 put the extra 200 below, so the content
        // rests at the top.
        float excess = axisOf(viewBox.size(), axis) - axisOf(contentBox.size(), axis);
        if (excess > 0) {
            axisRef(contentBox.min, axis) -= excess * axisOf(pivot, axis);
            axisRef(contentBox.max, axis) += excess * (1 - axisOf(pivot, axis));
        }
    }
    return true;
}

// Takes the wanted anchored position, not a step.
void ScrollRect::moveContent(Vector2 anchored) {
    RectTransform* c = content.get();
    if (!c) {
        return;
    }
    Vector2 current = c->anchoredPosition();
    if (!horizontal) {
        anchored.x = current.x;
    }
    if (!vertical) {
        anchored.y = current.y;
    }
    Bounds2 contentBox, viewBox;
    if (movementType == MovementType::Clamped && bounds(contentBox, viewBox)) {
        Vector2 delta = anchored - current;
        for (int axis = 0; axis < 2; ++axis) {
            if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) {
                continue;
            }
            float d = axisOf(delta, axis);
            // Looks at where the edges would land. With a view of 0..300, content of -200..300 and
            // a step of 250, the lower edge would reach 50, so below is -50 and the step is cut to
            // 200.
            float below = axisOf(viewBox.min, axis) - (axisOf(contentBox.min, axis) + d);
            float above = axisOf(viewBox.max, axis) - (axisOf(contentBox.max, axis) + d);
            if (below < -kSlack) {
                axisRef(anchored, axis) += below;
            } else if (above > kSlack) {
                axisRef(anchored, axis) += above;
            }
        }
    }
    Vector2 moved = anchored - current;
    // Keeps listeners quiet when nothing really moved, which matters because LateUpdate() comes
    // through here each time no drag is on.
    if (std::abs(moved.x) <= kSlack && std::abs(moved.y) <= kSlack) {
        return;
    }
    c->anchoredPosition(anchored);
    onValueChanged.raise(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    Bounds2 contentBox, viewBox;
    if (!bounds(contentBox, viewBox)) {
        return {0, 0};
    }
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = axisOf(contentBox.size(), axis) - axisOf(viewBox.size(), axis);
        // 0 shows the left or bottom end, 1 the right or top. With a view of 0..300 and content of
        // -100..400, 200 is hidden, the lead is 100 and the result is 0.5.
        float lead = axisOf(viewBox.min, axis) - axisOf(contentBox.min, axis);
        // Nothing is hidden, so dividing would be meaningless; the answer is one end or the other.
        if (hidden <= kSlack) {
            axisRef(out, axis) = lead > kSlack ? 1.0f : 0.0f;
        } else {
            axisRef(out, axis) = std::clamp(lead / hidden, 0.0f, 1.0f);
        }
    }
    return out;
}

void ScrollRect::setNormalized(float value, int axis) {
    Bounds2 contentBox, viewBox;
    if (!bounds(contentBox, viewBox)) {
        return;
    }
    float hidden = axisOf(contentBox.size(), axis) - axisOf(viewBox.size(), axis);
    // The inverse of normalizedPosition(): with 200 hidden and a view starting at 0, a value of
    // 0.25 wants the content to start at -50.
    float wantedMin = axisOf(viewBox.min, axis) - std::clamp(value, 0.0f, 1.0f) * hidden;
    Vector2 anchored = content->anchoredPosition();
    axisRef(anchored, axis) += wantedMin - axisOf(contentBox.min, axis);
    moveContent(anchored);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!content || !isActiveAndEnabled()) {
        return;
    }
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), eventData.position, eventData.pressEventCamera());
    if (!local) {
        return;
    }
    // Both starting points are taken together, as OnDrag() measures from this pair.
    pointerStart_ = *local;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !content) {
        return;
    }
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), eventData.position, eventData.pressEventCamera());
    if (local) {
        // Uses the whole way since the press point was recorded rather than adding up steps. After
        // running past a limit, the pointer must come back by that much before the content
        // follows.
        moveContent(contentStart_ + (*local - pointerStart_));
    }
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!content || !isActiveAndEnabled() || dragging_) {
        return;
    }
    // The view moves the way the wheel turns, so the content goes the other way: away from
    // the user shows what lies above, a turn to the right what lies to the right.
    Vector2 steps{-eventData.scrollDelta.x, -eventData.scrollDelta.y};
    // A view that moves on one axis only takes the wheel's larger turn, read as onward (down,
    // right) or back (up, left).
    if (vertical && !horizontal && std::abs(steps.x) > std::abs(steps.y)) {
        // A turn to the right of 3 arrives as x = -3 and becomes y = 3: the content rises and
        // shows what lies below.
        steps = {0, -steps.x};
    } else if (horizontal && !vertical && std::abs(steps.y) > std::abs(steps.x)) {
        steps = {-steps.y, 0};
    }
    moveContent(content->anchoredPosition() + steps * scrollSensitivity);
}

void ScrollRect::LateUpdate() {
    if (!dragging_ && content) {
        // Asking for the current position is no move in itself, but under Clamped it pulls the
        // content back inside the limits after the content or the view changed size.
        moveContent(content->anchoredPosition());
    }
}

}  // namespace engine::ui
