// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <system_error>
#include <thread>
#include <type_traits>

#include <sys/mman.h>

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

// The search keeps, for every placement, three sets of blank cells: those reached with it at any
// depth so far, those first reached at the depth being expanded, and those first reached at the next.
// A depth is expanded by sweeping its placements in the order of their ranks, so the placements a
// move leads to lie close to those of the moves before it: a move of the tiles read last changes the
// rank a little, and a move of the tiles read first shifts it by the same amount as the moves before,
// so the memory is read as a few streams rather than at random.
struct PatternSearch {
    Grid Board;
    int Cells = 0;
    int TileCount = 0;
    PatternWeights Weight{};
    std::uint32_t Entries = 0;
    std::uint8_t* Moves = nullptr;
    std::uint16_t* BlankSeen = nullptr;
    std::uint16_t* Layer = nullptr;
    std::uint16_t* NextLayer = nullptr;
};

// The n-th cell of the set, counting from 0.
int NthCell(std::uint32_t cells, std::uint32_t n)
{
    for (; n > 0; --n)
        cells &= cells - 1;
    return std::countr_zero(cells);
}

// Turns ranks back into placements. The sweep meets ranks in increasing order, so all tiles but the
// last two mostly stand where they stood for the rank before, and only the last two are worked out
// afresh: two divisions a placement rather than one for every tile.
struct Unranker {
    int TileCount = 0;
    int PrefixTiles = 0;
    std::uint32_t All = 0;
    PatternWeights Weight{};
    std::uint32_t PrefixSpan = 1;
    std::uint32_t Prefix = UINT32_MAX;
    std::uint32_t PrefixTaken = 0;
    PatternCells CellOf{};
};

Unranker MakeUnranker(const PatternSearch& search)
{
    Unranker unranker;
    unranker.TileCount = search.TileCount;
    unranker.PrefixTiles = std::max(search.TileCount - 2, 0);
    unranker.All = search.Board.All;
    unranker.Weight = search.Weight;
    unranker.PrefixSpan = unranker.PrefixTiles > 0 ? search.Weight[std::size_t(unranker.PrefixTiles - 1)]
                                                   : search.Entries;
    return unranker;
}

// A placement taken apart: the tiles' cells and all of them together.
struct Placement {
    PatternCells CellOf{};
    std::uint32_t Occupied = 0;
    std::array<std::uint8_t, 16> TileAt{};
};

Placement PlacementAt(Unranker& u, std::uint32_t rank)
{
    const std::uint32_t prefix = rank / u.PrefixSpan;
    std::uint32_t rest = rank - prefix * u.PrefixSpan;
    if (prefix != u.Prefix) {
        u.Prefix = prefix;
        u.PrefixTaken = 0;
        std::uint32_t prefixRest = prefix;
        for (int i = 0; i < u.PrefixTiles; ++i) {
            const std::uint32_t weight = u.Weight[std::size_t(i)] / u.PrefixSpan;
            const std::uint32_t digit = prefixRest / weight;
            prefixRest -= digit * weight;
            u.CellOf[std::size_t(i)] = std::uint8_t(NthCell(u.All & ~u.PrefixTaken, digit));
            u.PrefixTaken |= 1u << u.CellOf[std::size_t(i)];
        }
    }
    Placement placement;
    placement.CellOf = u.CellOf;
    placement.Occupied = u.PrefixTaken;
    for (int i = u.PrefixTiles; i < u.TileCount; ++i) {
        const std::uint32_t digit = rest / u.Weight[std::size_t(i)];
        rest -= digit * u.Weight[std::size_t(i)];
        placement.CellOf[std::size_t(i)] = std::uint8_t(NthCell(u.All & ~placement.Occupied, digit));
        placement.Occupied |= 1u << placement.CellOf[std::size_t(i)];
    }
    for (int i = 0; i < u.TileCount; ++i)
        placement.TileAt[placement.CellOf[std::size_t(i)]] = std::uint8_t(i);
    return placement;
}

