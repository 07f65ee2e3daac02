// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/move_bound.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// The line's tiles outside the longest run of them already in home order: each must step out of the
// line for the others to pass. `homes` lists the home places of the line's tiles that stand in it.
int LineConflicts(const std::array<int, 10>& homes, int count)
{
    std::array<int, 10> longest{};
    int best = 0;
    for (int i = 0; i < count; ++i) {
        longest[std::size_t(i)] = 1;
        for (int j = 0; j < i; ++j)
            if (homes[std::size_t(j)] < homes[std::size_t(i)])
                longest[std::size_t(i)] = std::max(longest[std::size_t(i)], longest[std::size_t(j)] + 1);
        best = std::max(best, longest[std::size_t(i)]);
    }
    return count - best;
}

int TileDistances(int cols, int rows, std::span<const std::uint8_t> tiles)
{
    int distance = 0;
    for (int cell = 0; cell < cols * rows; ++cell) {
        const int tile = tiles[std::size_t(cell)];
        if (tile != 0)
            distance += std::abs((tile - 1) % cols - cell % cols) + std::abs((tile - 1) / cols - cell / cols);
    }
    return distance;
}

} // namespace

int MovesLowerBound(int cols, int rows, std::span<const std::uint8_t> tiles)
{
    int bound = TileDistances(cols, rows, tiles);
    for (int row = 0; row < rows; ++row) {
        std::array<int, 10> homes{};
        int count = 0;
        for (int col = 0; col < cols; ++col) {
            const int tile = tiles[std::size_t(row * cols + col)];
            if (tile != 0 && (tile - 1) / cols == row)
                homes[std::size_t(count++)] = (tile - 1) % cols;
        }
        bound += 2 * LineConflicts(homes, count);
    }
    for (int col = 0; col < cols; ++col) {
        std::array<int, 10> homes{};
        int count = 0;
        for (int row = 0; row < rows; ++row) {
            const int tile = tiles[std::size_t(row * cols + col)];
            if (tile != 0 && (tile - 1) % cols == col)
                homes[std::size_t(count++)] = (tile - 1) / cols;
        }
        bound += 2 * LineConflicts(homes, count);
    }
    return bound;
}

// Each move slides one tile one cell, which changes the sum of the tiles' distances from home by
// exactly one, and at the goal that sum is 0: so every way of solving a board, the shortest among
// them, takes an even number of moves when the sum is even and an odd number when it is odd.
bool BestIsPossible(int cols, int rows, std::span<const std::uint8_t> tiles, int best)
{
    return best >= MovesLowerBound(cols, rows, tiles) && best % 2 == TileDistances(cols, rows, tiles) % 2;
}
