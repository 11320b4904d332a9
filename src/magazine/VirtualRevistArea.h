#pragma once

#include <string>

#include "src/magazine/IAreaDefinition.h"

namespace NuvUtils::Interface {

// One clickable area of a spread: its rectangle and the name of its picture ("12_1").
class VirtualRevistArea : public IAreaDefinition {
  public:
    VirtualRevistArea() = default;
    VirtualRevistArea(AreaRect rect, std::string metadata)
        : rect_(rect), metadata_(std::move(metadata)) {}

    const AreaRect& Rect() const override { return rect_; }
    const std::string& Metadata() const { return metadata_; }

  private:
    AreaRect rect_;
    std::string metadata_;
};

}  // namespace NuvUtils::Interface
