#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

/// A perfect maze on a square of `side` cells, row by row from (0, 0), true where blocked: rooms `corridor` cells wide
/// in a row, with walls one cell thick between them, each pair of neighbouring rooms joined through the whole side that
/// they share or not at all. The cells past the last whole room are blocked. Cell (0, 0) lies in the first room, and
/// `FarCell` in the last.
class Maze {
public:
    Maze(int side, int corridor, std::uint32_t seed);

    const std::vector<char>& Blocked() const { return _blocked; }

    /// The open cell farthest from (0, 0) along both axes.
    int FarCell() const { return _rooms * (_corridor + 1) - 2; }

private:
    void Open(int fromX, int fromY, int toX, int toY);

    int _side;      ///< Cells.
    int _corridor;  ///< Cells.
    int _rooms;     ///< Along each axis.
    std::vector<char> _blocked;
};

inline Maze::Maze(int side, int corridor, std::uint32_t seed)
    : _side(side),
      _corridor(corridor),
      _rooms((side + 1) / (corridor + 1)),
      _blocked(static_cast<std::size_t>(side) * side, 1) {
    const int pitch = corridor + 1;
    for (int y = 0; y < _rooms; ++y) {
        for (int x = 0; x < _rooms; ++x) {
            Open(x * pitch, y * pitch, x * pitch + corridor, y * pitch + corridor);
        }
    }

    // A depth-first walk that knocks down the wall to each room that it enters first.
    std::mt19937 random(seed);
    std::vector<char> visited(static_cast<std::size_t>(_rooms) * _rooms, 0);
    std::vector<std::pair<int, int>> path{{0, 0}};
    visited[0] = 1;
    while (!path.empty()) {
        const auto [x, y] = path.back();
        std::pair<int, int> options[4];
        int count = 0;
        for (const auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int nextX = x + dx;
            const int nextY = y + dy;
            if (nextX >= 0 && nextX < _rooms && nextY >= 0 && nextY < _rooms && !visited[nextX + nextY * _rooms]) {
                options[count++] = {nextX, nextY};
            }
        }
        if (count == 0) {
            path.pop_back();
            continue;
        }
        const auto [nextX, nextY] = options[random() % count];
        visited[nextX + nextY * _rooms] = 1;
        path.emplace_back(nextX, nextY);
        // The wall between the two rooms, over the whole side that they share.
        const int lowX = std::min(x, nextX) * pitch;
        const int lowY = std::min(y, nextY) * pitch;
        if (nextX != x) {
            Open(lowX + corridor, lowY, lowX + corridor + 1, lowY + corridor);
        } else {
            Open(lowX, lowY + corridor, lowX + corridor, lowY + corridor + 1);
        }
    }
}

inline void Maze::Open(int fromX, int fromY, int toX, int toY) {
    for (int y = fromY; y < toY; ++y) {
        for (int x = fromX; x < toX; ++x) {
            _blocked[x + static_cast<std::size_t>(y) * _side] = 0;
        }
    }
}
