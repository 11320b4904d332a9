#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace NuvUtils::Visual {

// Operations on transforms that 2D scenes need often: turning towards a point, reading and
// writing the z angle alone, moving along one axis, listing children.
class TransformExtension {
  public:
    // Turns the transform (world z angle) so that its x axis points at the target.
    static void LookAt2D(engine::Transform& transform, const engine::Transform& target);
    static void LookAt2D(engine::Transform& transform, engine::Vector3 target);
    // The Euler angles (z within [0, 360)) that LookAt2D would set, without setting them.
    static engine::Vector3 GetLookRotaion2D(const engine::Transform& transform,
                                            const engine::Transform& target);
    static engine::Vector3 GetLookRotaion2D(const engine::Transform& transform,
                                            engine::Vector3 target);
    // Sets the world / local Euler z angle, keeping x and y.
    static void set2DRotation(engine::Transform& transform, float rotation);
    static void setLocal2DRotation(engine::Transform& transform, float rotation);
    // The world Euler z angle.
    static float get2DRotation(const engine::Transform& transform);
    // Sets the world x / y, keeping the other coordinates.
    static void setX(engine::Transform& transform, float value);
    static void setY(engine::Transform& transform, float value);
    // The direct children's objects, in child order.
    static std::vector<engine::GameObject*> GetChildrenAsObjects(
        const engine::Transform& transform);
};

}  // namespace NuvUtils::Visual
