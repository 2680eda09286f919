#pragma once

#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/TileMap/PaintedMap.h"

namespace Engine {

/// A map saved by the Tiled editor as JSON: orthogonal, of a fixed size, with its layers in the CSV format.
///
/// Tilesets are embedded, or JSON files of their own. A tile's brush id is its whole-number property "brush".
/// Object and image layers are skipped.
class TiledMap : public Asset {
public:
    explicit TiledMap(const AssetFile& file);

    /// Bottom layer first, with the file's bottom row as row 0. A layer gives one map for each tileset it uses.
    const std::vector<PaintedMap>& Maps() const { return _maps; }

private:
    std::vector<PaintedMap> _maps;
};

}  // namespace Engine
