#include "src/visual/Geom.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace NuvUtils::Visual {

void Geom::launchObj(engine::GameObject& objToLaunch, engine::Vector3 launchPoint,
                     engine::Vector3 target, float velocity) {
    auto* body = objToLaunch.GetComponent<engine::Rigidbody2D>();
    if (!body) {
        throw std::runtime_error("You can only launch an object with rigidbody2D!");
    }
    launchObj(*body, launchPoint, target, velocity);
}

void Geom::launchObj(engine::Rigidbody2D& objToLaunch, engine::Vector3 launchPoint,
                     engine::Vector3 target, float velocity) {
    const engine::Vector2 delta = target.xy() - launchPoint.xy();
    const float length = delta.magnitude();
    const engine::Vector2 direction = length < 0.00001f ? engine::Vector2{} : delta / length;
    objToLaunch.AddForce(direction * velocity);
}

float Geom::normalRotation(float rot) {
    // fmod instead of repeated steps of 360: the same result, and no endless loop for huge or
    // infinite angles.
    float r = std::fmod(rot, 360.0f);
    if (r < 0) {
        r += 360.0f;
    }
    if (r >= 360.0f) {
        r -= 360.0f;  // a tiny negative angle rounds up to 360 when shifted
    }
    return r;
}

engine::Vector3 Geom::getMidPont(engine::Vector3 p1, engine::Vector3 p2) {
    return (p1 + p2) / 2;
}

engine::Vector2 Geom::getMidPont(engine::Vector2 p1, engine::Vector2 p2) {
    return (p1 + p2) / 2;
}

}  // namespace NuvUtils::Visual
