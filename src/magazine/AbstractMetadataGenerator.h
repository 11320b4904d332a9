#pragma once

#include <string>

namespace NuvUtils::Interface {

class DrawnArea;

// Names the picture of a drawn area for the metadata file.
class AbstractMetadataGenerator {
  public:
    virtual ~AbstractMetadataGenerator() = default;
    // The name of the area drawn `indexOnPage`-th (from 0) on its page of the spread whose left
    // page is `leftPageNumber`.
    virtual std::string Generate(const DrawnArea& area, int leftPageNumber, int indexOnPage) = 0;
    virtual void Reset() = 0;
};

}  // namespace NuvUtils::Interface
