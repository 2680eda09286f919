#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Utility/Internal/Vector2IntMatrixComparer.h"

namespace Zorvane::Internal {

/// A map keyed by cell that is nearly as fast as an array over a grid, and is emptied in constant time. It keeps square
/// pages of cells, made when first written, so that a search pays only for the area it visits. Cells outside the grid
/// work too, through a hash map. Values never move. Its members have a standard map's names, to stand in for one.
template <class T>
class CellMap {
public:
    CellMap() = default;

    explicit CellMap(Engine::Vector2Int gridSize)
        : _pageCount((glm::clamp(gridSize, 0, MaxSide) + (PageSide - 1)) / PageSide),
          _pages(std::size_t{_pageCount.x} * _pageCount.y) {}

    /// Null when the cell has no value.
    const T* find(Engine::Vector2Int cell) const {
        if (!IsPaged(cell)) [[unlikely]] {
            const auto found = _outside.find(cell);
            return found == _outside.end() ? nullptr : &found->second;
        }
        const Slot* slot = FindSlot(cell);
        return slot && slot->generation == _generation ? &slot->value : nullptr;
    }

    bool contains(Engine::Vector2Int cell) const { return find(cell) != nullptr; }

    T& operator[](Engine::Vector2Int cell) {
        Slot* slot = IsPaged(cell) ? FindSlot(cell) : nullptr;
        if (!slot) [[unlikely]] {
            return Insert(cell);
        }
        if (slot->generation != _generation) {
            *slot = {_generation, T{}};
        }
        return slot->value;
    }

    void erase(Engine::Vector2Int cell) {
        if (!IsPaged(cell)) [[unlikely]] {
            _outside.erase(cell);
        } else if (Slot* slot = FindSlot(cell)) {
            slot->generation = 0;
        }
    }

    void clear() {
        _outside.clear();
        if (++_generation == 0) {
            *this = CellMap(Engine::Vector2Int(_pageCount) * PageSide);
        }
    }

private:
    static constexpr int PageSide = 16;

    /// Bounds the page table's memory on a vast grid.
    static constexpr int MaxSide = 4096;

    struct Slot {
        std::uint32_t generation = 0;  ///< The value counts only while this is the map's.
        T value{};
    };

    using Page = std::array<Slot, std::size_t{PageSide} * PageSide>;

    bool IsPaged(glm::uvec2 cell) const { return cell.x / PageSide < _pageCount.x && cell.y / PageSide < _pageCount.y; }
    std::size_t PageIndex(glm::uvec2 cell) const { return cell.x / PageSide + cell.y / PageSide * _pageCount.x; }

    Slot* FindSlot(glm::uvec2 cell) const {
        Page* page = _pages[PageIndex(cell)].get();
        return page ? &(*page)[cell.x % PageSide + cell.y % PageSide * PageSide] : nullptr;
    }

    /// The rare cases of `operator[]`, kept apart so that the rest of it is inlined.
    [[gnu::noinline]] T& Insert(Engine::Vector2Int cell) {
        if (!IsPaged(cell)) {
            return _outside[cell];
        }
        _pages[PageIndex(cell)] = std::make_unique<Page>();
        return (*this)[cell];
    }

    glm::uvec2 _pageCount{0};       ///< Pages across and up.
    std::uint32_t _generation = 1;  ///< Goes up at each clear, which empties every slot at once.
    std::vector<std::unique_ptr<Page>> _pages;
    SparseCellMap<T> _outside;
};

}  // namespace Zorvane::Internal
