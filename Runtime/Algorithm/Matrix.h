#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Type.h"
#include "Runtime/Algorithm/IMatrix.h"
#include "Runtime/Utility/Internal/CellMap.h"

namespace Zorvane {

/// Caches costs for each mask that is asked about, in an array over the grid unless it is vast, and the neighbours of
/// the cells with links. A change refreshes only the cells next to it. The neighbours of other cells are read from the
/// costs each time: a search meets a cell only a few times, and a cache of them for every cell would not fit the
/// processor's caches on a large grid.
class Matrix final : public IMatrix {
public:
    static constexpr std::array<Engine::Vector2Int, 4> Directions{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

    static void Describe(Engine::TypeBuilder<Matrix>& type) { type.Base<IMatrix>(); }

    Matrix(int width, int height) : _blocks({width, height}) { Resize({width, height}); }

    /// Its caches point back at it.
    Matrix(const Matrix&) = delete;
    Matrix& operator=(const Matrix&) = delete;

    int Width() const override { return _size.x; }
    int Height() const override { return _size.y; }

    /// Blocks and links stay.
    void SetWidth(int width) { Resize({width, _size.y}); }
    void SetHeight(int height) { Resize({_size.x, height}); }

    int AddBlock(Engine::Vector2Int cell, int mask, float cost) override;
    bool RemoveBlock(int id) override;
    void RemoveBlock(Engine::Vector2Int cell) override;
    void Link(Engine::Vector2Int from, Engine::Vector2Int to) override;
    CellCost GetCost(Engine::Vector2Int cell, int mask) const override;
    NeighborList GetNeighborPositions(Engine::Vector2Int cell, int mask) const override;
    MatrixHit Raycast(Engine::Vector2 from, Engine::Vector2 to, int mask, float maxCost) const override;

    /// The costs of the cells of the grid for one mask, held in place, for a search that lists neighbours itself.
    class CostGrid {
    public:
        /// Of the cell at x + y * width, which must lie on the grid.
        CellCost operator[](std::size_t index) const {
            const std::uint32_t bits = _bits[index];
            if (bits == Impassable) {
                return {false, 0};
            }
            if (bits == Unknown) [[unlikely]] {
                return Fill(index);
            }
            return {true, std::bit_cast<float>(bits)};
        }

    private:
        friend class Matrix;

        // Signalling NaNs, which a sum of costs never is.
        static constexpr std::uint32_t Unknown = 0x7f800001;
        static constexpr std::uint32_t Impassable = 0x7f800002;

        CostGrid(const Matrix& matrix, int mask);

        CellCost Fill(std::size_t index) const;
        void Forget(std::size_t index) { _bits[index] = Unknown; }

        const Matrix* _matrix;
        int _mask;                                 ///< A mover's mask, as bits.
        mutable std::vector<std::uint32_t> _bits;  ///< A float's bits, or one of the two above.
    };

    /// Good until the matrix changes size; null when the grid is too large to hold its costs in place.
    const CostGrid* CostGridOf(int mask) const;

    /// Whether any cell has links, whose neighbours only `GetNeighborPositions` lists.
    bool HasLinks() const { return !_links.empty(); }

private:
    struct Block {
        int id;      ///< The id that `AddBlock` answered.
        int mask;    ///< Bits of the kinds of block, all of which a mover's mask needs.
        float cost;  ///< Cost units, in which a step is 1.
    };

    /// Bounds the memory of the costs held in place: a larger grid keeps them in pages.
    static constexpr std::size_t MaxHeldCells = std::size_t{1} << 22;

    struct Cache {
        Cache(const Matrix& matrix, int mask);

        int mask;                                   ///< A mover's mask, as bits.
        std::unique_ptr<CostGrid> grid;             ///< Of the cells on the grid, unless it is too large.
        Internal::CellMap<CellCost> positionCosts;  ///< Of the cells that `grid` does not hold.
        Internal::SparseCellMap<std::vector<Neighbor>> linkedNeighbors;  ///< Of the cells with links.
    };

    /// Where `CostGrid` holds the cell; negative when it does not.
    std::ptrdiff_t HeldIndex(Engine::Vector2Int cell) const {
        const auto x = static_cast<std::uint32_t>(cell.x);
        const auto y = static_cast<std::uint32_t>(cell.y);
        if (!_isHeld || x >= static_cast<std::uint32_t>(_size.x) || y >= static_cast<std::uint32_t>(_size.y)) {
            return -1;
        }
        return x + std::ptrdiff_t{y} * _size.x;
    }

    void Resize(Engine::Vector2Int size);
    void Invalidate(Engine::Vector2Int cell);
    void ForgetNeighbors(Engine::Vector2Int cell);

    Cache& CacheOf(int mask) const;
    [[gnu::always_inline]] CellCost CachedCost(Engine::Vector2Int cell, Cache& cache) const;
    CellCost FillCost(Engine::Vector2Int cell, Cache& cache) const;
    CellCost SumBlocks(Engine::Vector2Int cell, int mask) const;
    NeighborList ListGridNeighbors(Engine::Vector2Int cell, Cache& cache) const;
    NeighborList ListLinkedNeighbors(Engine::Vector2Int cell, const std::vector<Engine::Vector2Int>& links,
                                     Cache& cache) const;

    Engine::Vector2Int _size{0};  ///< Cells.
    bool _isHeld = false;         ///< Whether the caches hold the costs of the grid's cells in place.
    Internal::CellMap<std::vector<Block>> _blocks;
    std::vector<Engine::Vector2Int> _idToPosition;  ///< Ids count up from 0 and are never reused.
    Internal::SparseCellMap<std::vector<Engine::Vector2Int>> _links;
    Internal::SparseCellMap<std::vector<Engine::Vector2Int>> _linkSources;  ///< `_links` turned round.
    mutable std::vector<std::unique_ptr<Cache>> _caches;                    ///< A level has only a few masks.
};

}  // namespace Zorvane
