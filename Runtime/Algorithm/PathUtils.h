#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Runtime/Utility/MoveDirection.h"

namespace Zorvane {

/// The points to walk through between a source and a destination, which are not among them unless they lie on cells.
struct Path {
    std::vector<Engine::Vector2> points;
    float length = 0;  ///< Cell units.
};

namespace PathUtils {

/// A cell near a point, and the direction in which it lies when it lies straight along a grid line.
struct Position {
    Engine::Vector2Int cell{0};  ///< Cells.
    std::optional<MoveDirection> direction;
};

struct Translation {
    Engine::Vector2 point{0};  ///< Cell units.
    float remaining = 0;       ///< Cell units: the distance that was not needed.
    bool reached = false;
};

/// A point so far out that floats no longer tell cells apart, or one that is not a number, is an error.
Engine::Vector2Int FloorToCell(Engine::Vector2 point);

/// The two or four cells that a point lies between; on a cell's centre, that cell.
std::vector<Position> FindNearestPositions(Engine::Vector2 point);

/// The same, but on a cell's centre its neighbours: up, down, right, left.
std::vector<Position> FindFourWayPositions(Engine::Vector2 point);

/// The next cell along a grid line; none across it. A point on no grid line is an error.
std::optional<Engine::Vector2Int> FindPosition(Engine::Vector2 point, MoveDirection direction);

/// Moves `distance` along the unit vector `direction`, but not past `target`.
Translation Translate(Engine::Vector2 position, Engine::Vector2 target, Engine::Vector2 direction, float distance);

/// Drops the first of `positions` when the source is on the way from it, and the last likewise, and measures the walk.
Path NormalizePath(Engine::Vector2 source, Engine::Vector2 destination, std::span<const Engine::Vector2> positions);

}  // namespace PathUtils
}  // namespace Zorvane
