// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact/pattern_packing.h"

#include "solver/exact/large_pages.h"

#include <bit>
#include <cstdlib>
#include <system_error>
#include <thread>

// An entry counts the moves of the pattern's tiles, up to 30 of them, too many for four bits. But
// every such move takes one tile one cell nearer home or one cell farther, so an entry is never less
// than the tiles' Manhattan distance and differs from it by an even number: the excess, halved, is
// what is kept, and it stays below 16.

namespace {

constexpr int MaxPackedExcess = 15;

// Tables smaller than this are unpacked quicker than a thread is started.
constexpr std::size_t ShareOutEntries = 1 << 16;

struct PlacementDistances {
    int TileCount = 0;
    std::uint32_t All = 0;
    int Cells = 0;
    PatternWeights Weight{};
    // For each tile of the pattern and each cell, the tile's Manhattan distance from there to home.
    std::array<std::array<std::uint8_t, 16>, MaxPatternTiles> Manhattan{};
};

PlacementDistances MakeDistances(const PatternTable& table)
{
    PlacementDistances distances;
    distances.TileCount = int(table.Tiles.size());
    const int cells = table.Cols * table.Rows;
    distances.All = (1u << cells) - 1;
    distances.Cells = cells;
    distances.Weight = MakePatternWeights(cells, distances.TileCount);
    for (int i = 0; i < distances.TileCount; ++i) {
        const int home = table.Tiles[std::size_t(i)] - 1;
        for (int cell = 0; cell < cells; ++cell)
            distances.Manhattan[std::size_t(i)][std::size_t(cell)] = std::uint8_t(
                std::abs(cell % table.Cols - home % table.Cols) + std::abs(cell / table.Cols - home / table.Cols));
    }
    return distances;
}

// Calls visit(rank, freeCells, manhattan) for every placement of the tiles from `tile` on but the last,
// those before `tile` standing on `taken`: the last tile then takes each of the free cells in
// increasing order, at ranks from `rank` on. PatternRank's first digit is its most significant and a
// digit grows with its tile's cell, so trying each tile's cells in increasing order, the first tile
// outermost, meets the ranks one after another: no placement is ranked on its own.
template <typename Visit>
void ForEachPlacement(const PlacementDistances& distances, int tile, std::uint32_t taken, int manhattan,
    std::uint32_t rank, Visit& visit)
{
    const std::uint32_t freeCells = distances.All & ~taken;
    if (tile == distances.TileCount - 1) {
        visit(rank, freeCells, manhattan);
        return;
    }
    const std::uint32_t span = distances.Weight[std::size_t(tile)];
    for (std::uint32_t cells = freeCells; cells != 0; cells &= cells - 1, rank += span) {
        const int cell = std::countr_zero(cells);
        ForEachPlacement(distances, tile + 1, taken | (1u << cell),
            manhattan + distances.Manhattan[std::size_t(tile)][std::size_t(cell)], rank, visit);
    }
}

// The same for the placements whose first tile stands on the cells from the `first`-th free one,
// counting from 0, to the one before the `end`-th.
template <typename Visit>
void ForEachPlacement(const PlacementDistances& distances, int first, int end, Visit visit)
{
    if (distances.TileCount == 1) {
        if (first == 0)
            visit(0, distances.All, 0);
        return;
    }
    std::uint32_t cells = distances.All;
    for (int n = 0; n < first; ++n)
        cells &= cells - 1;
    std::uint32_t rank = std::uint32_t(first) * distances.Weight[0];
    for (int n = first; n < end; ++n, cells &= cells - 1, rank += distances.Weight[0]) {
        const int cell = std::countr_zero(cells);
        ForEachPlacement(distances, 1, 1u << cell, distances.Manhattan[0][std::size_t(cell)], rank, visit);
    }
}

} // namespace

std::uint64_t PackedSize(std::uint64_t entries)
{
    return (entries + 1) / 2;
}

bool PackPatternMoves(const PatternTable& table, std::vector<std::uint8_t>& packed)
{
    packed.assign(PackedSize(table.Moves.size()), 0);
    const PlacementDistances distances = MakeDistances(table);
    const auto& lastManhattan = distances.Manhattan[std::size_t(distances.TileCount - 1)];
    bool fits = true;
    ForEachPlacement(distances, 0, distances.Cells, [&](std::uint32_t rank, std::uint32_t freeCells, int manhattan) {
        for (std::uint32_t cells = freeCells; cells != 0; cells &= cells - 1, ++rank) {
            const int excess = table.Moves[rank] - manhattan - lastManhattan[std::size_t(std::countr_zero(cells))];
            fits = fits && excess >= 0 && excess % 2 == 0 && excess / 2 <= MaxPackedExcess;
            packed[rank / 2] |= std::uint8_t(((excess / 2) & 0xF) << (4 * (rank % 2)));
        }
    });
    return fits;
}

// Shared out, the placements are unpacked by two threads, each taking the first tile's cells on one side.
void UnpackPatternMoves(PatternTable& table, std::span<const std::uint8_t> packed, bool shareOut)
{
    const std::size_t entries = PatternEntries(table.Cols * table.Rows, int(table.Tiles.size()));
    table.Moves = {};
    ReserveLargePages(table.Moves, entries);
    table.Moves.resize(entries);
    const PlacementDistances distances = MakeDistances(table);
    const auto& lastManhattan = distances.Manhattan[std::size_t(distances.TileCount - 1)];
    std::uint8_t* moves = table.Moves.data();
    const auto unpack = [&](std::uint32_t rank, std::uint32_t freeCells, int manhattan) {
        for (std::uint32_t cells = freeCells; cells != 0; cells &= cells - 1, ++rank) {
            const int excess = (packed[rank / 2] >> (4 * (rank % 2))) & 0xF;
            moves[rank] = std::uint8_t(manhattan + lastManhattan[std::size_t(std::countr_zero(cells))] + 2 * excess);
        }
    };
    const int half = distances.Cells / 2;
    std::jthread helper;
    if (shareOut && table.Moves.size() >= ShareOutEntries) {
        try {
            helper = std::jthread([&] { ForEachPlacement(distances, half, distances.Cells, unpack); });
        } catch (const std::system_error&) {
            // Without a second thread, this one unpacks it all.
        }
    }
    ForEachPlacement(distances, 0, helper.joinable() ? half : distances.Cells, unpack);
}
