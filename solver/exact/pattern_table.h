// SPDX-License-Identifier: GPL-3.0-or-later
// Pattern tables: for a few tiles of a board, the fewest moves of those tiles alone that bring them
// home from any placement, whatever the other tiles do.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

constexpr int MaxPatternTiles = 7;

struct PatternTable {
    int Cols = 0;
    int Rows = 0;
    // The pattern's tiles in the order that PatternRank reads their cells.
    std::vector<std::uint8_t> Tiles;
    // The fewest moves, one byte for every placement of the tiles, indexed by PatternRank.
    std::vector<std::uint8_t> Moves;
};

using PatternCells = std::array<std::uint8_t, MaxPatternTiles>;
using PatternWeights = std::array<std::uint32_t, MaxPatternTiles>;

// How many placements `tileCount` tiles have on `cells` cells.
std::uint32_t PatternEntries(int cells, int tileCount);

// The number of cells in a set of 16 at most, without a call into the runtime library.
inline std::uint32_t CountCells(std::uint32_t cells)
{
    cells = cells - ((cells >> 1) & 0x5555);
    cells = (cells & 0x3333) + ((cells >> 2) & 0x3333);
    cells = (cells + (cells >> 4)) & 0x0F0F;
    return (cells + (cells >> 8)) & 0x1F;
}

// The placement's index: a mixed-radix number whose i-th digit counts the cells, among those that
// tiles 0 .. i-1 leave free, before the cell of tile i. Every placement gets its own index below
// PatternEntries, and no index is left unused.
inline std::uint32_t PatternRank(const PatternCells& cellOf, int tileCount, int cells)
{
    std::uint32_t rank = 0;
    std::uint32_t taken = 0;
    for (int i = 0; i < tileCount; ++i) {
        const int cell = cellOf[std::size_t(i)];
        rank = rank * std::uint32_t(cells - i) + std::uint32_t(cell) - CountCells(taken & ((1u << cell) - 1));
        taken |= 1u << cell;
    }
    return rank;
}

// What one step of digit i adds to PatternRank.
PatternWeights MakePatternWeights(int cells, int tileCount);

// The threads a build of a table of `entries` entries is worth: one for a small table, which
// takes less time to build than threads take to start, and otherwise both cores of the machines
// the build was measured on.
int PatternBuildThreads(std::uint32_t entries);

// The search's own memory, a few megabytes at most. The tables of a board size built one after
// another in the same memory spare the system handing out fresh pages for each.
struct PatternBuildMemory {
    std::vector<std::uint64_t> Seen;
    std::vector<std::uint64_t> Layer;
    std::vector<std::uint64_t> NextLayer;
    std::vector<std::uint64_t> Written;
};

// Fills the table for these tiles of a cols x rows board by a breadth-first search out of the goal,
// each depth's sets of cells shared out among `threads` threads (PatternBuildThreads by default); the
// table comes out the same whatever their number. Returns false, the table half-filled, once
// `cancel` is seen set, and never before every thread it started has stopped.
// Precondition: 1 <= tiles.size() <= MaxPatternTiles, each tile on the board once; threads >= 1.
bool BuildPatternTable(PatternTable& table, int cols, int rows, std::span<const std::uint8_t> tiles,
    const std::atomic<bool>& cancel, int threads, PatternBuildMemory& memory);
bool BuildPatternTable(PatternTable& table, int cols, int rows, std::span<const std::uint8_t> tiles,
    const std::atomic<bool>& cancel, int threads);
bool BuildPatternTable(PatternTable& table, int cols, int rows, std::span<const std::uint8_t> tiles,
    const std::atomic<bool>& cancel);
