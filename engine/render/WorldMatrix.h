#pragma once

#include "engine/render/Affine2D.h"

namespace engine {
class Transform;
}

namespace engine::render {

// The map from an object's own space to the world (its transform and all its parents').
Affine2D worldMatrixOf(const Transform& transform);

}  // namespace engine::render
