#include "engine/physics/BodyMass.h"

#include <algorithm>

namespace engine {

namespace {
// Box2D needs a positive mass for a dynamic body.
constexpr float kMinMass = 0.0001f;
}  // namespace

void ApplyBodyMass(b2Body& body, float mass) {
    if (body.GetType() != b2_dynamicBody) {
        return;
    }
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    mass = std::max(mass, kMinMass);
    if (data.mass > 0) {
        // Keep the shapes' centre and spread of mass, scaled to the body's own mass.
        float c2 = b2Dot(data.center, data.center);
        float aboutCenter = data.I - data.mass * c2;
        data.I = aboutCenter * (mass / data.mass) + mass * c2;
    } else {
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = mass;
    body.SetMassData(&data);
}

}  // namespace engine
