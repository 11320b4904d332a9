#include "src/visual/BackgroundRepeater.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace NuvUtils::Visual {

void BackgroundRepeater::Start() {
    startPosition = transform().position();
}

void BackgroundRepeater::Update() {
    float d = 0;
    // Without a tile size there is nothing to wrap into (the division would give no number).
    if (tileSizeZ != 0) {
        const float value = engine::Time::time() * scrollSpeed;
        d = value - tileSizeZ * std::floor(value / tileSizeZ);
        if (d < 0) {
            d = 0;
        } else if (d > tileSizeZ) {
            d = tileSizeZ;
        }
    }
    transform().position(startPosition + engine::Vector3{-d, 0, 0});
}

}  // namespace NuvUtils::Visual