// PatternRankAfterMove, with the tiles passed over found by their cells rather than by trying every
// tile: at most a row's worth of cells lie between.
std::uint32_t RankAfterMove(const PatternSearch& search, std::uint32_t rank, const Placement& placement, int i,
                            int from, int to)
{
    rank += std::uint32_t(to - from) * search.Weight[std::size_t(i)];
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    std::uint32_t between = ((1u << high) - 1) & ~((2u << low) - 1) & placement.Occupied;
    const std::uint32_t sign = to > from ? 1 : std::uint32_t(-1);
    for (; between != 0; between &= between - 1) {
        const int j = placement.TileAt[std::size_t(std::countr_zero(between))];
        rank += j < i ? -sign * search.Weight[std::size_t(i)] : sign * search.Weight[std::size_t(j)];
    }
    return rank;
}

// The threads of one depth share its placements and update the same entries, so every update is
// atomic. Two threads may find the same blank cells together; both then add the same set.
std::uint16_t Load(std::uint16_t& cells) { return std::atomic_ref(cells).load(std::memory_order_relaxed); }
void Add(std::uint16_t& cells, std::uint32_t more)
{
    std::atomic_ref(cells).fetch_or(std::uint16_t(more), std::memory_order_relaxed);
}

// A move of a pattern tile into a blank region, found before it is looked at.
struct PatternMove {
    std::uint32_t Rank;
    std::uint8_t From;
    std::uint8_t To;
};

// Moves each pattern tile next to the blank cells of this depth into them, the blank taking the
// tile's old cell. Where the blank stood in more than one region, a tile next to two of them makes a
// different move into each, so the regions need not be told apart. The moves of the tiles read first
// lead far off in the table, so all the moves are found and their entries fetched first: the memory
// then serves them together rather than one after another. Returns how many moves reached anything
// new.
std::uint32_t Expand(PatternSearch& search, std::uint32_t rank, std::uint32_t blankCells, const Placement& placement)
{
    const std::uint32_t freeCells = search.Board.All & ~placement.Occupied;
    PatternMove moves[MaxPatternTiles * 4];
    int moveCount = 0;
    for (int i = 0; i < search.TileCount; ++i) {
        const int from = placement.CellOf[std::size_t(i)];
        for (std::uint32_t targets = search.Board.NextTo[std::size_t(from)] & blankCells; targets != 0;
             targets &= targets - 1) {
            const int to = std::countr_zero(targets);
            const std::uint32_t next = RankAfterMove(search, rank, placement, i, from, to);
            __builtin_prefetch(&search.BlankSeen[next]);
            moves[moveCount++] = {next, std::uint8_t(from), std::uint8_t(to)};
        }
    }
    std::uint32_t reached = 0;
    for (int m = 0; m < moveCount; ++m) {
        const PatternMove& move = moves[m];
        if ((Load(search.BlankSeen[move.Rank]) & (1u << move.From)) != 0)
            continue;
        const std::uint32_t freeAfter = (freeCells | (1u << move.From)) & ~(1u << move.To);
        const std::uint32_t region = BlankRegion(search.Board, move.From, freeAfter);
        Add(search.BlankSeen[move.Rank], region);
        Add(search.NextLayer[move.Rank], region);
        ++reached;
    }
    return reached;
}

// Sets the first `size` entries to `value` and drops any past them, a slice at a time so that a
// cancel is seen between slices: fresh pages for a large table can take a tenth of a second.
template <typename Entry>
bool FillInSlices(std::vector<Entry>& entries, std::size_t size, std::type_identity_t<Entry> value,
                  const std::atomic<bool>& cancel)
{
    constexpr std::size_t Slice = 1 << 18;
    entries.resize(std::min(entries.size(), size));
    if (entries.capacity() < size) {
        entries = {};
        ReserveLargePages(entries, size);
    }
    for (std::size_t at = 0; at < size; at += Slice) {
        if (cancel.load(std::memory_order_relaxed))
            return false;
        const std::size_t end = std::min(size, at + Slice);
        std::fill(entries.begin() + std::ptrdiff_t(at), entries.begin() + std::ptrdiff_t(std::min(end, entries.size())),
                  value);
        entries.resize(std::max(end, entries.size()), value);
    }
    return true;
}

