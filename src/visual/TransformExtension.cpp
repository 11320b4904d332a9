/*
 * Helpers that treat a transform as flat, with its rotation as the z angle in degrees. LookAt2D
 * and GetLookRotaion2D both take their angle from lookAngle; the first writes it to the transform,
 * the second only returns it, passed through Geom::normalRotation. The rotation and position
 * setters read the whole vector, change one component and write it back, which keeps the others.
 */
#include "src/visual/TransformExtension.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/visual/Geom.h"

namespace NuvUtils::Visual {

namespace {
// Direction to the target, measured from the positive x axis: a target one right and one up gives
// 45, one straight to the left 180. The z difference is ignored, and a target at the same position
// gives 0.
float lookAngle(const engine::Transform& transform, engine::Vector3 target) {
    const engine::Vector3 own = transform.position();
    return std::atan2(target.y - own.y, target.x - own.x) * engine::Mathf::Rad2Deg;
}
}  // namespace

void TransformExtension::LookAt2D(engine::Transform& transform, const engine::Transform& target) {
    LookAt2D(transform, target.position());
}

void TransformExtension::LookAt2D(engine::Transform& transform, engine::Vector3 target) {
    // Unlike set2DRotation, this also resets the x and y angles to 0.
    transform.eulerAngles({0, 0, lookAngle(transform, target)});
}

engine::Vector3 TransformExtension::GetLookRotaion2D(const engine::Transform& transform,
                                                     const engine::Transform& target) {
    return GetLookRotaion2D(transform, target.position());
}

engine::Vector3 TransformExtension::GetLookRotaion2D(const engine::Transform& transform,
                                                     engine::Vector3 target) {
    return {0, 0, Geom::normalRotation(lookAngle(transform, target))};
}

void TransformExtension::set2DRotation(engine::Transform& transform, float rotation) {
    engine::Vector3 angles = transform.eulerAngles();
    angles.z = rotation;
    transform.eulerAngles(angles);
}

void TransformExtension::setLocal2DRotation(engine::Transform& transform, float rotation) {
    engine::Vector3 angles = transform.localEulerAngles();
    angles.z = rotation;
    transform.localEulerAngles(angles);
}

float TransformExtension::get2DRotation(const engine::Transform& transform) {
    return transform.eulerAngles().z;
}

void TransformExtension::setX(engine::Transform& transform, float value) {
    engine::Vector3 p = transform.position();
    p.x = value;
    transform.position(p);
}

void TransformExtension::setY(engine::Transform& transform, float value) {
    engine::Vector3 p = transform.position();
    p.y = value;
    transform.position(p);
}

std::vector<engine::GameObject*> TransformExtension::GetChildrenAsObjects(
    const engine::Transform& transform) {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < transform.childCount(); ++i) {
        // Not recursive: grandchildren are left out. The result holds plain pointers and does not
        // keep the objects alive.
        out.push_back(&transform.GetChild(i)->gameObject());
    }
    return out;
}

}  // namespace NuvUtils::Visual
