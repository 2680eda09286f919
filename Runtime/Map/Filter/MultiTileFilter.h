#pragma once

#include <memory>

#include "Runtime/Map/Filter/ITileFilter.h"

namespace Zorvane {

/// Claims a combination: a different tile for each of its filters, or nothing at all.
class MultiTileFilter final : public ITileFilter {
public:
    explicit MultiTileFilter(std::vector<std::shared_ptr<ITileFilter>> filters) : _filters(std::move(filters)) {}

    std::vector<int> Filter(std::span<const int> keys) const override;

private:
    std::vector<std::shared_ptr<ITileFilter>> _filters;
};

}  // namespace Zorvane
