/*
 * Stands for a grid with no cells: both sides are 0, so a walk over it visits nothing. Reading
 * gives an empty list and clearing does nothing, whatever the cell, as neither checks its
 * coordinates.
 */
#pragma once

#include "Engine/Core/Type.h"
#include "Runtime/Map/TileManager/ITileManager.h"

namespace Zorvane {

/// The grid of a level without a painted layout.
class NullTileManager final : public ITileManager {
public:
    static void Describe(Engine::TypeBuilder<NullTileManager>& type) {
        type.Base<ITileManager>().Tag("Zorvane.NullTileManager, Zorvane.Extension.Runtime");
    }

    int Width() const override { return 0; }
    int Height() const override { return 0; }
    float GridSize() const override { return 0; }
    TileList GetTileData(int, int) const override { return {}; }
    void ClearTileData(int, int, const ITileData&) override {}
};

}  // namespace Zorvane
