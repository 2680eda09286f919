#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/TileMap/PaintedMap.h"
#include "Runtime/Core/RandomManager.h"
#include "Runtime/Map/Handler/ITileHandler.h"

namespace Zorvane {

/// Runs several handlers on the same tiles.
class MultiTileHandler final : public ITileHandler {
public:
    explicit MultiTileHandler(std::vector<std::shared_ptr<ITileHandler>> handlers) : _handlers(std::move(handlers)) {}

    TileList Handle(const IServiceLocator& serviceLocator, const GridInfo& info, const TileList& tiles) override;

private:
    std::vector<std::shared_ptr<ITileHandler>> _handlers;
};

/// Runs one of its handlers for each cell, chosen by weight.
class RandomHandler final : public ITileHandler {
public:
    explicit RandomHandler(std::shared_ptr<IRandomManager> random = std::make_shared<DefaultRandomManager>())
        : _random(std::move(random)) {}

    RandomHandler& AddHandler(float weight, std::shared_ptr<ITileHandler> handler);

    TileList Handle(const IServiceLocator& serviceLocator, const GridInfo& info, const TileList& tiles) override;

private:
    std::shared_ptr<IRandomManager> _random;
    std::vector<float> _weights;
    std::vector<std::shared_ptr<ITileHandler>> _handlers;
};

/// Puts a block on the cell in the registry's `IMatrix`, and leaves the tiles to another handler.
class MatrixHandler final : public ITileHandler {
public:
    MatrixHandler(std::shared_ptr<ITileHandler> handler, int mask, float cost)
        : _handler(std::move(handler)), _mask(mask), _cost(cost) {}

    TileList Handle(const IServiceLocator& serviceLocator, const GridInfo& info, const TileList& tiles) override;

private:
    std::shared_ptr<ITileHandler> _handler;
    int _mask;    ///< Bits of the kinds of block, as `IMatrix` takes them.
    float _cost;  ///< Cost units, in which a step is 1.
};

/// Moves an existing object to the cell and turns it as the first tile, which is the only one it handles.
class TransformHandler final : public ITileHandler {
public:
    explicit TransformHandler(Engine::SceneObject& transform) : _transform(transform) {}

    TileList Handle(const IServiceLocator& serviceLocator, const GridInfo& info, const TileList& tiles) override;

private:
    Engine::Ref<Engine::SceneObject> _transform;
};

/// Paints the first tile into another map. All of the tiles count as handled.
class TilemapHandler final : public ITileHandler {
public:
    TilemapHandler(std::shared_ptr<Engine::PaintedMap> tilemap, int offsetX, int offsetY)
        : _tilemap(std::move(tilemap)), _offsetX(offsetX), _offsetY(offsetY) {}

    TileList Handle(const IServiceLocator& serviceLocator, const GridInfo& info, const TileList& tiles) override;

private:
    std::shared_ptr<Engine::PaintedMap> _tilemap;
    int _offsetX;  ///< Cells.
    int _offsetY;  ///< Cells.
};

}  // namespace Zorvane
