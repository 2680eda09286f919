#pragma once

#include <memory>
#include <set>

#include "Runtime/Map/Filter/ITileFilter.h"

namespace Zorvane {

/// Claims every tile that has one of its tile ids or one of its brush ids.
class TileFilter final : public ITileFilter {
public:
    TileFilter(std::set<int> tileIds, std::set<int> brushIds)
        : _tileIds(std::move(tileIds)), _brushIds(std::move(brushIds)) {}

    template <class... Id>
    static std::shared_ptr<ITileFilter> Create(Id... tiles);

    std::vector<int> Filter(std::span<const int> keys) const override;

private:
    std::set<int> _tileIds;
    std::set<int> _brushIds;
};

/// Ids may be integers or members of any enumeration.
class TileFilterBuilder {
public:
    template <class... Id>
    TileFilterBuilder& AddTiles(Id... ids) {
        _tileIds.insert({static_cast<int>(ids)...});
        return *this;
    }

    template <class... Id>
    TileFilterBuilder& AddBrushes(Id... ids) {
        _brushIds.insert({static_cast<int>(ids)...});
        return *this;
    }

    std::shared_ptr<ITileFilter> Build() const { return std::make_shared<TileFilter>(_tileIds, _brushIds); }

private:
    std::set<int> _tileIds;
    std::set<int> _brushIds;
};

template <class... Id>
std::shared_ptr<ITileFilter> TileFilter::Create(Id... tiles) {
    return TileFilterBuilder().AddTiles(tiles...).Build();
}

}  // namespace Zorvane
