// SPDX-License-Identifier: GPL-3.0-or-later
// A placement of a pattern's tiles taken apart: the set of cells the tiles stand on, with the regions
// those cells leave to the blank, and the order of the tiles among those cells.
#pragma once

#include "solver/exact/pattern_table.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// The board's cells as bit masks, bit n for cell n in row order.
struct Grid {
    int Cols = 0;
    std::uint32_t All = 0;
    std::uint32_t NotFirstCol = 0;
    std::uint32_t NotLastCol = 0;
    std::array<std::uint32_t, 16> NextTo{};
};

Grid MakeGrid(int cols, int rows);

// The cells next to any of the given cells.
inline std::uint32_t Neighbours(const Grid& grid, std::uint32_t cells)
{
    return (((cells << 1) & grid.NotFirstCol) | ((cells >> 1) & grid.NotLastCol) | (cells << grid.Cols)
               | (cells >> grid.Cols))
           & grid.All;
}

// Every set of `tileCount` cells, numbered, and the regions of free cells each leaves: the blank moves
// through a region at no cost to the pattern, so a region is one state of the search.
struct CellSets {
    int Count = 0;
    // By mask of cells, the set's number; only masks of tileCount cells have one.
    std::vector<std::uint16_t> Number;
    // By number: the mask; the first of its regions, which follow each other in the order of their
    // lowest cells, with one more entry at the end; and for each free cell, four bits giving the region
    // it belongs to, counted from the set's first.
    std::vector<std::uint16_t> Mask;
    std::vector<std::uint32_t> FirstRegion;
    std::vector<std::uint64_t> RegionOfCell;
    // By region, its cells.
    std::vector<std::uint16_t> RegionCells;
};

CellSets MakeCellSets(const Grid& grid, int cells, int tileCount);

// Every order of the pattern's tiles among the cells they stand on, slot 0 the lowest cell, numbered
// 0 .. tileCount! - 1.
constexpr int MaxTileOrders = 7 * 6 * 5 * 4 * 3 * 2;
static_assert(MaxPatternTiles == 7, "MaxTileOrders is MaxPatternTiles!");

struct TileOrders {
    int TileCount = 0;
    int Count = 0;
    // By order and slot, the weight in PatternRank of the digit of the tile in that slot.
    std::vector<std::uint32_t> SlotWeight;
    // By order, what PatternRank takes off for the tiles read before each tile on lower cells.
    std::vector<std::uint32_t> EarlierBelow;
    // By slots `from` and `to` and order, the order once the tile in slot `from` moves to slot `to`
    // and the tiles between shift to make room: [(from * TileCount + to) * Count + order].
    std::vector<std::uint16_t> AfterMove;
};

// The number of an order, given the tile in each slot.
// Precondition: tileInSlot holds 0 .. tileCount - 1, each once, in its first tileCount places.
int OrderNumber(const std::array<std::uint8_t, MaxPatternTiles>& tileInSlot, int tileCount);

// Precondition: 1 <= tileCount <= MaxPatternTiles.
TileOrders MakeTileOrders(int tileCount, const PatternWeights& weight);

// The cells of a set, lowest first.
using SlotCells = std::array<std::uint32_t, MaxPatternTiles>;

inline SlotCells CellsInSlots(std::uint32_t cellMask)
{
    SlotCells cells{};
    for (int slot = 0; cellMask != 0; cellMask &= cellMask - 1, ++slot)
        cells[std::size_t(slot)] = std::uint32_t(std::countr_zero(cellMask));
    return cells;
}

// PatternRank of the tiles in this order on this set of cells.
inline std::uint32_t RankOf(const TileOrders& orders, const SlotCells& cells, int order)
{
    const std::uint32_t* weight = &orders.SlotWeight[std::size_t(order * orders.TileCount)];
    std::uint32_t rank = 0;
    for (int slot = 0; slot < orders.TileCount; ++slot)
        rank += weight[slot] * cells[std::size_t(slot)];
    return rank - orders.EarlierBelow[std::size_t(order)];
}
