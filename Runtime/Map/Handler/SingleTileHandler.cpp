#include "Runtime/Map/Handler/SingleTileHandler.h"

#include <algorithm>
#include <iterator>

namespace Zorvane {

TileList SingleTileHandler::Handle(const IServiceLocator& serviceLocator, const GridInfo& info, const TileList& tiles) {
    TileList handled;
    for (const Step& step : PlanFor(tiles)) {
        TileList subset;
        std::ranges::copy_if(tiles, std::back_inserter(subset),
                             [&](const auto& tile) { return step.keys.contains(GetTileId(*tile)); });
        std::ranges::move(step.handler->Handle(serviceLocator, info, subset), std::back_inserter(handled));
    }
    return handled;
}

const SingleTileHandler::Plan& SingleTileHandler::PlanFor(const TileList& tiles) {
    std::vector<int> keys;
    for (const auto& tile : tiles) {
        keys.push_back(GetTileId(*tile));
    }
    if (const auto cached = _cached.find(keys); cached != _cached.end()) {
        return cached->second;
    }
    return _cached[keys] = MakePlan(keys);
}

SingleTileHandler::Plan SingleTileHandler::MakePlan(std::vector<int> keys) const {
    Plan plan;
    for (const auto& [filter, handler] : _handlers) {
        const std::vector<int> answer = filter->Filter(keys);
        if (std::set<int> claimed(answer.begin(), answer.end()); !claimed.empty()) {
            std::erase_if(keys, [&](int key) { return claimed.contains(key); });
            plan.push_back({handler.get(), std::move(claimed)});
        }
    }
    return plan;
}

}  // namespace Zorvane
