#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Engine/Core/Type.h"
#include "Runtime/Algorithm/IMatrix.h"
#include "Runtime/Utility/Internal/CellMap.h"

namespace Zorvane {

/// Caches costs for each mask that is asked about, and the neighbours of the cells with links. A change refreshes only
/// the cells next to it. The neighbours of other cells are read from the costs each time: a search meets a cell only a
/// few times, and a cache of them for every cell would not fit the processor's caches on a large grid.
class Matrix final : public IMatrix {
public:
    static constexpr std::array<Engine::Vector2Int, 4> Directions{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

    static void Describe(Engine::TypeBuilder<Matrix>& type) { type.Base<IMatrix>(); }

    Matrix(int width, int height) : _size(width, height), _blocks(_size) {}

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

private:
    struct Block {
        int id;      ///< The id that `AddBlock` answered.
        int mask;    ///< Bits of the kinds of block, all of which a mover's mask needs.
        float cost;  ///< Cost units, in which a step is 1.
    };

    struct Cache {
        Cache(int mask, Engine::Vector2Int size) : mask(mask), positionCosts(size) {}

        int mask;  ///< A mover's mask, as bits.
        Internal::CellMap<CellCost> positionCosts;
        Internal::SparseCellMap<std::vector<Neighbor>> linkedNeighbors;  ///< Of the cells with links.
    };

    void Resize(Engine::Vector2Int size);
    void Invalidate(Engine::Vector2Int cell);
    void ForgetNeighbors(Engine::Vector2Int cell);

    Cache& CacheOf(int mask) const;
    CellCost CachedCost(Engine::Vector2Int cell, Cache& cache) const;
    CellCost FillCost(Engine::Vector2Int cell, Cache& cache) const;
    CellCost SumBlocks(Engine::Vector2Int cell, int mask) const;
    NeighborList ListGridNeighbors(Engine::Vector2Int cell, Cache& cache) const;
    NeighborList ListLinkedNeighbors(Engine::Vector2Int cell, const std::vector<Engine::Vector2Int>& links,
                                     Cache& cache) const;

    Engine::Vector2Int _size;  ///< Cells.
    Internal::CellMap<std::vector<Block>> _blocks;
    std::vector<Engine::Vector2Int> _idToPosition;  ///< Ids count up from 0 and are never reused.
    Internal::SparseCellMap<std::vector<Engine::Vector2Int>> _links;
    Internal::SparseCellMap<std::vector<Engine::Vector2Int>> _linkSources;  ///< `_links` turned round.
    mutable std::vector<std::unique_ptr<Cache>> _caches;                    ///< A level has only a few masks.
};

}  // namespace Zorvane
