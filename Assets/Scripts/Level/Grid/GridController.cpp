/*
 * Lays out the centres of square cells, column by column, from the bottom left of a box collider,
 * then finds the cell for a world point by arithmetic instead of a search. Both halves depend on
 * the same radius and on the [x][y] order of the cells. Until the grid is laid, a lookup gives
 * null.
 */
#include "Assets/Scripts/Level/Grid/GridController.h"

#include <stdexcept>

#include "Engine/Physics/Collider.h"

using namespace Engine;

void GridController::Describe(TypeBuilder<GridController>& type) {
    type.Base<Component>()
        .Field("_gridIndex", &GridController::_gridIndex)
        .Field("_cellRadius", &GridController::_cellRadius)
        .Validate(&GridController::Validate);
}

void GridController::Validate() const {
    if (_gridIndex.x <= 0 || _gridIndex.y <= 0 || _cellRadius <= 0) {
        throw std::invalid_argument("A grid needs at least one cell, with a radius above 0");
    }
}

void GridController::CreateGrid() {
    const Vector2 origin = Owner().Position() - RequireComponent<BoxCollider>().GetBounds().Extents();
    for (int x = 0; x < _gridIndex.x; ++x) {
        std::vector<Cell>& column = _cellGrid.emplace_back();
        for (int y = 0; y < _gridIndex.y; ++y) {
            column.push_back({origin + Vector2(x, y) * (2 * _cellRadius) + _cellRadius, {x, y}});
        }
    }
}

const GridController::Cell* GridController::GetCellByWorldPos(Vector2 point) const {
    if (_cellGrid.empty()) {
        return nullptr;
    }
    const float diameter = 2 * _cellRadius;
    const Vector2 first = _cellGrid.front().front().WorldPos;
    const Vector2 last = _cellGrid.back().back().WorldPos;
    if (!Rect{first - diameter, last + diameter}.Contains(point)) {
        return nullptr;
    }
    // With a radius of 0.5 and the first centre at 0.5, an x of 2.7 gives 2.2 and so column 2. The
    // clamp brings the -1 of a point left of the first centre back to 0.
    const Vector2Int index =
        glm::clamp(Vector2Int(glm::floor((point - first) / diameter)), Vector2Int(0), _gridIndex - 1);
    return &_cellGrid[index.x][index.y];
}
