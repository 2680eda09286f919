#pragma once

#include "Engine/Scene/Component.h"
#include "Runtime/Map/ITilemap.h"

namespace Zorvane {

/// Offers the maps of the `TileMapGroup` on the same object as a level's layout.
class Tilemap : public Engine::Component, public ITilemap {
public:
    static void Describe(Engine::TypeBuilder<Tilemap>& type);

    const ITilesetOffset& GetTilesetOffset() const override;
    std::vector<std::shared_ptr<Engine::PaintedMap>> Tilemaps() const override;

    // Designer actions

    /// Logs every tile that is painted twice on a cell.
    void Verify() const;

    bool CanOptimizeMap() const { return false; }

    /// Trims every map, and keeps it trimmed.
    void OptimizeMap();

private:
    std::shared_ptr<TilesetOffset> _tilesetOffset;
};

}  // namespace Zorvane
