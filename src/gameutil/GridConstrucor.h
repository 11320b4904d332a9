#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Prefab;
}

namespace NuvUtils::GameUtil {

// Set-up tool for boards: builds rows x cols copies of a cell template as rows of cells under
// its own object, spaced by the size of the template's 2D box collider, then turns the object
// into a GridRep and removes itself, so the build happens once.
class GridConstrucor : public engine::Component {
  public:
    // Builds as soon as the size and the template are set.
    void Update() override;

    // Grid size (scene fields).
    int rows = 0;
    int cols = 0;
    // One cell; its BoxCollider2D gives the cell size (scene field).
    std::shared_ptr<engine::Prefab> CellTemplate;
    // Cell size taken from the template's collider.
    float cellWidth = 0;
    float cellHeigth = 0;

  private:
    void build();
};

}  // namespace NuvUtils::GameUtil
