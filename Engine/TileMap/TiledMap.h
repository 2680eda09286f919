#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/TileMap/PaintedMap.h"

namespace Engine {

/// A map saved by the Tiled editor as JSON: orthogonal and of a fixed size, with its layers in CSV or in base64,
/// uncompressed or compressed with zlib, gzip or zstd.
///
/// Tilesets are embedded, or files of their own in JSON or XML. A tile's brush id is its whole-number property "brush".
/// What the painted maps cannot show is left out, and the log says what: object and image layers, hidden layers and
/// groups, offsets of layers, groups and tilesets that do not come to whole tiles, parallax, opacity and tint, and the
/// turn by 120 degrees that only hexagonal maps have.
class TiledMap : public Asset {
public:
    /// The cells that the tile layers of one map may claim together, far more than any map drawn by hand holds: a
    /// larger claim is refused before anything is made for it.
    static constexpr std::int64_t MaxCells = std::int64_t{1} << 24;

    explicit TiledMap(const AssetFile& file);

    /// Bottom layer first, with the file's bottom row as row 0. A layer gives one map for each tileset it uses. The
    /// cells of such a map are moved by the offsets of the layer, of its groups and of the tileset, when together they
    /// come to whole tiles; they may then lie outside the layer.
    const std::vector<PaintedMap>& Maps() const { return _maps; }

private:
    std::vector<PaintedMap> _maps;
};

}  // namespace Engine
