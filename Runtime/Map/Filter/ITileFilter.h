#pragma once

#include <span>
#include <vector>

namespace Zorvane {

/// A tile's key holds its tile id in this many low bits, and its brush id above them.
inline constexpr int TileBits = 16;

/// Picks out the tiles of a cell that a handler is for.
class ITileFilter {
public:
    virtual ~ITileFilter() = default;

    /// The keys that it claims. The same keys must always get the same answer.
    virtual std::vector<int> Filter(std::span<const int> keys) const = 0;
};

}  // namespace Zorvane
