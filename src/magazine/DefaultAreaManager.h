#pragma once

#include "src/magazine/GenericAreaManager.h"
#include "src/magazine/VirtualRevistArea.h"
#include "src/magazine/VirtualRevistAreas.h"

namespace NuvUtils::Interface {

// The magazine's area manager: one JSON document per spread at "<JsonPath>/Page<even page>".
class DefaultAreaManager : public GenericAreaManager<VirtualRevistAreas, VirtualRevistArea> {
  public:
    DefaultAreaManager() = default;
    DefaultAreaManager(const DefaultAreaManager&) = default;
};

}  // namespace NuvUtils::Interface
