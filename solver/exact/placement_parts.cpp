// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact/placement_parts.h"

#include <algorithm>
#include <bit>
#include <numeric>

Grid MakeGrid(int cols, int rows)
{
    Grid grid;
    grid.Cols = cols;
    for (int cell = 0; cell < cols * rows; ++cell) {
        grid.All |= 1u << cell;
        if (cell % cols != 0)
            grid.NotFirstCol |= 1u << cell;
        if (cell % cols != cols - 1)
            grid.NotLastCol |= 1u << cell;
    }
    // NextTo is filled in a second pass, once All and both column masks are complete, since
    // Neighbours is handed the whole grid.
    for (int cell = 0; cell < cols * rows; ++cell)
        grid.NextTo[std::size_t(cell)] = Neighbours(grid, 1u << cell);
    return grid;
}

CellSets MakeCellSets(const Grid& grid, int cells, int tileCount)
{
    CellSets sets;
    // Number has an entry for every mask of the board, but only masks of exactly tileCount cells
    // get a number, in increasing mask order; the rest stay 0.
    sets.Number.assign(std::size_t(1) << cells, 0);
    for (std::uint32_t mask = 0; mask < (1u << cells); ++mask) {
        if (std::popcount(mask) != tileCount)
            continue;
        sets.Number[mask] = std::uint16_t(sets.Count++);
        sets.Mask.push_back(std::uint16_t(mask));
        // The extra entry pushed after the loop lets FirstRegion[set + 1] end the regions of every
        // set, the last one included.
        sets.FirstRegion.push_back(std::uint32_t(sets.RegionCells.size()));
        std::uint64_t regionOfCell = 0;
        std::uint32_t left = grid.All & ~mask;
        for (std::uint64_t region = 0; left != 0; ++region) {
            // A flood fill from the lowest free cell adds free neighbours until a pass adds
            // nothing, so each region is one connected part of the free cells.
            std::uint32_t cellsOfRegion = left & -left;
            for (;;) {
                const std::uint32_t grown = cellsOfRegion | (Neighbours(grid, cellsOfRegion) & left);
                if (grown == cellsOfRegion)
                    break;
                cellsOfRegion = grown;
            }
            for (std::uint32_t c = cellsOfRegion; c != 0; c &= c - 1)
                regionOfCell |= region << (4 * std::countr_zero(c));
            sets.RegionCells.push_back(std::uint16_t(cellsOfRegion));
            left &= ~cellsOfRegion;
        }
        sets.RegionOfCell.push_back(regionOfCell);
    }
    sets.FirstRegion.push_back(std::uint32_t(sets.RegionCells.size()));
    return sets;
}

// The orders are numbered in lexicographic order.
int OrderNumber(const std::array<std::uint8_t, MaxPatternTiles>& tileInSlot, int n)
{
    int number = 0;
    for (int slot = 0; slot < n; ++slot) {
        int smallerAfter = 0;
        for (int later = slot + 1; later < n; ++later)
            smallerAfter += tileInSlot[std::size_t(later)] < tileInSlot[std::size_t(slot)];
        // For {1, 0, 2}: slot 0 has one smaller tile after it, giving 1, then 1*2+0 = 2, then
        // 2*1+0 = 2, the third of 012, 021, 102.
        number = number * (n - slot) + smallerAfter;
    }
    return number;
}

TileOrders MakeTileOrders(int tileCount, const PatternWeights& weight)
{
    TileOrders orders;
    const int n = tileCount;
    orders.TileCount = n;
    orders.Count = 1;
    for (int i = 2; i <= n; ++i)
        orders.Count *= i;
    // Count is n!, at most 5040 for 7 tiles, so an order number fits AfterMove's 16-bit entries.
    orders.SlotWeight.resize(std::size_t(orders.Count * n));
    orders.EarlierBelow.resize(std::size_t(orders.Count));
    orders.AfterMove.resize(std::size_t(n * n * orders.Count));

    std::array<std::uint8_t, MaxPatternTiles> tileInSlot{};
    // Numbered whole, though only the first n take part: an iota over n alone trips GCC 12's
    // overflow check at -O3.
    std::iota(tileInSlot.begin(), tileInSlot.end(), std::uint8_t(0));
    // Lexicographic order meets the orders by increasing number.
    for (int order = 0; order < orders.Count;
         ++order, std::next_permutation(tileInSlot.begin(), tileInSlot.begin() + n)) {
        std::array<int, MaxPatternTiles> slotOf{};
        for (int slot = 0; slot < n; ++slot) {
            slotOf[tileInSlot[std::size_t(slot)]] = slot;
            orders.SlotWeight[std::size_t(order * n + slot)] = weight[tileInSlot[std::size_t(slot)]];
        }
        // Adds weight[i] once for each earlier tile j in a lower slot; slots number a set's cells
        // in increasing order, so this is what PatternRank's subtraction of taken cells removes.
        std::uint32_t earlierBelow = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < i; ++j)
                earlierBelow += slotOf[std::size_t(j)] < slotOf[std::size_t(i)] ? weight[std::size_t(i)] : 0;
        orders.EarlierBelow[std::size_t(order)] = earlierBelow;
        for (int from = 0; from < n; ++from)
            for (int to = 0; to < n; ++to) {
                // The tile in slot `from` is lifted out and put in at slot `to`, the tiles between
                // shifting one slot: {0,1,2} from 0 to 2 becomes {1,2,0}.
                std::array<std::uint8_t, MaxPatternTiles> moved = tileInSlot;
                const std::uint8_t tile = moved[std::size_t(from)];
                if (from < to)
                    std::copy(moved.begin() + from + 1, moved.begin() + to + 1, moved.begin() + from);
                else
                    std::copy_backward(moved.begin() + to, moved.begin() + from, moved.begin() + from + 1);
                moved[std::size_t(to)] = tile;
                // The Count entries of one from/to pair lie together, the row MoveOrders reads by
                // order.
                orders.AfterMove[std::size_t((from * n + to) * orders.Count + order)] = std::uint16_t(
                    OrderNumber(moved, n));
            }
    }
    return orders;
}
