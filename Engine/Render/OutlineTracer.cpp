/*
 * Turns the alpha of a picture into polygons, with y counted upwards. The picture is first reduced
 * to solid and clear pixels; then a scan from the bottom row up looks for bottom edges that no
 * walk has passed, follows the boundary from each, and drops holes and specks by signed area
 * before it simplifies the rest. Scan and walks share one set of flags, which is what keeps a
 * boundary from being traced twice.
 */
#include "Engine/Render/OutlineTracer.h"

#include <algorithm>

namespace Engine {
namespace {

using Polygon = std::vector<Vector2>;

// In square pixels of the polygon through the edge middles, which cuts an eighth off each corner:
// a block of 2 by 3 pixels measures 5.5 and is dropped.
constexpr float SmallestArea = 6;

/// Which pixels are solid. Everything outside is not.
class Silhouette {
public:
    // The picture needs at least one pixel, since an empty range has no maximum.
    explicit Silhouette(const Texture2D& picture) : _size(picture.Size()) {
        const int strongest = std::ranges::max(picture.Pixels(), {}, &Pixel::a).a;
        for (const Pixel pixel : picture.Pixels()) {
            // Strictly more than half: with a strongest alpha of 200, 101 is solid and 100 is not.
            // In a wholly clear picture nothing is solid.
            _solid.push_back(pixel.a * 2 > strongest);
        }
    }

    // The bounds are tested before the lookup, so callers may ask about neighbours beyond the
    // picture's edge.
    bool At(Vector2Int pixel) const {
        return pixel.x >= 0 && pixel.y >= 0 && pixel.x < _size.x && pixel.y < _size.y && _solid[IndexOf(pixel)];
    }
    std::size_t IndexOf(Vector2Int pixel) const { return static_cast<std::size_t>(pixel.y) * _size.x + pixel.x; }

private:
    Vector2Int _size;
    std::vector<bool> _solid;
};

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Positive for an anticlockwise polygon, negative for a clockwise one. The square (0,0), (2,0),
// (2,2), (0,2) sums to 8 and gives 4.
float Area(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        twice += Cross(polygon[index], polygon[(index + 1) % polygon.size()]);
    }
    return twice / 2;
}

/// Walks along pixel edges with the solid side on the left, from the bottom edge of `start`, and answers the middle of
/// each edge. Notes the pixels whose bottom edge it passed.
Polygon FollowEdge(const Silhouette& shape, Vector2Int start, std::vector<bool>& passed) {
    constexpr Vector2Int East{1, 0};
    Polygon points;
    Vector2Int pixel = start;
    Vector2Int heading = East;
    do {
        const Vector2Int right{heading.y, -heading.x};
        // With middles instead of corners, the two passes by a spot where pixels touch only
        // diagonally stay apart.
        points.push_back(Vector2(pixel) + 0.5f + Vector2(right) * 0.5f);
        // Bottom edges are enough, because the scan starts its walks only from those.
        if (heading == East) {
            passed[shape.IndexOf(pixel)] = true;
        }
        // The diagonal comes first, so pixels that meet only at a corner belong to one island.
        if (shape.At(pixel + heading + right)) {
            pixel += heading + right;
            heading = right;
        } else if (shape.At(pixel + heading)) {
            pixel += heading;
        } else {
            // Nothing solid ahead: turns left round the same pixel. A lone pixel is left after
            // four such turns.
            heading = -right;
        }
    } while (pixel != start || heading != East);
    return points;
}

/// Appends those of the points from `first` up to but excluding `last` that it takes to stay within the tolerance.
void Simplify(const Polygon& points, std::size_t first, std::size_t last, float tolerance, Polygon& kept) {
    const Vector2 from = points[first];
    // `last` may equal the number of points, which stands for the first one again. The two ends
    // must differ, or the division below has a zero divisor.
    const Vector2 chord = points[last % points.size()] - from;
    std::size_t farthest = first;
    float greatest = tolerance;
    for (std::size_t index = first + 1; index < last; ++index) {
        const Vector2 offset = points[index] - from;
        const float along = std::clamp(glm::dot(offset, chord) / glm::dot(chord, chord), 0.0f, 1.0f);
        if (const float distance = glm::distance(offset, chord * along); distance > greatest) {
            greatest = distance;
            farthest = index;
        }
    }
    // `last` is left to the stretch that begins there, so joined stretches repeat no point.
    if (farthest == first) {
        kept.push_back(from);
    } else {
        Simplify(points, first, farthest, tolerance, kept);
        Simplify(points, farthest, last, tolerance, kept);
    }
}

bool TouchesItself(const Polygon& polygon) {
    const std::size_t count = polygon.size();
    const auto straddles = [&](std::size_t edge, std::size_t other) {
        const Vector2 along = polygon[(edge + 1) % count] - polygon[edge];
        const float start = Cross(along, polygon[other] - polygon[edge]);
        const float end = Cross(along, polygon[(other + 1) % count] - polygon[edge]);
        // Touching counts as crossing; two edges on one line do not, as both products are then
        // zero.
        return start * end <= 0 && start != end;
    };
    for (std::size_t first = 0; first < count; ++first) {
        // Neighbouring edges share a corner and are skipped, and so is the pair of the first and
        // last edge.
        for (std::size_t second = first + 2; second < count - (first == 0 ? 1 : 0); ++second) {
            if (straddles(first, second) && straddles(second, first)) {
                return true;
            }
        }
    }
    return false;
}

// Splits the ring at the first point and the one farthest from it, then tries ever finer
// tolerances. A thin island may collapse or cross itself at 1 pixel yet survive at 0.5; if none
// works, the full outline is returned.
Polygon Simplified(const Polygon& points) {
    const auto distance = [&](Vector2 point) { return glm::distance(point, points[0]); };
    const std::size_t opposite = std::ranges::max_element(points, {}, distance) - points.begin();
    for (const float tolerance : {1.0f, 0.5f, 0.1f}) {
        Polygon kept;
        Simplify(points, 0, opposite, tolerance, kept);
        Simplify(points, opposite, points.size(), tolerance, kept);
        if (Area(kept) > 0 && !TouchesItself(kept)) {
            return kept;
        }
    }
    return points;
}

}  // namespace

std::vector<Polygon> TraceOutlines(const Texture2D& picture) {
    const Silhouette shape(picture);
    std::vector<bool> passed(picture.Pixels().size());
    std::vector<Polygon> outlines;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (shape.At({x, y}) && !shape.At({x, y - 1}) && !passed[shape.IndexOf({x, y})]) {
                // The way round a hole is clockwise, so its area is negative.
                if (const Polygon edge = FollowEdge(shape, {x, y}, passed); Area(edge) >= SmallestArea) {
                    outlines.push_back(Simplified(edge));
                }
            }
        }
    }
    return outlines;
}

}  // namespace Engine
