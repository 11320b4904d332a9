/*
 * Converts between an object's local values and the world by walking up its parents. Only local
 * position, rotation and scale are stored; world values are worked out on each call, and world
 * setters turn their argument back into local values. Parent and child links are read from and
 * changed through the GameObject.
 */
#include "engine/core/Transform.h"

#include <cmath>

namespace engine {
namespace {
// Counter-clockwise for positive angles: 90 degrees turns (1, 0) into (0, 1), and z passes
// through.
Vector3 rotate(Vector3 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move. With scale 2, rotation 90 and position (5, 0), the local
    // point (1, 0) becomes (2, 0), (0, 2) and finally (5, 2).
    Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    Vector3 inParent = rotate(scaled, localRotation_) + localPosition_;
    Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = parent();
    // Undoes the outermost parent first, then this transform's move, rotation and scale, the
    // reverse of TransformPoint.
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 v = rotate(inParent - localPosition_, -localRotation_);
    // An axis with scale 0 has no inverse, so its coordinate becomes 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

Vector3 Transform::position() const {
    Transform* p = parent();
    // localPosition_ is in the parent's space, so this object's own rotation and scale play no
    // part.
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(Vector3 value) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(value) : value;
}

Vector3 Transform::eulerAngles() const {
    float z = localRotation_;
    for (Transform* p = parent(); p; p = p->parent()) {
        z += p->localRotation_;
    }
    // fmod keeps the sign, so -90 stays -90 and the step below makes it 270.
    z = std::fmod(z, 360.0f);
    if (z < 0) {
        z += 360.0f;
    }
    return {0, 0, z};
}

void Transform::eulerAngles(Vector3 value) {
    float parentZ = 0;
    for (Transform* p = parent(); p; p = p->parent()) {
        parentZ += p->localRotation_;
    }
    // Stored without wrapping: 10 under a parent at 350 gives -340, which eulerAngles() reads back
    // as 10.
    localRotation_ = value.z - parentZ;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) {
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    }
    return s;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Both must be read before the parent changes, since they are worked out through the current
    // chain. Afterwards they are turned into local values under the new parent; localScale_ is
    // left alone.
    Vector3 world = position();
    Vector3 worldEuler = eulerAngles();
    gameObject().setParent(newParent ? &newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        position(world);
        eulerAngles(worldEuler);
    }
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& kids = gameObject().children();
    if (index < 0 || index >= static_cast<int>(kids.size())) {
        return nullptr;
    }
    return &kids[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(const std::string& path) const {
    GameObject* found = gameObject().findChild(path);
    return found ? &found->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject().siblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject().setSiblingIndex(index); }
// Any index past the end will do here; this relies on it being clamped, as SiblingList::move does.
void Transform::SetAsLastSibling() { gameObject().setSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { gameObject().setSiblingIndex(0); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) {
        t = p;
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
