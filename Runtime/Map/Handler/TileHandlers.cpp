#include "Runtime/Map/Handler/TileHandlers.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "Runtime/Algorithm/IMatrix.h"
#include "Runtime/Core/RandomManager.h"
#include "Runtime/Map/Internal/TileData.h"
#include "Runtime/Map/Internal/TileUtils.h"

namespace Zorvane {

TileList MultiTileHandler::Handle(const IServiceLocator& serviceLocator, const GridInfo& info, const TileList& tiles) {
    TileList handled;
    for (const auto& handler : _handlers) {
        std::ranges::move(handler->Handle(serviceLocator, info, tiles), std::back_inserter(handled));
    }
    return handled;
}

RandomHandler& RandomHandler::AddHandler(float weight, std::shared_ptr<ITileHandler> handler) {
    _weights.push_back(weight);
    _handlers.push_back(std::move(handler));
    return *this;
}

TileList RandomHandler::Handle(const IServiceLocator& serviceLocator, const GridInfo& info, const TileList& tiles) {
    const int index = RandomManagerExtensions::WeightedRandom(*_random, _weights);
    if (index < 0) {
        throw std::logic_error("Could not find suitable handler");
    }
    return _handlers[index]->Handle(serviceLocator, info, tiles);
}

TileList MatrixHandler::Handle(const IServiceLocator& serviceLocator, const GridInfo& info, const TileList& tiles) {
    serviceLocator.Resolve<IMatrix>().AddBlock({info.x, info.y}, _mask, _cost);
    return _handler->Handle(serviceLocator, info, tiles);
}

TileList TransformHandler::Handle(const IServiceLocator&, const GridInfo& info, const TileList& tiles) {
    const auto& tile = tiles.at(0);
    Internal::TileUtils::ApplyPosition(*_transform, info);
    Internal::TileUtils::ApplyAngle(*_transform, TileDataExtensions::ComputeAngle(*tile));
    return {tile};
}

TileList TilemapHandler::Handle(const IServiceLocator&, const GridInfo& info, const TileList& tiles) {
    _tilemap->SetTileData(info.x + _offsetX, info.y + _offsetY, Internal::TileData::ToTile(*tiles.at(0)).Encode());
    return tiles;
}

}  // namespace Zorvane
