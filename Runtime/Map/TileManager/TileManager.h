#pragma once

#include "Runtime/Map/ITilemap.h"
#include "Runtime/Map/TileManager/MutableTileManager.h"

namespace Zorvane {

/// The grid that just holds the tiles of all of a tile map's maps, as they are when it is made.
class TileManager final : public MutableTileManager {
public:
    explicit TileManager(const ITilemap& tilemap);
};

}  // namespace Zorvane
