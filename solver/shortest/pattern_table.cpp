// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern_table.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr std::uint8_t Unreached = 0xFF;

// Cell sets as bit masks, bit n for cell n in row order.
struct Grid {
    int Cols = 0;
    std::uint32_t All = 0;
    std::uint32_t NotFirstCol = 0;
    std::uint32_t NotLastCol = 0;
    std::array<std::uint32_t, 16> NextTo{};
};

// The cells next to any of the given cells.
std::uint32_t Neighbours(const Grid& grid, std::uint32_t cells)
{
    return (((cells << 1) & grid.NotFirstCol) | ((cells >> 1) & grid.NotLastCol) | (cells << grid.Cols)
            | (cells >> grid.Cols))
        & grid.All;
}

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
    for (int cell = 0; cell < cols * rows; ++cell)
        grid.NextTo[std::size_t(cell)] = Neighbours(grid, 1u << cell);
    return grid;
}

// The free cells the blank can reach from its cell. Moves of tiles outside the pattern cost nothing
// here, so the blank stands anywhere in that region at no cost.
std::uint32_t BlankRegion(const Grid& grid, int blank, std::uint32_t freeCells)
{
    std::uint32_t region = 1u << blank;
    for (;;) {
        const std::uint32_t grown = region | (Neighbours(grid, region) & freeCells);
        if (grown == region)
            return region;
        region = grown;
    }
}

// A search node in 32 bits: the cell of pattern tile i in bits 4i .. 4i+3, the blank's in the top four.
using Node = std::uint32_t;

constexpr int BlankShift = 28;

Node WithCells(Node node, int tile, int tileCell, int blankCell)
{
    const Node tileMask = Node(0xF) << (4 * tile);
    return (node & ~tileMask & ((Node(1) << BlankShift) - 1)) | (Node(tileCell) << (4 * tile))
        | (Node(blankCell) << BlankShift);
}

// The search over placements of the pattern tiles and the blank, the blank's region standing for all
// of its cells. BlankSeen marks, for every placement, the blank cells already reached with it.
struct PatternSearch {
    Grid Board;
    int Cells = 0;
    int TileCount = 0;
    PatternWeights Weight{};
    std::vector<std::uint8_t>& Moves;
    std::vector<std::uint16_t> BlankSeen;
    std::vector<Node> Layer;
    std::vector<Node> NextLayer;
};

// A node taken apart: the tiles' cells, all of them together, and the placement's rank.
struct Placement {
    PatternCells CellOf{};
    std::uint32_t Occupied = 0;
    std::uint32_t Rank = 0;
};

Placement TakeApart(const PatternSearch& search, Node node)
{
    Placement placement;
    for (int i = 0; i < search.TileCount; ++i) {
        placement.CellOf[std::size_t(i)] = std::uint8_t((node >> (4 * i)) & 0xF);
        placement.Occupied |= 1u << placement.CellOf[std::size_t(i)];
    }
    placement.Rank = PatternRank(placement.CellOf, search.TileCount, search.Cells);
    return placement;
}

// A move of a pattern tile into the blank's region, found before it is looked at.
struct PatternMove {
    std::uint32_t Rank;
    std::uint8_t Tile;
    std::uint8_t From;
    std::uint8_t To;
};

