#pragma once

// Internal to the physics module (includes Box2D).

#include <box2d/box2d.h>

namespace engine {

// Gives a dynamic body `mass` while keeping its shapes' centre and spread of mass (Box2D derives
// mass from the fixtures' areas, the engine's bodies have a mass of their own). Other bodies have
// no mass to set.
void ApplyBodyMass(b2Body& body, float mass);

}  // namespace engine
