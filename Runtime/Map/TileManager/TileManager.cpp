/*
 * Merges the painted maps of a tile map into one grid that covers them all. It first finds their
 * common bounds and each map's tileset offset, then lets Fill ask for the cells one by one. A cell
 * gets the tiles of the maps at that position, in the maps' order and without the empty ones.
 */
#include "Runtime/Map/TileManager/TileManager.h"

#include <limits>

#include "Runtime/Map/Internal/TileData.h"
#include "Runtime/Map/Internal/TilemapExtensions.h"

using namespace Engine;

namespace Zorvane {

TileManager::TileManager(const ITilemap& tilemap) {
    using namespace Internal::TilemapExtensions;

    const auto maps = tilemap.Tilemaps();
    // Each bound starts at the far extreme, so that the first map's values replace it.
    Vector2Int min(std::numeric_limits<int>::max());
    Vector2Int max(std::numeric_limits<int>::min());
    std::vector<int> offsets;
    for (const auto& map : maps) {
        min = glm::min(min, Vector2Int(GetTrimmedMinX(*map), GetTrimmedMinY(*map)));
        max = glm::max(max, Vector2Int(GetTrimmedMaxX(*map), GetTrimmedMaxY(*map)));
        // Stored in the maps' order, as the cell reader uses one index for both lists.
        offsets.push_back(tilemap.GetTilesetOffset().GetOffset(map->Tileset()));
    }

    // Both ends count: columns -2 to 3 make 3 + 2 + 1 = 6 cells, and cell 0 reads the maps at -2.
    // Without maps the bounds are still the extremes, so the size is set to 0 instead of being
    // worked out from them.
    Fill(maps.empty() ? Vector2Int(0) : max - min + 1, 1, [&](int x, int y) {
        TileList tiles;
        for (std::size_t index = 0; index < maps.size(); ++index) {
            const Internal::TileData tile(maps[index]->GetTileData(min.x + x, min.y + y), offsets[index]);
            if (!tile.IsEmpty()) {
                tiles.push_back(std::make_shared<Internal::TileData>(tile));
            }
        }
        return tiles;
    });
}

}  // namespace Zorvane
