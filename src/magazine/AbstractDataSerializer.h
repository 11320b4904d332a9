#pragma once

#include <string>
#include <vector>

namespace NuvUtils::Interface {

class DrawnArea;

// Turns the areas drawn over a spread into the data the authoring tool stores.
class AbstractDataSerializer {
  public:
    virtual ~AbstractDataSerializer() = default;
    virtual std::string GetData(const std::vector<DrawnArea*>& drawnAreas) = 0;
};

}  // namespace NuvUtils::Interface
