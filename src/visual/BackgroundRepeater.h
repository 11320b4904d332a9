#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace NuvUtils::Visual {

// Slides a tiled background to the left with game time and jumps it back by one tile, so an
// endless background needs only two tiles.
class BackgroundRepeater : public engine::Component {
  public:
    // World units a second.
    float scrollSpeed = 0;
    // Width of one tile; 0 keeps the background still.
    float tileSizeZ = 0;
    // Where the background stood when it started.
    engine::Vector3 startPosition;

    void Start() override;
    void Update() override;
};

}  // namespace NuvUtils::Visual
