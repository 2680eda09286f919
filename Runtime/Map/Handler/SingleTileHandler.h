#pragma once

#include <map>
#include <set>

#include "Runtime/Map/Filter/ITileFilter.h"
#include "Runtime/Map/Handler/ITileHandler.h"

namespace Zorvane {

/// Gives each tile to the handler of the first filter that claims it. The filters run once for each combination of
/// tiles, however many cells hold it.
class SingleTileHandler final : public ITileHandler {
public:
    struct Route {
        std::shared_ptr<ITileFilter> filter;
        std::shared_ptr<ITileHandler> handler;
    };

    explicit SingleTileHandler(std::vector<Route> handlers) : _handlers(std::move(handlers)) {}

    /// The key by which filters know a tile.
    static int GetTileId(const ITileData& data) { return data.TileId() | data.BrushId() << TileBits; }

    TileList Handle(const IServiceLocator& serviceLocator, const GridInfo& info, const TileList& tiles) override;

private:
    /// A handler and the keys of the tiles that it takes.
    struct Step {
        ITileHandler* handler;
        std::set<int> keys;
    };
    using Plan = std::vector<Step>;

    const Plan& PlanFor(const TileList& tiles);
    Plan MakePlan(std::vector<int> keys) const;

    std::vector<Route> _handlers;
    std::map<std::vector<int>, Plan> _cached;
};

}  // namespace Zorvane
