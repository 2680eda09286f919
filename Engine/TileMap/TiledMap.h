#pragma once

#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/TileMap/PaintedMap.h"

namespace Engine {

/// A map saved by the Tiled editor as JSON: orthogonal and of a fixed size, with its layers in CSV or in base64,
/// uncompressed or compressed with zlib, gzip or zstd.
///
/// Tilesets are embedded, or files of their own in JSON or XML. A tile's brush id is its whole-number property "brush".
/// Object and image layers are skipped, and the log names them.
class TiledMap : public Asset {
public:
    explicit TiledMap(const AssetFile& file);

    /// Bottom layer first, with the file's bottom row as row 0. A layer gives one map for each tileset it uses.
    const std::vector<PaintedMap>& Maps() const { return _maps; }

private:
    std::vector<PaintedMap> _maps;
};

}  // namespace Engine