// The placements are handed out in slices small enough that a thread sees a cancel within a
// millisecond or so.
constexpr std::uint32_t SliceRanks = 1 << 12;

// The first rank from `rank` on, before `end`, with blank cells in the layer; `end` when none. Most
// of a depth's layer is empty, so four entries are tried at once.
std::uint32_t NextInLayer(const std::uint16_t* layer, std::uint32_t rank, std::uint32_t end)
{
    for (; rank + 4 <= end; rank += 4) {
        std::uint64_t four = 0;
        std::memcpy(&four, &layer[rank], sizeof four);
        if (four != 0)
            break;
    }
    while (rank < end && layer[rank] == 0)
        ++rank;
    return rank;
}

// Expands the slices of one depth that no other thread has taken. False once `cancel` is seen set.
bool ExpandSlices(PatternSearch& search, int depth, std::atomic<std::uint32_t>& nextSlice,
                  std::atomic<std::uint32_t>& reached,
                  const std::atomic<bool>& cancel)
{
    Unranker unranker = MakeUnranker(search);
    std::uint32_t reachedHere = 0;
    for (;;) {
        const std::uint32_t first = nextSlice.fetch_add(SliceRanks, std::memory_order_relaxed);
        if (first >= search.Entries)
            break;
        if (cancel.load(std::memory_order_relaxed))
            return false;
        const std::uint32_t end = std::min(first + SliceRanks, search.Entries);
        for (std::uint32_t rank = NextInLayer(search.Layer, first, end); rank < end;
             rank = NextInLayer(search.Layer, rank + 1, end)) {
            const std::uint32_t regions = search.Layer[rank];
            search.Layer[rank] = 0;
            // The entry is written here, where the sweep passes it in order, rather than where a move
            // first reaches it, anywhere in the table.
            if (search.Moves[rank] == Unreached)
                search.Moves[rank] = std::uint8_t(depth);
            reachedHere += Expand(search, rank, regions, PlacementAt(unranker, rank));
        }
    }
    reached.fetch_add(reachedHere, std::memory_order_relaxed);
    return true;
}

// Expands every placement of one depth. Returns how many moves reached something new, which is how
// large the next depth is; `stopped` is set when `cancel` cut the depth short, after every helper
// thread has finished.
std::uint32_t ExpandDepth(PatternSearch& search, int depth, int threads, const std::atomic<bool>& cancel, bool& stopped)
{
    std::atomic<std::uint32_t> nextSlice{0};
    std::atomic<std::uint32_t> reached{0};
    std::atomic<bool> helperStopped{false};
    {
        std::vector<std::jthread> helpers;
        for (int t = 1; t < threads; ++t) {
            try {
                helpers.emplace_back([&] {
                    if (!ExpandSlices(search, depth, nextSlice, reached, cancel))
                        helperStopped = true;
                });
            } catch (const std::system_error&) {
                // A thread the system refuses leaves its share to the threads already running.
                break;
            }
        }
        stopped = !ExpandSlices(search, depth, nextSlice, reached, cancel);
    }
    stopped = stopped || helperStopped;
    return reached;
}

void AdviseLargePages(const void* data, std::size_t bytes)
{
    constexpr std::uintptr_t LargePage = std::uintptr_t(2) << 20;
    const std::uintptr_t begin = (std::uintptr_t(data) + LargePage - 1) & ~(LargePage - 1);
    const std::uintptr_t end = (std::uintptr_t(data) + bytes) & ~(LargePage - 1);
    // Only advice: where the system has no large pages to give, the room keeps its small ones.
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

} // namespace

