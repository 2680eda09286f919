#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Algorithm/Matrix.h"

/// The block mask of a wall, which a mover with the mask 0 cannot pass.
inline constexpr int Wall = 1;

/// A matrix from a picture, top row first: '#' is a wall and a digit the cost of entering that cell.
inline std::shared_ptr<Zorvane::Matrix> DrawMatrix(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    const auto matrix = std::make_shared<Zorvane::Matrix>(static_cast<int>(rows[0].size()), height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < matrix->Width(); ++x) {
            if (const char cell = rows[height - 1 - y][x]; cell == '#') {
                matrix->AddBlock({x, y}, Wall, 0);
            } else if (cell != '.') {
                matrix->AddBlock({x, y}, 0, static_cast<float>(cell - '0'));
            }
        }
    }
    return matrix;
}
