// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact/pattern_table.h"

#include "solver/exact/large_pages.h"
#include "solver/exact/placement_parts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <system_error>
#include <thread>
#include <type_traits>

namespace {

constexpr std::uint8_t Unreached = 0xFF;

// The search's state is a set of cells the tiles stand on, a region of the free cells the blank
// stands in, and the order of the tiles among their cells. Which tiles may move, where to, and the
// set and region they lead to depend on the set and the region alone, never on the order: so the
// search keeps, for each set and region, one bit for every order, and moves all the orders a depth
// has reached at once. A move sideways, or one up or down past none of the pattern's tiles, keeps
// every order; one past other tiles changes each order the same way, by a table.
struct PatternSearch {
    Grid Board;
    CellSets Sets;
    TileOrders Orders;
    int Words = 0;
    std::uint8_t* Moves = nullptr;
    // Each a row of Words words for every region: the orders reached in it at any depth so far, those
    // of the depth being expanded, and those of the next.
    std::uint64_t* Seen = nullptr;
    std::uint64_t* Layer = nullptr;
    std::uint64_t* NextLayer = nullptr;
    // A row for every set of cells: the orders whose entry is written, which happens the first time
    // any region of the set reaches them, as the table keeps the fewest moves wherever the blank is.
    std::uint64_t* Written = nullptr;
};

// One bit for every order of the tiles.
using OrderBits = std::array<std::uint64_t, (MaxTileOrders + 63) / 64>;

// The number of orders in a word. std::popcount is a call into the runtime library unless the
// build targets processors with an instruction for it.
int CountOrders(std::uint64_t bits)
{
    bits -= (bits >> 1) & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return int((bits * 0x0101010101010101u) >> 56);
}

// Adds the orders to a region's row of the next depth, those not seen there before. When threads
// share the depth they may add to the same row, so every update is atomic; two threads that find the
// same orders together both add them, and only one counts them. Returns how many were new.
template <bool Shared>
std::uint32_t Reach(PatternSearch& search, std::uint32_t region, const OrderBits& orders)
{
    std::uint32_t reached = 0;
    std::uint64_t* seen = &search.Seen[std::size_t(region) * std::size_t(search.Words)];
    std::uint64_t* next = &search.NextLayer[std::size_t(region) * std::size_t(search.Words)];
    for (int w = 0; w < search.Words; ++w) {
        std::uint64_t fresh = orders[std::size_t(w)] & ~std::atomic_ref(seen[w]).load(std::memory_order_relaxed);
        if (fresh == 0)
            continue;
        if constexpr (Shared) {
            fresh &= ~std::atomic_ref(seen[w]).fetch_or(fresh, std::memory_order_relaxed);
            std::atomic_ref(next[w]).fetch_or(fresh, std::memory_order_relaxed);
        } else {
            seen[w] |= fresh;
            next[w] |= fresh;
        }
        reached += std::uint32_t(CountOrders(fresh));
    }
    return reached;
}

// The orders once the tile in slot `from` moves to slot `to`.
void MoveOrders(const PatternSearch& search, const OrderBits& orders, int from, int to, OrderBits& moved)
{
    const std::uint16_t* after =
        &search.Orders.AfterMove[std::size_t((from * search.Orders.TileCount + to) * search.Orders.Count)];
    std::fill_n(moved.begin(), search.Words, 0);
    for (int w = 0; w < search.Words; ++w)
        for (std::uint64_t bits = orders[std::size_t(w)]; bits != 0; bits &= bits - 1) {
            const int order = after[w * 64 + std::countr_zero(bits)];
            moved[std::size_t(order / 64)] |= std::uint64_t(1) << (order % 64);
        }
}

// Writes the depth into the table for the orders of the set reached here first of all its regions.
void WriteDepth(PatternSearch& search, int set, const OrderBits& orders, int depth)
{
    std::uint64_t* written = &search.Written[std::size_t(set) * std::size_t(search.Words)];
    const SlotCells cells = CellsInSlots(search.Sets.Mask[std::size_t(set)]);
    for (int w = 0; w < search.Words; ++w) {
        for (std::uint64_t bits = orders[std::size_t(w)] & ~written[w]; bits != 0; bits &= bits - 1)
            search.Moves[RankOf(search.Orders, cells, w * 64 + std::countr_zero(bits))] = std::uint8_t(depth);
        written[w] |= orders[std::size_t(w)];
    }
}

// Moves each pattern tile next to the region into it, the blank taking the tile's old cell, for every
// order the depth has reached in the region at once. Returns how many states were new.
template <bool Shared>
std::uint32_t Expand(PatternSearch& search, int set, std::uint32_t region, const OrderBits& orders)
{
    const std::uint32_t mask = search.Sets.Mask[std::size_t(set)];
    const std::uint32_t regionCells = search.Sets.RegionCells[region];
    OrderBits moved;
    std::uint32_t reached = 0;
    for (std::uint32_t movers = Neighbours(search.Board, regionCells) & mask; movers != 0; movers &= movers - 1) {
        const int from = std::countr_zero(movers);
        const int fromSlot = int(CountCells(mask & ((1u << from) - 1)));
        for (std::uint32_t targets = search.Board.NextTo[std::size_t(from)] & regionCells; targets != 0;
             targets &= targets - 1) {
            const int to = std::countr_zero(targets);
            const std::uint32_t maskAfter = mask ^ (1u << from) ^ (1u << to);
            const int setAfter = search.Sets.Number[maskAfter];
            const std::uint32_t regionAfter = search.Sets.FirstRegion[std::size_t(setAfter)]
                                              + std::uint32_t(
                                                  (search.Sets.RegionOfCell[std::size_t(setAfter)] >> (4 * from))
                                                  & 0xF);
            const int toSlot = int(CountCells(maskAfter & ((1u << to) - 1)));
            if (toSlot == fromSlot) {
                reached += Reach<Shared>(search, regionAfter, orders);
            } else {
                MoveOrders(search, orders, fromSlot, toSlot, moved);
                reached += Reach<Shared>(search, regionAfter, moved);
            }
        }
    }
    return reached;
}

// The sets are handed out in slices small enough that a thread sees a cancel within a millisecond
// or so.
constexpr int SliceSets = 32;

// Expands the slices of one depth that no other thread has taken. Each thread takes whole sets, so
// the table's entries of a set and its row of written orders are only ever touched by one. False
// once `cancel` is seen set.
bool ExpandSlices(PatternSearch& search, int depth, bool shared, std::atomic<int>& nextSlice,
    std::atomic<std::uint32_t>& reached, const std::atomic<bool>& cancel)
{
    std::uint32_t reachedHere = 0;
    OrderBits orders;
    for (;;) {
        const int first = nextSlice.fetch_add(SliceSets, std::memory_order_relaxed);
        if (first >= search.Sets.Count)
            break;
        if (cancel.load(std::memory_order_relaxed))
            return false;
        const int end = std::min(first + SliceSets, search.Sets.Count);
        for (int set = first; set < end; ++set)
            for (std::uint32_t region = search.Sets.FirstRegion[std::size_t(set)];
                 region < search.Sets.FirstRegion[std::size_t(set) + 1]; ++region) {
                std::uint64_t* layer = &search.Layer[std::size_t(region) * std::size_t(search.Words)];
                std::uint64_t any = 0;
                for (int w = 0; w < search.Words; ++w) {
                    orders[std::size_t(w)] = layer[w];
                    any |= layer[w];
                    layer[w] = 0;
                }
                if (any == 0)
                    continue;
                WriteDepth(search, set, orders, depth);
                reachedHere += shared ? Expand<true>(search, set, region, orders)
                                      : Expand<false>(search, set, region, orders);
            }
    }
    reached.fetch_add(reachedHere, std::memory_order_relaxed);
    return true;
}

// Expands every state of one depth. Returns how many states the next depth has; `stopped` is set
// when `cancel` cut the depth short, after every helper thread has finished.
std::uint32_t ExpandDepth(PatternSearch& search, int depth, int threads, const std::atomic<bool>& cancel, bool& stopped)
{
    std::atomic<int> nextSlice{0};
    std::atomic<std::uint32_t> reached{0};
    std::atomic<bool> helperStopped{false};
    {
        std::vector<std::jthread> helpers;
        for (int t = 1; t < threads; ++t) {
            try {
                helpers.emplace_back([&] {
                    if (!ExpandSlices(search, depth, true, nextSlice, reached, cancel))
                        helperStopped = true;
                });
            } catch (const std::system_error&) {
                // A thread the system refuses leaves its share to the threads already running.
                break;
            }
        }
        stopped = !ExpandSlices(search, depth, threads > 1, nextSlice, reached, cancel);
    }
    stopped = stopped || helperStopped;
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
    if (!FillInSlices(table.Moves, entries, Unreached, cancel))
        return false;

    PatternSearch search;
    search.Board = MakeGrid(cols, rows);
    search.Sets = MakeCellSets(search.Board, cells, tileCount);
    search.Orders = MakeTileOrders(tileCount, MakePatternWeights(cells, tileCount));
    search.Words = (search.Orders.Count + 63) / 64;
    const std::size_t rowsOfRegions = search.Sets.RegionCells.size() * std::size_t(search.Words);
    const std::size_t rowsOfSets = std::size_t(search.Sets.Count) * std::size_t(search.Words);
    for (std::vector<std::uint64_t>* bits : {&memory.Seen, &memory.Layer, &memory.NextLayer})
        bits->assign(rowsOfRegions, 0);
    memory.Written.assign(rowsOfSets, 0);
    search.Moves = table.Moves.data();
    search.Seen = memory.Seen.data();
    search.Layer = memory.Layer.data();
    search.NextLayer = memory.NextLayer.data();
    search.Written = memory.Written.data();

    // At the goal each tile stands at home and the blank in the last cell.
    std::uint32_t goalMask = 0;
    for (const std::uint8_t tile : tiles)
        goalMask |= 1u << (tile - 1);
    std::array<std::uint8_t, MaxPatternTiles> tileInSlot{};
    for (int i = 0; i < tileCount; ++i)
        tileInSlot[std::size_t(std::popcount(goalMask & ((1u << (tiles[std::size_t(i)] - 1)) - 1)))] = std::uint8_t(i);
    const int goalOrder = OrderNumber(tileInSlot, tileCount);
    const int goalSet = search.Sets.Number[goalMask];
    const std::uint32_t goalRegion = search.Sets.FirstRegion[std::size_t(goalSet)]
                                     + std::uint32_t(
                                         (search.Sets.RegionOfCell[std::size_t(goalSet)] >> (4 * (cells - 1))) & 0xF);
    const std::size_t goalBit = std::size_t(goalRegion) * std::size_t(search.Words) + std::size_t(goalOrder / 64);
    search.Seen[goalBit] = search.Layer[goalBit] = std::uint64_t(1) << (goalOrder % 64);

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
