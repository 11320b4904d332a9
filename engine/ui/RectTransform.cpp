/*
 * Works out an element's rectangle and local position from its parent's rectangle, and carries the
 * result into world and screen space. The size is not stored: rect() climbs the chain of
 * RectTransform parents on each call. Positions are written into the Transform by resolve(), which
 * then goes down through the children. The last written position is kept in placed_, so a move
 * made directly on the Transform shows up as a difference and is folded into the anchored
 * position.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/WorldMatrix.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
float axisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void setAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
}  // namespace

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* rt = dynamic_cast<RectTransform*>(&object.transform())) {
        return *rt;
    }
    return object.replaceTransformWith<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = parent();
    return p ? dynamic_cast<RectTransform*>(p) : nullptr;
}

// With anchors 0 and 1, a parent 800 wide and a size delta of -20, the width is 780, and a pivot
// of 0.5 puts x at -390. Without a RectTransform parent the size is the size delta alone.
Rect RectTransform::rect() const {
    Vector2 parentSize{0, 0};
    if (RectTransform* p = parentRect()) {
        Rect pr = p->rect();
        parentSize = {pr.width, pr.height};
    }
    float w = std::max(0.0f, (anchorMax_.x - anchorMin_.x) * parentSize.x + sizeDelta_.x);
    float h = std::max(0.0f, (anchorMax_.y - anchorMin_.y) * parentSize.y + sizeDelta_.y);
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::anchorReference() const {
    RectTransform* p = parentRect();
    if (!p) {
        return {0, 0};
    }
    Rect pr = p->rect();
    Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
              anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    // The parent's rectangle has its origin at the parent's pivot, so the result can be used
    // directly as a child's local position.
    return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

// Setters call this before they change an anchor, the pivot or the size, since the offset must be
// measured from the reference point that was in force when the object was moved.
void RectTransform::absorbMoves() const {
    Vector2 local = localPosition().xy();
    if (local != placed_) {
        anchoredPosition_ = local - anchorReference();
        placed_ = local;
    }
}

void RectTransform::place() {
    Vector2 local = anchorReference() + anchoredPosition_;
    Vector3 current = localPosition();
    localPosition({local.x, local.y, current.z});
    // Reads the position back from the Transform, so the next comparison in absorbMoves() is with
    // the value the Transform really returns.
    placed_ = localPosition().xy();
}

void RectTransform::resolve() {
    absorbMoves();
    place();
    for (int i = 0; i < childCount(); ++i) {
        // A child with a plain Transform ends the descent: rectangles below it have no
        // parentRect() and so do not depend on this one.
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) {
            child->resolve();
        }
    }
}

Vector2 RectTransform::anchoredPosition() const {
    absorbMoves();
    return anchoredPosition_;
}

void RectTransform::anchorMin(Vector2 value) {
    if (value == anchorMin_) {
        return;
    }
    absorbMoves();
    anchorMin_ = value;
    resolve();
}

void RectTransform::anchorMax(Vector2 value) {
    if (value == anchorMax_) {
        return;
    }
    absorbMoves();
    anchorMax_ = value;
    resolve();
}

void RectTransform::pivot(Vector2 value) {
    if (value == pivot_) {
        return;
    }
    absorbMoves();
    pivot_ = value;
    resolve();
}

void RectTransform::anchoredPosition(Vector2 value) {
    // Comes before the comparison, because the stored value is out of date after a direct move.
    absorbMoves();
    if (value == anchoredPosition_) {
        return;
    }
    anchoredPosition_ = value;
    resolve();
}

void RectTransform::sizeDelta(Vector2 value) {
    if (value == sizeDelta_) {
        return;
    }
    absorbMoves();
    sizeDelta_ = value;
    resolve();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parentSize{0, 0};
    if (RectTransform* p = parentRect()) {
        Rect pr = p->rect();
        parentSize = {pr.width, pr.height};
    }
    Vector2 delta = sizeDelta_;
    float span = axisOf(anchorMax_, axis) - axisOf(anchorMin_, axis);
    // Solves the size formula of rect() for the size delta: 500 wanted in a parent of 800 with a
    // span of 0.5 gives 500 - 400 = 100.
    setAxis(delta, axis, size - axisOf(parentSize, axis) * span);
    sizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    absorbMoves();
    setAxis(anchorMin_, axis, anchor);
    setAxis(anchorMax_, axis, anchor);
    setAxis(sizeDelta_, axis, size);
    float p = axisOf(pivot_, axis);
    // Measures from the edge to the pivot: inset 10, size 100 and pivot 0.5 give 60 from the left
    // or bottom, and -60 from the right or top.
    setAxis(anchoredPosition_, axis, fromEnd ? -inset - size * (1 - p) : inset + size * p);
    resolve();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    render::Affine2D m = render::worldMatrixOf(*this);
    // The matrix is two-dimensional, so the four corners share the depth of the pivot.
    float z = position().z;
    auto at = [&](float x, float y) {
        Vector2 p = m.apply({x, y});
        return Vector3{p.x, p.y, z};
    };
    return {at(r.xMin(), r.yMin()), at(r.xMin(), r.yMax()), at(r.xMax(), r.yMax()),
            at(r.xMax(), r.yMin())};
}

Canvas* RectTransform::canvas() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) {
            return c;
        }
    }
    return nullptr;
}

Rect RectTransform::screenRect() const {
    Canvas* c = canvas();
    if (!c) {
        return {};
    }
    render::Affine2D m = c->rootCanvas()->worldToScreen() * render::worldMatrixOf(*this);
    Rect r = rect();
    // Starts inside out so that the first corner sets both limits. Four corners are needed because
    // a turned rectangle can have its extremes at any of them.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 corner : {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMax(), r.yMin()},
                           Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()}}) {
        Vector2 p = m.apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<Vector2> RectTransform::screenCenter() const {
    Canvas* c = canvas();
    if (!c) {
        return std::nullopt;
    }
    render::Affine2D m = c->rootCanvas()->worldToScreen() * render::worldMatrixOf(*this);
    return m.apply(rect().center());
}

}  // namespace engine::ui
