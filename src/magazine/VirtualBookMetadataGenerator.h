#pragma once

#include "src/magazine/AbstractMetadataGenerator.h"

namespace NuvUtils::Interface {

// The magazine's naming rule: page number, "_", 1-based index on the page ("13_2").
class VirtualBookMetadataGenerator : public AbstractMetadataGenerator {
  public:
    std::string Generate(const DrawnArea& area, int leftPageNumber, int indexOnPage) override;
    void Reset() override {}
};

}  // namespace NuvUtils::Interface