// Moves each pattern tile next to the blank's region into it, the blank taking the tile's old cell.
// The placements' entries lie all over a table of megabytes, so all of a node's moves are found and
// their entries fetched first: the memory then serves them together rather than one after another.
void Expand(PatternSearch& search, Node node, int depth)
{
    const Placement placement = TakeApart(search, node);
    const std::uint32_t freeCells = search.Board.All & ~placement.Occupied;
    const std::uint32_t region = BlankRegion(search.Board, int(node >> BlankShift), freeCells);

    PatternMove moves[MaxPatternTiles * 4];
    int moveCount = 0;
    for (int i = 0; i < search.TileCount; ++i) {
        const int from = placement.CellOf[std::size_t(i)];
        for (std::uint32_t targets = search.Board.NextTo[std::size_t(from)] & region; targets != 0;
             targets &= targets - 1) {
            const int to = std::countr_zero(targets);
            const std::uint32_t rank = PatternRankAfterMove(placement.Rank, placement.CellOf, search.TileCount,
                                                            placement.Occupied, search.Weight, i, to);
            __builtin_prefetch(&search.BlankSeen[rank]);
            moves[moveCount++] = {rank, std::uint8_t(i), std::uint8_t(from), std::uint8_t(to)};
        }
    }

    for (int m = 0; m < moveCount; ++m) {
        const PatternMove& move = moves[m];
        if ((search.BlankSeen[move.Rank] & (1u << move.From)) != 0)
            continue;
        const std::uint32_t freeAfter = (freeCells | (1u << move.From)) & ~(1u << move.To);
        search.BlankSeen[move.Rank] |= std::uint16_t(BlankRegion(search.Board, move.From, freeAfter));
        if (search.Moves[move.Rank] == Unreached)
            search.Moves[move.Rank] = std::uint8_t(depth + 1);
        search.NextLayer.push_back(WithCells(node, move.Tile, move.To, move.From));
    }
}

} // namespace

PatternWeights MakePatternWeights(int cells, int tileCount)
{
    PatternWeights weight{};
    for (int i = tileCount - 1; i >= 0; --i)
        weight[std::size_t(i)] = i == tileCount - 1 ? 1 : weight[std::size_t(i + 1)] * std::uint32_t(cells - i - 1);
    return weight;
}

std::uint32_t PatternEntries(int cells, int tileCount)
{
    std::uint32_t entries = 1;
    for (int i = 0; i < tileCount; ++i)
        entries *= std::uint32_t(cells - i);
    return entries;
}

// Every move moves one tile, which belongs to one pattern, and each table counts only its own tiles'
// moves; so the tables of patterns that share no tile add up to no more than the moves still needed.
bool BuildPatternTable(PatternTable& table, int cols, int rows, std::span<const std::uint8_t> tiles,
                       const std::atomic<bool>& cancel)
{
    const int cells = cols * rows;
    const int tileCount = int(tiles.size());
    table.Cols = cols;
    table.Rows = rows;
    table.Tiles.assign(tiles.begin(), tiles.end());
    table.Moves.assign(PatternEntries(cells, tileCount), Unreached);

    PatternSearch search{MakeGrid(cols, rows), cells, tileCount, MakePatternWeights(cells, tileCount), table.Moves,
                         {}, {}, {}};
    search.BlankSeen.assign(table.Moves.size(), 0);

    PatternCells goalCells{};
    std::uint32_t occupied = 0;
    Node goal = 0;
    for (int i = 0; i < tileCount; ++i) {
        goalCells[std::size_t(i)] = std::uint8_t(tiles[std::size_t(i)] - 1);
        occupied |= 1u << goalCells[std::size_t(i)];
        goal = WithCells(goal, i, goalCells[std::size_t(i)], cells - 1);
    }
    const std::uint32_t goalRank = PatternRank(goalCells, tileCount, cells);
    search.Moves[goalRank] = 0;
    search.BlankSeen[goalRank] = std::uint16_t(BlankRegion(search.Board, cells - 1, search.Board.All & ~occupied));
    search.Layer.push_back(goal);

    // Checking the flag every few thousand nodes keeps a cancel within a millisecond or so.
    constexpr std::uint32_t NodesBetweenChecks = 4096;
    std::uint32_t sinceCheck = 0;
    for (int depth = 0; !search.Layer.empty(); ++depth) {
        search.NextLayer.clear();
        for (const Node node : search.Layer) {
            if (++sinceCheck == NodesBetweenChecks) {
                sinceCheck = 0;
                if (cancel.load(std::memory_order_relaxed))
                    return false;
            }
            Expand(search, node, depth);
        }
        search.Layer.swap(search.NextLayer);
    }
    return true;
}
