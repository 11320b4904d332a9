#pragma once

#include <string>

#include "engine/core/Component.h"

namespace NuvUtils::Visual {

// Puts the object's line renderer on a sorting layer by name.
class LineRendererLayer : public engine::Component {
  public:
    // The layer; empty leaves the line alone.
    std::string sortingLayer;

    void Update() override;
};

}  // namespace NuvUtils::Visual
