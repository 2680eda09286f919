#include "Runtime/Map/Filter/TileFilter.h"

#include <algorithm>
#include <iterator>

namespace Zorvane {

std::vector<int> TileFilter::Filter(std::span<const int> keys) const {
    std::vector<int> claimed;
    std::ranges::copy_if(keys, std::back_inserter(claimed), [this](int key) {
        return _tileIds.contains(key & ((1 << TileBits) - 1)) || _brushIds.contains(key >> TileBits);
    });
    return claimed;
}

}  // namespace Zorvane
