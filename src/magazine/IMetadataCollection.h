#pragma once

#include <vector>

namespace NuvUtils::Interface {

// The areas of one spread as generic area code sees them.
template <typename T>
class IMetadataCollection {
  public:
    virtual ~IMetadataCollection() = default;
    virtual const std::vector<T>& Areas() const = 0;
};

}  // namespace NuvUtils::Interface
