/*
 * Passes searches and costs straight to the wrapped finder and changes only the traces, adding
 * points along each long segment while the corners stay in place.
 */
#include "Runtime/Algorithm/Path/SplitPathFinder.h"

#include <stdexcept>

#include "Engine/Core/Log.h"

using namespace Engine;

namespace Zorvane {

SplitPathFinder::SplitPathFinder(std::shared_ptr<IPathFinder> pathFinder, float maxDistance, int maxPoints)
    : _pathFinder(std::move(pathFinder)), _maxDistance(maxDistance), _maxPoints(maxPoints) {
    if (maxDistance <= 0) {
        const std::invalid_argument error(fmt::format("Invalid max distance: {0}", maxDistance));
        Log::Exception(std::make_exception_ptr(error));
    }
}

void SplitPathFinder::Process(Vector2 source, std::span<const Vector2Int> destinations) {
    _pathFinder->Process(source, destinations);
}

float SplitPathFinder::GetCost(Vector2Int cell) const {
    return _pathFinder->GetCost(cell);
}

PathTrace SplitPathFinder::Trace(Vector2Int cell) const {
    const PathTrace corners = _pathFinder->Trace(cell);
    if (!corners) {
        return std::nullopt;
    }
    std::vector<Vector2> points;
    const auto hasRoom = [&] { return std::ssize(points) < _maxPoints; };
    for (auto corner = corners->begin(); corner != corners->end() && hasRoom(); ++corner) {
        points.push_back(*corner);
        // The last corner has no segment after it, so `corner[1]` must not be read.
        if (corner + 1 == corners->end()) {
            break;
        }
        const Vector2 segment = corner[1] - corner[0];
        const Vector2 stride = Math::Normalized(segment) * _maxDistance;
        // The strict comparison leaves the far corner to the next round. With corners (0, 0) and
        // (5, 0) and a distance of 2, it adds (2, 0) and (4, 0); if the far corner is (4, 0), it
        // adds only (2, 0).
        for (float strides = 1; _maxDistance * strides < glm::length(segment) && hasRoom(); ++strides) {
            points.push_back(*corner + stride * strides);
        }
    }
    return points;
}

}  // namespace Zorvane
