/*
 * Builds a board of cell copies once and then replaces itself with a GridRep. Update waits until
 * the size and template are set, takes the cell size from the template's collider and calls build.
 */
#include "src/gameutil/GridConstrucor.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Prefab.h"
#include "src/gameutil/GridRep.h"

namespace NuvUtils::GameUtil {

void GridConstrucor::Update() {
    if (rows == 0 || cols == 0 || !CellTemplate) {
        return;
    }
    const engine::GameObject& cell = CellTemplate->root();
    const auto* collider = cell.GetComponent<engine::BoxCollider2D>();
    if (!collider) {
        // Without a collider there is no cell size; stop rather than report it every frame.
        engine::Debug::LogError("GridConstrucor: the cell template " + cell.name +
                                " has no BoxCollider2D");
        enabled(false);
        return;
    }
    cellWidth = collider->size().x;
    cellHeigth = collider->size().y;
    build();
    // GridRep reads its rows from the child objects when its grid is empty, so the cells must
    // exist before it is added.
    gameObject().AddComponent<GridRep>();
    // Destroys the running component, so nothing may touch its members after this.
    engine::DestroyImmediate(this);
}

void GridConstrucor::build() {
    const engine::GameObject& cell = CellTemplate->root();
    for (int r = 0; r < rows; ++r) {
        engine::GameObject& row =
            engine::GameObject::Create("row" + std::to_string(r), &transform());
        // Rows go downwards: with a cell height of 2, row 3 sits at y = -6.
        row.transform().localPosition({0, -cellHeigth * static_cast<float>(r), 0});
        for (int c = 0; c < cols; ++c) {
            engine::GameObject& copy = engine::Instantiate(cell, &row.transform());
            copy.name = "cell_" + std::to_string(r) + "_" + std::to_string(c);
            copy.transform().localPosition({cellWidth * static_cast<float>(c), 0, 0});
        }
    }
}

}  // namespace NuvUtils::GameUtil
