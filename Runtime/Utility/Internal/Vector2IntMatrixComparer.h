#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "Engine/Core/Math.h"

namespace Zorvane::Internal {

/// Hashes cells, without collisions on any grid up to 65536 cells a side.
struct Vector2IntMatrixComparer {
    std::size_t operator()(Engine::Vector2Int cell) const noexcept {
        return static_cast<std::uint32_t>(cell.y) | static_cast<std::uint32_t>(cell.x) << 16;
    }
};

template <class T>
using SparseCellMap = std::unordered_map<Engine::Vector2Int, T, Vector2IntMatrixComparer>;

}  // namespace Zorvane::Internal