void ReserveLargePages(std::vector<std::uint8_t>& entries, std::size_t size)
{
    entries.reserve(size);
    AdviseLargePages(entries.data(), entries.capacity() * sizeof(std::uint8_t));
}

void ReserveLargePages(std::vector<std::uint16_t>& entries, std::size_t size)
{
    entries.reserve(size);
    AdviseLargePages(entries.data(), entries.capacity() * sizeof(std::uint16_t));
}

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

int PatternBuildThreads(std::uint32_t entries)
{
    constexpr std::uint32_t SmallTable = 1 << 16;
    const int cores = int(std::thread::hardware_concurrency());
    return entries < SmallTable ? 1 : std::clamp(cores, 1, 2);
}

// Every move moves one tile, which belongs to one pattern, and each table counts only its own tiles'
// moves; so the tables of patterns that share no tile add up to no more than the moves still needed.
bool BuildPatternTable(PatternTable& table, int cols, int rows, std::span<const std::uint8_t> tiles,
                       const std::atomic<bool>& cancel, int threads, PatternBuildMemory& memory)
{
    const int cells = cols * rows;
    const int tileCount = int(tiles.size());
    const std::size_t entries = PatternEntries(cells, tileCount);
    table.Cols = cols;
    table.Rows = rows;
    table.Tiles.assign(tiles.begin(), tiles.end());
    if (!FillInSlices(table.Moves, entries, Unreached, cancel) || !FillInSlices(memory.BlankSeen, entries, 0, cancel)
        || !FillInSlices(memory.Layer, entries, 0, cancel) || !FillInSlices(memory.NextLayer, entries, 0, cancel))
        return false;

    PatternSearch search;
    search.Board = MakeGrid(cols, rows);
    search.Cells = cells;
    search.TileCount = tileCount;
    search.Weight = MakePatternWeights(cells, tileCount);
    search.Entries = std::uint32_t(entries);
    search.Moves = table.Moves.data();
    search.BlankSeen = memory.BlankSeen.data();
    search.Layer = memory.Layer.data();
    search.NextLayer = memory.NextLayer.data();

    PatternCells goalCells{};
    std::uint32_t occupied = 0;
    for (int i = 0; i < tileCount; ++i) {
        goalCells[std::size_t(i)] = std::uint8_t(tiles[std::size_t(i)] - 1);
        occupied |= 1u << goalCells[std::size_t(i)];
    }
    const std::uint32_t goalRank = PatternRank(goalCells, tileCount, cells);
    const std::uint32_t goalRegion = BlankRegion(search.Board, cells - 1, search.Board.All & ~occupied);
    search.BlankSeen[goalRank] = std::uint16_t(goalRegion);
    search.Layer[goalRank] = std::uint16_t(goalRegion);

    // A small depth takes less time than starting a thread and waiting for it at the end, which on a
    // busy machine, where the thread may wait for a processor, can take longer than the depth itself.
    constexpr std::uint32_t SharedDepth = 1 << 16;
    std::uint32_t depthSize = 1;
    for (int depth = 0;; ++depth) {
        bool stopped = false;
        depthSize = ExpandDepth(search, depth, depthSize < SharedDepth ? 1 : threads, cancel, stopped);
        if (stopped)
            return false;
        if (depthSize == 0)
            return true;
        std::swap(search.Layer, search.NextLayer);
    }
}

bool BuildPatternTable(PatternTable& table, int cols, int rows, std::span<const std::uint8_t> tiles,
                       const std::atomic<bool>& cancel, int threads)
{
    PatternBuildMemory memory;
    return BuildPatternTable(table, cols, rows, tiles, cancel, threads, memory);
}

bool BuildPatternTable(PatternTable& table, int cols, int rows, std::span<const std::uint8_t> tiles,
                       const std::atomic<bool>& cancel)
{
    const std::uint32_t entries = PatternEntries(cols * rows, int(tiles.size()));
    return BuildPatternTable(table, cols, rows, tiles, cancel, PatternBuildThreads(entries));
}
