#pragma once

#include <memory>
#include <vector>

namespace Zorvane {

/// One painted tile.
class ITileData {
public:
    virtual ~ITileData() = default;

    /// Unique across tilesets.
    virtual int TileId() const = 0;
    virtual int BrushId() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool IsFlippedX() const = 0;
    virtual bool IsFlippedY() const = 0;

    /// By 90 degrees.
    virtual bool IsRotated() const = 0;
};

/// Never holds null. Tiles have identity: two that look the same are still two.
using TileList = std::vector<std::shared_ptr<const ITileData>>;

namespace TileDataExtensions {

/// Degrees counter-clockwise. A tile that is flipped horizontally counts as turned half way round.
inline float ComputeAngle(const ITileData& data) {
    if (data.IsRotated()) {
        return data.IsFlippedX() ? 90 : 270;
    }
    return data.IsFlippedX() ? 180 : 0;
}

}  // namespace TileDataExtensions
}  // namespace Zorvane
