#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/gameutil/GridPoint.h"
#include "src/gameutil/Randomizer.h"
#include "src/gameutil/SemiRandom.h"

namespace NuvUtils::GameUtil {

// A board of cells laid out in the scene as rows: the grid's object has one child per row and
// every row one child per cell. It answers what games ask of a board: the cell at a position,
// where a cell is, its neighbours, a random position.
//
// T1 is the cell type: engine::GameObject for plain objects, or a component type found on each
// cell object. T2 is the row type: a Common::MultiDimensionalArray<engine::Ref<T1>> (or a class
// derived from it) with a (size) constructor. A cell that is missing or destroyed reads as null.
template <typename T1, typename T2>
class GridRepGenereic : public engine::Component {
  public:
    // The rows, top to bottom; filled in the scene, or read from the hierarchy when empty.
    std::vector<T2> grid;
    // Row draws for getRandomPoint: 1 ... rows, never the same row twice in a row.
    std::optional<Randomizer> rowRandom;
    // Cell draws for getRandomPoint: 1 ... cols.
    std::optional<Randomizer> cellRandom;

    void Awake() override { SetupGrid(); }

    // Reads the rows from the hierarchy when the scene gave none, then makes the randomizers.
    // Derived grids override it to prepare their cells differently.
    virtual void SetupGrid() {
        if (grid.empty()) {
            readHierarchy();
        }
        rowRandom = Randomizer::CreateRandomizer<RandomizerRules::SemiRandom>(1, rows(), false);
        cellRandom = Randomizer::CreateRandomizer<RandomizerRules::SemiRandom>(1, cols(), false);
    }

    // Number of rows.
    int rows() const { return static_cast<int>(grid.size()); }
    int Length() const { return rows(); }
    // Number of cells of the first row.
    int cols() const { return grid.empty() ? 0 : grid[0].Length(); }

    // Row `index`; an index outside the grid throws std::out_of_range.
    T2& operator[](int index) { return grid.at(static_cast<size_t>(checkRow(index))); }
    const T2& operator[](int index) const { return grid.at(static_cast<size_t>(checkRow(index))); }

    // Every cell, row by row from the top, each row from the left.
    std::vector<T1*> GetEnumerator() const {
        std::vector<T1*> out;
        for (const T2& row : grid) {
            for (const auto& cell : row) {
                out.push_back(cell.get());
            }
        }
        return out;
    }

    // The cell at `poz`, or null when the row or cell index lies outside the grid.
    T1* getChild(GridPoint poz) const {
        if (poz.x < 0 || poz.x >= rows()) {
            return nullptr;
        }
        const T2& row = grid[static_cast<size_t>(poz.x)];
        if (poz.y < 0 || poz.y >= row.Length()) {
            return nullptr;
        }
        return row[poz.y].get();
    }
    // getChild of each position, in order; null entries are kept.
    std::vector<T1*> getChildren(const std::vector<GridPoint>& positions) const {
        std::vector<T1*> out;
        out.reserve(positions.size());
        for (const GridPoint& p : positions) {
            out.push_back(getChild(p));
        }
        return out;
    }
    // The first position holding `child`, scanning rows from the top and the first `cols`
    // cells of each from the left; (-1, -1) when no cell is `child`.
    GridPoint getPositionOfDirectChild(const T1* child) const {
        const int width = cols();
        for (int i = 0; i < rows(); ++i) {
            for (int j = 0; j < width; ++j) {
                if (grid[static_cast<size_t>(i)][j].get() == child) {
                    return {i, j};
                }
            }
        }
        return {-1, -1};
    }

    // Whether the position lies on the grid.
    bool Exists(GridPoint poz) const {
        return poz.x >= 0 && poz.x <= rows() - 1 && poz.y >= 0 && poz.y <= cols() - 1;
    }
    // Whether `cell` is one of the grid's cells.
    bool Exists(const T1* cell) const {
        return getPositionOfDirectChild(cell) != GridPoint(-1, -1);
    }

    bool hasAbove(GridPoint poz) const { return poz.x > 0; }
    bool hasBelow(GridPoint poz) const { return poz.x < rows() - 1; }
    bool hasToLeft(GridPoint poz) const { return poz.y > 0; }
    bool hasToRight(GridPoint poz) const { return poz.y < cols() - 1; }
    // The same for a cell; a cell that is not in the grid throws std::runtime_error
    // "Not a child!".
    bool hasAbove(const T1* cell) const { return hasAbove(positionOfCell(cell)); }
    bool hasBelow(const T1* cell) const { return hasBelow(positionOfCell(cell)); }
    bool hasToLeft(const T1* cell) const { return hasToLeft(positionOfCell(cell)); }
    bool hasToRight(const T1* cell) const { return hasToRight(positionOfCell(cell)); }

    // Neighbouring positions, not checked against the grid.
    GridPoint getPositionAbove(GridPoint poz) const { return {poz.x - 1, poz.y}; }
    GridPoint getPositionBelow(GridPoint poz) const { return {poz.x + 1, poz.y}; }
    GridPoint getPositionToLeft(GridPoint poz) const { return {poz.x, poz.y - 1}; }
    GridPoint getPositionToRight(GridPoint poz) const { return {poz.x, poz.y + 1}; }
    GridPoint getPositionAbove(const T1* cell) const {
        return getPositionAbove(getPositionOfDirectChild(cell));
    }
    GridPoint getPositionBelow(const T1* cell) const {
        return getPositionBelow(getPositionOfDirectChild(cell));
    }
    GridPoint getPositionToLeft(const T1* cell) const {
        return getPositionToLeft(getPositionOfDirectChild(cell));
    }
    GridPoint getPositionToRight(const T1* cell) const {
        return getPositionToRight(getPositionOfDirectChild(cell));
    }

