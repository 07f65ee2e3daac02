// SPDX-License-Identifier: GPL-3.0-or-later
// A second, deliberately plain optimal solver for the tests: IDA* with the sum of the tiles' distances
// from home, sharing no code with the solver under test. Slow, so only for boards of short solutions.
#pragma once

#include "solver/exact/tile_board.h"

#include <algorithm>
#include <cstdlib>

namespace manhattan {

struct State {
    TileBoard Board;
    int Blank = 0;
    int Distance = 0;
};

inline int TileDistance(const TileBoard& board, int tile, int cell)
{
    const int home = tile - 1;
    return std::abs(home % board.Cols - cell % board.Cols) + std::abs(home / board.Cols - cell / board.Cols);
}

inline bool Descend(State& s, int depth, int bound, int lastTarget, int& nextBound)
{
    if (depth + s.Distance > bound) {
        nextBound = std::min(nextBound, depth + s.Distance);
        return false;
    }
    if (s.Distance == 0) {
        nextBound = depth;
        return true;
    }
    const int cols = s.Board.Cols;
    const int targets[] = {s.Blank % cols > 0 ? s.Blank - 1 : -1, s.Blank % cols < cols - 1 ? s.Blank + 1 : -1,
        s.Blank >= cols ? s.Blank - cols : -1, s.Blank < cols * (s.Board.Rows - 1) ? s.Blank + cols : -1};
    for (const int target : targets) {
        if (target < 0 || target == lastTarget)
            continue;
        const int blank = s.Blank;
        const int tile = s.Board.Tiles[std::size_t(target)];
        const int change = TileDistance(s.Board, tile, blank) - TileDistance(s.Board, tile, target);
        std::swap(s.Board.Tiles[std::size_t(blank)], s.Board.Tiles[std::size_t(target)]);
        s.Blank = target;
        s.Distance += change;
        if (Descend(s, depth + 1, bound, blank, nextBound))
            return true;
        s.Distance -= change;
        s.Blank = blank;
        std::swap(s.Board.Tiles[std::size_t(blank)], s.Board.Tiles[std::size_t(target)]);
    }
    return false;
}

// The fewest moves that solve a solvable board.
inline int ShortestLength(const TileBoard& board)
{
    State s{board, 0, 0};
    for (int cell = 0; cell < board.Cols * board.Rows; ++cell) {
        const int tile = board.Tiles[std::size_t(cell)];
        if (tile == 0)
            s.Blank = cell;
        else
            s.Distance += TileDistance(board, tile, cell);
    }
    for (int bound = s.Distance;;) {
        int nextBound = 1 << 30;
        if (Descend(s, 0, bound, -1, nextBound))
            return nextBound;
        bound = nextBound;
    }
}

} // namespace manhattan
