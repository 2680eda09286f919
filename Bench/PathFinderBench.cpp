/*
 * Times path finders on square grids, from corner to corner, beside a plain Dijkstra search. A
 * GridMap is built from the benchmark's arguments, so equal arguments put the same map before each
 * finder; ToMatrix hands it over in the form that finders take, while Dijkstra works on the plain
 * arrays. Search runs one query and leaves its cost as a counter to compare. Path makes its finder
 * once and PathFirst makes one in each iteration, both with the map built outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <limits>
#include <queue>
#include <random>

#include "Bench/Maze.h"
#include "Runtime/Algorithm/Matrix.h"
#include "Runtime/Algorithm/Path/BfsPathFinder.h"
#include "Runtime/Algorithm/Path/FloydWarshallPathFinder.h"
#include "Runtime/Algorithm/Path/GenericPathFinder.h"

using namespace Engine;
using namespace Zorvane;

namespace {

constexpr float NoWay = std::numeric_limits<float>::infinity();

/// A square with a way from corner to corner: random, with a fifth of its cells blocked, or a maze with corridors 32
/// cells wide. The benchmark's arguments are the kind (0 random, 1 maze), the side and the seed.
class GridMap {
public:
    explicit GridMap(const benchmark::State& state) : _side(static_cast<int>(state.range(1))) {
        const auto seed = static_cast<std::uint32_t>(state.range(2));
        if (state.range(0) == 1) {
            const Maze maze(_side, 32, seed);
            _blocked = maze.Blocked();
            // For side 512 there are 513 / 33 = 15 rooms along each axis, so this is 15 * 33 - 2 =
            // 493 on both axes; cell (511, 511) is blocked.
            _farCorner = Vector2Int(maze.FarCell());
        } else {
            std::mt19937 random(seed);
            _blocked.resize(static_cast<std::size_t>(_side) * _side);
            _farCorner = Vector2Int(_side - 1);
            // The generator lives outside the loop, so each try draws a new grid instead of
            // repeating the last. Dijkstra does not check its start, hence the separate test of
            // the first cell; a blocked goal keeps the cost NoWay.
            do {
                std::ranges::generate(_blocked, [&] { return random() % 5 == 0; });
            } while (_blocked.front() || Dijkstra() == NoWay);
        }
    }

    Vector2Int FarCorner() const { return _farCorner; }

    std::shared_ptr<Matrix> ToMatrix() const {
        const auto matrix = std::make_shared<Matrix>(_side, _side);
        for (int index = 0; index < std::ssize(_blocked); ++index) {
            if (_blocked[index]) {
                matrix->AddBlock({index % _side, index / _side}, 1, 0);
            }
        }
        return matrix;
    }

    /// The yardstick: the textbook search on plain arrays.
    float Dijkstra() {
        using Entry = std::pair<float, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        const int goal = _farCorner.x + _farCorner.y * _side;
        _costs.assign(_blocked.size(), NoWay);
        open.emplace(_costs[0] = 0, 0);
        // Entries come off cheapest first and each step costs 1, so the first cost that a cell
        // gets is final and the strict comparison below queues it once. If the queue runs dry, the
        // goal still holds NoWay.
        while (!open.empty() && open.top().second != goal) {
            const auto [cost, index] = open.top();
            open.pop();
            for (const Vector2Int step : Matrix::Directions) {
                const Vector2Int cell = Vector2Int(index % _side, index / _side) + step;
                const int next = cell.x + cell.y * _side;
                // Must be tested before the index is used: with side 512, cell (-1, 1) would give
                // index 511, which is cell (511, 0).
                const bool inside = cell.x >= 0 && cell.x < _side && cell.y >= 0 && cell.y < _side;
                if (inside && !_blocked[next] && cost + 1 < _costs[next]) {
                    open.emplace(_costs[next] = cost + 1, next);
                }
            }
        }
        return _costs[goal];
    }

private:
    int _side;  ///< Cells.
    Vector2Int _farCorner{0};
    std::vector<char> _blocked;
    // Kept between calls, so that later searches reuse the memory.
    std::vector<float> _costs;
};

using MakeFinder = std::shared_ptr<IPathFinder> (*)(std::shared_ptr<Matrix>);

template <class Finder>
std::shared_ptr<IPathFinder> Make(std::shared_ptr<Matrix> matrix) {
    return std::make_shared<Finder>(matrix, 0);
}

std::shared_ptr<IPathFinder> MakeAStar(std::shared_ptr<Matrix> matrix) {
    return GenericPathFinder::CreateAStar(matrix, 0);
}

template <bool Lazy>
std::shared_ptr<IPathFinder> MakeThetaStar(std::shared_ptr<Matrix> matrix) {
    return GenericPathFinder::CreateThetaStar(matrix, 0, 0.25f, 0, Lazy);
}

void Search(benchmark::State& state, IPathFinder& finder, Vector2Int corner) {
    // The span points at the parameter, which lives only until Search returns, so a finder must
    // not hold on to it.
    finder.Process({0, 0}, std::span(&corner, 1));
    state.counters["cost"] = finder.GetCost(corner);
}

void PathDijkstra(benchmark::State& state) {
    GridMap map(state);
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["cost"] = map.Dijkstra();
    }
}

/// A finder in steady use, on a matrix whose caches are filled.
void Path(benchmark::State& state, MakeFinder make) {
    const GridMap map(state);
    const auto finder = make(map.ToMatrix());
    Search(state, *finder, map.FarCorner());
    for ([[maybe_unused]] auto iteration : state) {
        finder->Process({1, 1}, {});  // Or breadth-first would answer from its last search.
        Search(state, *finder, map.FarCorner());
    }
}

/// The first search of a level, with the making and freeing of its finder and caches.
void PathFirst(benchmark::State& state, MakeFinder make) {
    const GridMap map(state);
    const auto matrix = map.ToMatrix();
    for ([[maybe_unused]] auto iteration : state) {
        // The temporary pointer lasts to the end of this statement, so letting go of the finder is
        // timed too.
        Search(state, *make(matrix), map.FarCorner());
        // The matrix is shared by the iterations. It was built square, so its height is the width
        // to put back.
        matrix->SetWidth(0);
        matrix->SetWidth(matrix->Height());
    }
}

void LargeMaps(benchmark::internal::Benchmark* benchmark) {
    // Two kinds, one side and four seeds make eight runs, in the order in which GridMap reads its
    // arguments.
    benchmark->ArgsProduct({{0, 1}, {512}, {1, 2, 3, 4}})
        ->ArgNames({"maze", "side", "seed"})
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(PathDijkstra)->Apply(LargeMaps);
BENCHMARK_CAPTURE(Path, AStar, MakeAStar)->Apply(LargeMaps);
BENCHMARK_CAPTURE(PathFirst, AStar, MakeAStar)->Apply(LargeMaps);
BENCHMARK_CAPTURE(Path, BreadthFirst, Make<BfsPathFinder>)->Apply(LargeMaps);
BENCHMARK_CAPTURE(Path, ThetaStar, MakeThetaStar<false>)->Apply(LargeMaps);
BENCHMARK_CAPTURE(Path, LazyThetaStar, MakeThetaStar<true>)->Apply(LargeMaps);
// The Floyd-Warshall method grows with the cube of the number of cells: side 24 has 576 of them,
// side 512 has 262144.
BENCHMARK_CAPTURE(PathFirst, FloydWarshall, Make<FloydWarshallPathFinder>)
    ->Args({0, 24, 1})
    ->ArgNames({"maze", "side", "seed"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