    // The neighbouring cell, or null when there is none.
    T1* getAbove(GridPoint poz) const { return getChild(getPositionAbove(poz)); }
    T1* getBelow(GridPoint poz) const {
        return hasBelow(poz) ? getChild(getPositionBelow(poz)) : nullptr;
    }
    T1* getToLeft(GridPoint poz) const {
        return poz.y <= 0 ? nullptr : getChild(getPositionToLeft(poz));
    }
    T1* getToRight(GridPoint poz) const {
        return hasToRight(poz) ? getChild(getPositionToRight(poz)) : nullptr;
    }
    // The same from a cell; a cell that is not in the grid throws "Not a child!".
    T1* getAbove(const T1* cell) const {
        const GridPoint p = positionOfCell(cell);
        return hasAbove(p) ? getChild(getPositionAbove(p)) : nullptr;
    }
    T1* getBelow(const T1* cell) const {
        const GridPoint p = positionOfCell(cell);
        return hasBelow(p) ? getChild(getPositionBelow(p)) : nullptr;
    }
    T1* getToLeft(const T1* cell) const {
        const GridPoint p = positionOfCell(cell);
        return hasToLeft(p) ? getChild(getPositionToLeft(p)) : nullptr;
    }
    T1* getToRight(const T1* cell) const {
        const GridPoint p = positionOfCell(cell);
        return hasToRight(p) ? getChild(getPositionToRight(p)) : nullptr;
    }

    // The neighbour positions that exist: above, below, left, right; with diagonals the row
    // above (straight, left, right), the row below likewise, then left and right.
    std::vector<GridPoint> getNeighbors(GridPoint position, bool includeDiagonal) const {
        const int x = position.x;
        const int y = position.y;
        std::vector<GridPoint> out;
        if (!includeDiagonal) {
            for (GridPoint p : {GridPoint(x - 1, y), GridPoint(x + 1, y), GridPoint(x, y - 1),
                                GridPoint(x, y + 1)}) {
                if (Exists(p)) {
                    out.push_back(p);
                }
            }
            return out;
        }
        const bool left = y > 0;
        const bool right = y < cols() - 1;
        for (int row : {x - 1, x + 1}) {
            if (row == x - 1 ? x > 0 : x < rows() - 1) {
                out.emplace_back(row, y);
                if (left) {
                    out.emplace_back(row, y - 1);
                }
                if (right) {
                    out.emplace_back(row, y + 1);
                }
            }
        }
        if (left) {
            out.emplace_back(x, y - 1);
        }
        if (right) {
            out.emplace_back(x, y + 1);
        }
        return out;
    }
    // Whether `b` is a direct (not diagonal) neighbour of `a`.
    bool isNeighbor(GridPoint a, GridPoint b) const {
        for (const GridPoint& n : getNeighbors(a, false)) {
            if (n == b) {
                return true;
            }
        }
        return false;
    }

    // A position that repeats neither the previous row nor the previous cell index; meant for
    // grids of at least two rows and two cells.
    GridPoint getRandomPoint() {
        return {rowRandom->getRandom(false) - 1, cellRandom->getRandom(false) - 1};
    }

  private:
    int checkRow(int index) const {
        if (index < 0 || index >= rows()) {
            throw std::out_of_range("Index was outside the bounds of the array.(" +
                                    std::to_string(index) + ")");
        }
        return index;
    }

    GridPoint positionOfCell(const T1* cell) const {
        const GridPoint p = getPositionOfDirectChild(cell);
        if (p == GridPoint(-1, -1)) {
            throw std::runtime_error("Not a child!");
        }
        return p;
    }

    static T1* cellOf(engine::Transform& cellTransform) {
        if constexpr (std::is_same_v<T1, engine::GameObject>) {
            return &cellTransform.gameObject();
        } else {
            return cellTransform.gameObject().template GetComponent<T1>();
        }
    }

    void readHierarchy() {
        engine::Transform& self = transform();
        const int rowCount = self.childCount();
        const int width = rowCount > 0 ? self.GetChild(0)->childCount() : 0;
        grid.clear();
        grid.reserve(static_cast<size_t>(rowCount));
        for (int i = 0; i < rowCount; ++i) {
            engine::Transform* rowTransform = self.GetChild(i);
            T2& row = grid.emplace_back(width);
            if (rowTransform->childCount() < width) {
                engine::Debug::LogError("Grid row " + std::to_string(i) + " of " + name() +
                                        " holds " + std::to_string(rowTransform->childCount()) +
                                        " cells instead of " + std::to_string(width));
            }
            const int cells = std::min(width, rowTransform->childCount());
            for (int j = 0; j < cells; ++j) {
                row[j] = cellOf(*rowTransform->GetChild(j));
            }
        }
    }
};

}  // namespace NuvUtils::GameUtil
