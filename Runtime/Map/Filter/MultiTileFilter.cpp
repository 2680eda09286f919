#include "Runtime/Map/Filter/MultiTileFilter.h"

#include <algorithm>

namespace Zorvane {

std::vector<int> MultiTileFilter::Filter(std::span<const int> keys) const {
    std::vector<int> remaining(keys.begin(), keys.end());
    std::vector<int> combination;
    for (const auto& filter : _filters) {
        const std::vector<int> claimed = filter->Filter(remaining);
        const auto first = claimed.empty() ? remaining.end() : std::ranges::find(remaining, claimed.front());
        if (first == remaining.end()) {
            return {};
        }
        combination.push_back(*first);
        remaining.erase(first);
    }
    return combination;
}

}  // namespace Zorvane
