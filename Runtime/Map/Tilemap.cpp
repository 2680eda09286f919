/*
 * Hands out a level's painted maps and tileset offsets, and carries out two designer actions on
 * them. Verify builds a TileManager from this object, which reads both back through the ITilemap
 * methods, and runs a TilePreValidator over it. OptimizeMap works on the maps themselves.
 */
#include "Runtime/Map/Tilemap.h"

#include "Engine/TileMap/TileMapGroup.h"
#include "Runtime/Map/Processor/TileProcessors.h"
#include "Runtime/Map/TileManager/TileManager.h"

using namespace Engine;

namespace Zorvane {

void Tilemap::Describe(TypeBuilder<Tilemap>& type) {
    type.Base<Component, ITilemap>().Field("_tilesetOffset", &Tilemap::_tilesetOffset);
}

const ITilesetOffset& Tilemap::GetTilesetOffset() const {
    // Without an offset asset there is nothing to refer to, so the error names the object that
    // lacks it.
    if (!_tilesetOffset) {
        throw std::logic_error("The tile map " + Owner().Name() + " has no _tilesetOffset");
    }
    return *_tilesetOffset;
}

std::vector<std::shared_ptr<PaintedMap>> Tilemap::Tilemaps() const {
    return RequireComponent<TileMapGroup>().Maps();
}

void Tilemap::Verify() const {
    // The grid has its own tile lists, so a tile cleared from it stays painted in the maps.
    TileManager grid(*this);
    TileProcessorExtensions::Process(TilePreValidator(), ServiceLocator(), grid);
}

void Tilemap::OptimizeMap() {
    for (const auto& map : Tilemaps()) {
        map->SetAutoShrink(true);
        map->Trim();
    }
}

}  // namespace Zorvane
