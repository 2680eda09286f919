#pragma once

#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Map/ITileData.h"

namespace Zorvane {

/// The cell being handled.
struct GridInfo {
    int x = 0;       ///< Cells.
    int y = 0;       ///< Cells.
    float size = 0;  ///< In world units.
};

/// Turns tiles of one cell into content.
class ITileHandler {
public:
    virtual ~ITileHandler() = default;

    /// Answers the tiles that it has dealt with.
    virtual TileList Handle(const IServiceLocator& serviceLocator, const GridInfo& info, const TileList& tiles) = 0;
};

}  // namespace Zorvane
