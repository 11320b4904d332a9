#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Place, rotation (about z, in degrees) and scale of an object, relative to its parent. The
// hierarchy itself lives in the GameObject; the Transform offers it as parent and children.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform&) = default;

    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 value) { localPosition_ = value; }
    Vector3 position() const;
    void position(Vector3 value);
    // Euler angles; only z turns a 2D object.
    Vector3 localEulerAngles() const { return {0, 0, localRotation_}; }
    void localEulerAngles(Vector3 value) { localRotation_ = value.z; }
    Vector3 eulerAngles() const;
    void eulerAngles(Vector3 value);
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 value) { localScale_ = value; }
    // Scale in the world (product of the scales up the chain).
    Vector3 lossyScale() const;

    // Maps a point of this transform's space to the world and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { position(position() + delta); }

    Transform* parent() const;
    // Moves under `parent`; with worldPositionStays the object keeps its place in the world.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // Child by name or by path ("Panel/Button").
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* root() const;
    bool IsChildOf(const Transform& other) const;

private:
    Vector3 localPosition_{0, 0, 0};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
