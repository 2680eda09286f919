/*
 * Relates points in continuous space to the cells around them, whose centres lie at whole
 * coordinates, and does the arithmetic of walking between points. The lookups build on one
 * another: `FindPosition` picks from the four-way positions, which come from the nearest ones,
 * which start from `FloorToCell`.
 */
#include "Runtime/Algorithm/PathUtils.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "Runtime/Utility/PointUtils.h"

using namespace Engine;

namespace Zorvane::PathUtils {
namespace {

using enum MoveDirection;

/// Whether `point` is at `end`, or on the segment from there to `inner`.
bool MakesEndNeedless(Vector2 point, Vector2 end, Vector2 inner) {
    // The two parts add up to the whole only on the segment: for an end at 0 and an inner point at
    // 1, 0.5 gives 0.5 + 0.5 = 1, while -0.5 gives 0.5 + 1.5 = 2.
    return PointUtils::AreSame(point, end) ||
           Math::Approximately(glm::distance(point, end) + glm::distance(point, inner), glm::distance(end, inner));
}

}  // namespace

Vector2Int FloorToCell(Vector2 point) {
    constexpr float Limit = 1 << 24;
    // Comparisons with NaN are false, so the negated test rejects it too, before the conversion to
    // integers.
    if (!(std::abs(point.x) <= Limit && std::abs(point.y) <= Limit)) {
        throw std::out_of_range(fmt::format("The point ({}, {}) lies on no cell", point.x, point.y));
    }
    return glm::floor(point);
}

std::vector<Position> FindNearestPositions(Vector2 point) {
    const Vector2Int low = FloorToCell(point);
    const Vector2Int high = glm::ceil(point);
    if (low == high) {
        return {{low}};
    }
    // At (3, 2.25) this gives (3, 2) as down and (3, 3) as up.
    if (low.x == high.x) {
        return {{low, Down}, {high, Up}};
    }
    if (low.y == high.y) {
        return {{low, Left}, {high, Right}};
    }
    return {{low}, {{high.x, low.y}}, {{low.x, high.y}}, {high}};
}

std::vector<Position> FindFourWayPositions(Vector2 point) {
    std::vector<Position> positions = FindNearestPositions(point);
    if (positions.size() == 1) {
        const Vector2Int centre = positions.front().cell;
        positions.clear();
        for (const MoveDirection direction : {Up, Down, Right, Left}) {
            positions.push_back({centre + MoveDirectionExtensions::ToVector2Int(direction), direction});
        }
    }
    return positions;
}

std::optional<Vector2Int> FindPosition(Vector2 point, MoveDirection direction) {
    if (direction < Left || direction > Down) {
        throw std::invalid_argument(fmt::format("Invalid direction: {}", static_cast<int>(direction)));
    }
    for (const Position& position : FindFourWayPositions(point)) {
        // Only a point off both grid lines still has positions without a direction here, since a
        // centre has been replaced by its neighbours.
        if (!position.direction) {
            throw std::out_of_range(fmt::format("The point ({}, {}) lies on no grid line", point.x, point.y));
        }
        if (position.direction == direction) {
            return position.cell;
        }
    }
    return std::nullopt;
}

Translation Translate(Vector2 position, Vector2 target, Vector2 direction, float distance) {
    if (const float needed = glm::distance(position, target); distance > needed) {
        return {target, distance - needed, true};
    }
    const Vector2 point = position + direction * distance;
    return PointUtils::AreSame(point, target) ? Translation{target, 0, true} : Translation{point, 0, false};
}

Path NormalizePath(Vector2 source, Vector2 destination, std::span<const Vector2> positions) {
    if (positions.empty()) {
        throw std::invalid_argument("A path needs at least one position");
    }
    auto first = positions.begin();
    auto end = positions.end();
    // A lone position is kept, as there is no inner one to compare with. Of two, both may go: from
    // (0.25, 0) to (0.75, 0) over (0, 0) and (1, 0) no points remain, and the length is 0.5.
    if (positions.size() > 1) {
        first += MakesEndNeedless(source, first[0], first[1]) ? 1 : 0;
        end -= MakesEndNeedless(destination, end[-1], end[-2]) ? 1 : 0;
    }

    Path path{{first, end}};
    Vector2 at = source;
    double length = 0;
    for (const Vector2 point : path.points) {
        length += glm::distance(at, point);
        at = point;
    }
    path.length = static_cast<float>(length + glm::distance(at, destination));
    return path;
}

}  // namespace Zorvane::PathUtils
