#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/magazine/IMetadataCollection.h"
#include "src/magazine/VirtualRevistArea.h"

namespace NuvUtils::Interface {

// The areas of one spread, as read from its metadata document.
class VirtualRevistAreas : public IMetadataCollection<VirtualRevistArea> {
  public:
    VirtualRevistAreas() = default;
    explicit VirtualRevistAreas(std::vector<VirtualRevistArea> areas) : areas_(std::move(areas)) {}

    const std::vector<VirtualRevistArea>& Areas() const override { return areas_; }

    // Reads a metadata document: nothing when it is JSON null; FormatError when it is not
    // JSON or its members have the wrong kinds. Unknown keys are ignored.
    static std::optional<VirtualRevistAreas> Parse(const std::string& text);

  private:
    std::vector<VirtualRevistArea> areas_;
};

}  // namespace NuvUtils::Interface
