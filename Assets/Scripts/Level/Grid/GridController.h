#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

/// An invisible grid of square cells, laid once from the bottom left of its box collider (whose offset is ignored).
class GridController final : public Engine::Component {
public:
    struct Cell {
        Engine::Vector2 WorldPos;      ///< World units: its centre.
        Engine::Vector2Int GridIndex;  ///< Column and row, from the bottom left.
    };

    static void Describe(Engine::TypeBuilder<GridController>& type);

    float CellRadius() const { return _cellRadius; }

    /// The number of columns and rows.
    Engine::Vector2Int GridIndex() const { return _gridIndex; }

    /// Indexed [x][y].
    const std::vector<std::vector<Cell>>& CellGrid() const { return _cellGrid; }

    /// The cell whose centre is the nearest below and to the left of the point. The border cells reach one diameter
    /// beyond their centres; further out there is none.
    const Cell* GetCellByWorldPos(Engine::Vector2 point) const;

private:
    void OnCreated() override { CreateGrid(); }
    void CreateGrid();
    void Validate() const;

    Engine::Vector2Int _gridIndex{0};  ///< Columns and rows.
    float _cellRadius = 0;             ///< World units: half a cell's side.
    std::vector<std::vector<Cell>> _cellGrid;
};
