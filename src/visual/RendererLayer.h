#pragma once

#include <string>

#include "engine/core/Component.h"

namespace NuvUtils::Visual {

// Puts the object's renderer on a sorting layer by name, for renderers whose layer the content
// cannot set directly (meshes, world texts, particles).
class RendererLayer : public engine::Component {
  public:
    // The layer; empty leaves the renderer alone.
    std::string sortingLayer;

    void Update() override;
};

}  // namespace NuvUtils::Visual
