#pragma once

#include <memory>

#include "Engine/Core/Math.h"
#include "Runtime/Map/Handler/ITileHandler.h"
#include "Runtime/Map/TileManager/ITileManager.h"

namespace Zorvane {

/// A rectangle of cells. A negative size extends it the other way.
struct TileArea {
    int x = 0;       ///< Cells.
    int y = 0;       ///< Cells.
    int width = 0;   ///< Cells; negative extends it to the left.
    int height = 0;  ///< Cells; negative extends it downwards.
};

/// One pass over an area of a grid, row by row from the bottom.
class ITileProcessor {
public:
    virtual ~ITileProcessor() = default;

    virtual void Process(const IServiceLocator& serviceLocator, ITileManager& tileManager, TileArea area) const = 0;
};

/// Hands every cell to a handler, which sees it shifted by `gridOffset`, and clears the tiles that were handled.
class SingleTileProcessor final : public ITileProcessor {
public:
    explicit SingleTileProcessor(std::shared_ptr<ITileHandler> tileHandler, Engine::Vector2Int gridOffset = {0, 0})
        : _tileHandler(std::move(tileHandler)), _gridOffset(gridOffset) {}

    void Process(const IServiceLocator& serviceLocator, ITileManager& tileManager, TileArea area) const override;

private:
    std::shared_ptr<ITileHandler> _tileHandler;
    Engine::Vector2Int _gridOffset;  ///< Cells.
};

/// Logs an error for each tile whose id its cell already holds.
class TilePreValidator final : public ITileProcessor {
public:
    void Process(const IServiceLocator& serviceLocator, ITileManager& tileManager, TileArea area) const override;
};

/// Logs an error for each tile that is left over.
class TilePostValidator final : public ITileProcessor {
public:
    void Process(const IServiceLocator& serviceLocator, ITileManager& tileManager, TileArea area) const override;
};

namespace TileProcessorExtensions {

/// The whole grid.
void Process(const ITileProcessor& processor, const IServiceLocator& serviceLocator, ITileManager& tileManager);

}  // namespace TileProcessorExtensions
}  // namespace Zorvane
