#pragma once

#include <memory>
#include <vector>

#include "Engine/TileMap/PaintedMap.h"
#include "Runtime/Map/TilesetOffset.h"

namespace Zorvane {

/// A level's layout as it was painted.
class ITilemap {
public:
    virtual ~ITilemap() = default;

    virtual const ITilesetOffset& GetTilesetOffset() const = 0;
    virtual std::vector<std::shared_ptr<Engine::PaintedMap>> Tilemaps() const = 0;
};

}  // namespace Zorvane
