// Pattern tables: for a few tiles of a board, the fewest moves of those tiles alone that bring them
// home from any placement, whatever the other tiles do.
#pragma once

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

// How many placements `tileCount` tiles have on `cells` cells.
std::uint32_t PatternEntries(int cells, int tileCount);

// The placement's index: a mixed-radix number whose i-th digit counts the cells, among those that
// tiles 0 .. i-1 leave free, before the cell of tile i. Every placement gets its own index below
// PatternEntries, and no index is left unused.
inline std::uint32_t PatternRank(const std::uint8_t* cellOfTile, int tileCount, int cells)
{
    std::uint32_t rank = 0;
    for (int i = 0; i < tileCount; ++i) {
        int digit = cellOfTile[i];
        for (int j = 0; j < i; ++j)
            digit -= cellOfTile[j] < cellOfTile[i];
        rank = rank * std::uint32_t(cells - i) + std::uint32_t(digit);
    }
    return rank;
}

// Fills the table for these tiles of a cols x rows board by a breadth-first search out of the goal.
// Returns false, the table half-filled, once `cancel` is seen set.
// Precondition: 1 <= tiles.size() <= MaxPatternTiles, each tile on the board once.
bool BuildPatternTable(PatternTable& table, int cols, int rows, std::span<const std::uint8_t> tiles,
                       const std::atomic<bool>& cancel);
