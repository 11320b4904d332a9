#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"

namespace NuvUtils::Games {

class Pipe;

// A found contact: the opening of `target` that touches the collider asked about.
struct PipePathCollision {
    engine::Ref<engine::BoxCollider2D> collider;
    engine::Ref<Pipe> target;
};

}  // namespace NuvUtils::Games
