// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/plan/stage_search.h"

#include "solver/exact/large_pages.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The blank's steps; the order of Step in a node.
constexpr std::array<Step, 4> BlankStepOf{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// A stage's search that runs this deep, or keeps this many positions along the way, has lost its way.
constexpr int MaxDepth = 2000;
constexpr std::size_t MaxTrail = std::size_t(1) << 22;
constexpr std::uint32_t NoParent = UINT32_MAX;
// The step that reached the stage's start; step ^ 1 undoes a step, and undoes no step then.
constexpr std::uint8_t NoStep = 0xFE;
constexpr std::uint8_t NoCell = 0xFF;

// How the beam ranks positions of the same depth. The distances of the tiles to bring home and their
// conflicts in their home lines (two moves each) say how far the stage is from done; the blank's
// distance from the nearest of them still away says how soon the next can move. Other weights
// measured made no plan shorter by more than chance, nor did a beam four times as wide on one line.
constexpr std::uint32_t DistanceWeight = 4;
constexpr std::uint32_t ConflictWeight = 8;
constexpr std::uint32_t BlankWeight = 1;

// Where a stage's time goes. A 10 x 10 plan took about 500 ms at the median (370 to 750 over four
// runs), 290 ms of the planning thread's processor time, on a busy two-core machine: more than half of
// it making the beam's children, much of that waiting on the seen table, and a quarter ranking them.
// Run by run alternately, it now takes about 315 ms (270 to 420), 185 to 240 of processor time, 1.3 to
// 2.2 times faster, 1.55 at the median, the plans as long, with: the tile in the blank's target cell
// found eight cells to a word rather than one by one; the blank's nearest tile still away found a ring
// of cells at a time from its parent's distance, not by a scan of every tile; the beam's cut found
// from a count of the children at each score rather than a partial sort of them all; the children
// left where they were made, only their ranks moved; and the seen table's slots looked up a few nodes
// behind the nodes being expanded, so that no more fetches wait at once than the memory serves. A seen
// table half the size made no difference measured. A helper thread that spins a while between rounds
// before it sleeps made plans slower on a busy machine, the spinning taking the processor from the
// thread it waits for.

// One random key for every stage tile, and the blank, in every cell: a position's hash is the
// exclusive or of its keys, changed by two keys per tile that moves.
struct HashKeys {
    std::array<std::array<std::uint64_t, MaxPlanCells>, MaxStageTiles + 1> Of{};
};

const HashKeys& Keys()
{
    static const HashKeys keys = [] {
        HashKeys made;
        std::uint64_t state = 0x9E3779B97F4A7C15u;
        for (auto& tile : made.Of)
            for (std::uint64_t& key : tile) {
                state += 0x9E3779B97F4A7C15u;
                std::uint64_t z = state;
                z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
                z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
                key = z ^ (z >> 31);
            }
        return made;
    }();
    return keys;
}

using CellSet = std::array<std::uint64_t, 2>;

// The tiles the stage brings home, and the lines whose conflicts it counts.
struct StageLine {
    bool IsRow = false;
    int Index = 0;
    std::vector<std::uint8_t> Tiles;
};

struct StageTiles {
    int Cols = 0;
    int Left = 0;
    int Top = 0;
    int Count = 0;
    // Each cell's column and row, looked up: the searches divide by the width far too often.
    std::array<std::uint8_t, MaxPlanCells> ColOf{};
    std::array<std::uint8_t, MaxPlanCells> RowOf{};
    std::array<std::uint8_t, MaxStageTiles> Home{};
    std::array<int, MaxStageTiles> RowLine{};
    std::array<int, MaxStageTiles> ColumnLine{};
    std::vector<StageLine> Lines;
    // The cells at each distance from each cell, RingCount distances a cell: the blank's nearest tile
    // still away is found a ring at a time from the last one's distance, not by a scan of every tile.
    int RingCount = 0;
    std::vector<CellSet> Rings;
};

int Distance(const StageTiles& tiles, int a, int b)
{
    return std::abs(tiles.ColOf[std::size_t(a)] - tiles.ColOf[std::size_t(b)])
           + std::abs(tiles.RowOf[std::size_t(a)] - tiles.RowOf[std::size_t(b)]);
}

void AddCell(CellSet& cells, int cell)
{
    cells[std::size_t(cell) / 64] |= std::uint64_t(1) << (cell % 64);
}

void RemoveCell(CellSet& cells, int cell)
{
    cells[std::size_t(cell) / 64] &= ~(std::uint64_t(1) << (cell % 64));
}

bool Meet(const CellSet& a, const CellSet& b)
{
    return ((a[0] & b[0]) | (a[1] & b[1])) != 0;
}

void MakeRings(const PlanBoard& board, StageTiles& tiles)
{
    const int cells = board.Cols * board.Rows;
    tiles.RingCount = board.Cols + board.Rows - 1;
    tiles.Rings.assign(std::size_t(cells * tiles.RingCount), CellSet{});
    for (int from = 0; from < cells; ++from)
        for (int to = 0; to < cells; ++to)
            AddCell(tiles.Rings[std::size_t(from * tiles.RingCount + Distance(tiles, from, to))], to);
}

StageTiles TilesOf(const PlanBoard& board, const Stage& stage)
{
    StageTiles tiles;
    tiles.Cols = board.Cols;
    for (int cell = 0; cell < board.Cols * board.Rows; ++cell) {
        tiles.ColOf[std::size_t(cell)] = std::uint8_t(cell % board.Cols);
        tiles.RowOf[std::size_t(cell)] = std::uint8_t(cell / board.Cols);
    }
    tiles.Left = stage.Left;
    tiles.Top = stage.Top;
    int goalsLeft = stage.TileLimit;
    const auto isLineTile = [&](int row, int col) {
        return row < stage.Top + stage.Rows || col < stage.Left + stage.Columns;
    };
    for (int row = stage.Top; row < stage.Top + stage.Rows; ++row)
        tiles.Lines.push_back({true, row, {}});
    for (int col = stage.Left; col < stage.Left + stage.Columns; ++col)
        tiles.Lines.push_back({false, col, {}});
    const auto add = [&](int row, int col) {
        const int i = tiles.Count++;
        tiles.Home[std::size_t(i)] = std::uint8_t(row * board.Cols + col);
        tiles.RowLine[std::size_t(i)] = -1;
        tiles.ColumnLine[std::size_t(i)] = -1;
        for (std::size_t line = 0; line < tiles.Lines.size(); ++line) {
            StageLine& l = tiles.Lines[line];
            if (l.Index == (l.IsRow ? row : col)) {
                l.Tiles.push_back(std::uint8_t(i));
                (l.IsRow ? tiles.RowLine : tiles.ColumnLine)[std::size_t(i)] = int(line);
            }
        }
    };
    const int blankHome = board.Cols * board.Rows - 1;
    for (int row = stage.Top; row < board.Rows; ++row)
        for (int col = stage.Left; col < board.Cols; ++col)
            if (row * board.Cols + col != blankHome && isLineTile(row, col) && goalsLeft-- > 0)
                add(row, col);
    MakeRings(board, tiles);
    return tiles;
}

// How many of a line's tiles standing in it must step out for the rest to reach home without passing
// each other: those outside the longest run already in home order. `homeByPlace` holds, place by
// place along the line, the home place of the line's tile there, or -1.
int LongestRunMissing(const std::array<int, 10>& homeByPlace)
{
    std::array<int, 10> longest{};
    int best = 0;
    int count = 0;
    for (int i = 0; i < 10; ++i) {
        if (homeByPlace[std::size_t(i)] < 0)
            continue;
        ++count;
        longest[std::size_t(i)] = 1;
        for (int j = 0; j < i; ++j)
            if (homeByPlace[std::size_t(j)] >= 0 && homeByPlace[std::size_t(j)] < homeByPlace[std::size_t(i)])
                longest[std::size_t(i)] = std::max(longest[std::size_t(i)], longest[std::size_t(j)] + 1);
        best = std::max(best, longest[std::size_t(i)]);
    }
    return count - best;
}

int LineConflicts(const StageTiles& tiles, const StageLine& line, const StageRoom::Node& node)
{
    std::array<int, 10> homeByPlace;
    homeByPlace.fill(-1);
    for (const std::uint8_t i : line.Tiles) {
        const int cell = node.CellOf[i];
        const int home = tiles.Home[i];
        if (line.IsRow && tiles.RowOf[std::size_t(cell)] == line.Index)
            homeByPlace[std::size_t(tiles.ColOf[std::size_t(cell)])] = tiles.ColOf[std::size_t(home)];
        else if (!line.IsRow && tiles.ColOf[std::size_t(cell)] == line.Index)
            homeByPlace[std::size_t(tiles.RowOf[std::size_t(cell)])] = tiles.RowOf[std::size_t(home)];
    }
    return LongestRunMissing(homeByPlace);
}

// The blank's distance from the nearest tile still away from home, or 0 when none is; none is nearer
// than `atLeast`. A step of the blank takes it one nearer to or farther from every tile but the one it
// moves: when that is no stage tile, a child's nearest tile is at least its parent's distance less one.
int NearestAway(const StageTiles& tiles, const StageRoom::Node& node, int atLeast)
{
    const CellSet* const rings = &tiles.Rings[std::size_t(node.Blank) * std::size_t(tiles.RingCount)];
    for (int distance = std::max(1, atLeast); distance < tiles.RingCount; ++distance)
        if (Meet(rings[distance], node.Away))
            return distance;
    return 0;
}

// The nearest tile's distance less the one step that puts the blank beside it counts.
std::uint32_t Score(const StageTiles& tiles, const StageRoom::Node& node)
{
    std::uint32_t conflicts = 0;
    for (std::size_t line = 0; line < tiles.Lines.size(); ++line)
        conflicts += node.Conflicts[line];
    return DistanceWeight * node.Distance + ConflictWeight * conflicts
           + BlankWeight * std::uint32_t(std::max(node.Nearest - 1, 0));
}

// Moves tile i from `from` to `to` in the child, with its distance and its lines' conflicts.
void MoveStageTile(const StageTiles& tiles, StageRoom::Node& child, int i, int from, int to)
{
    const HashKeys& keys = Keys();
    const int home = tiles.Home[std::size_t(i)];
    child.CellOf[std::size_t(i)] = std::uint8_t(to);
    RemoveCell(child.Away, from);
    if (to != home)
        AddCell(child.Away, to);
    child.Hash ^= keys.Of[std::size_t(i)][std::size_t(from)] ^ keys.Of[std::size_t(i)][std::size_t(to)];
    child.Distance = std::uint16_t(child.Distance + Distance(tiles, to, home) - Distance(tiles, from, home));
    const int rowLine = tiles.RowLine[std::size_t(i)];
    if (rowLine >= 0
        && (tiles.RowOf[std::size_t(from)] == tiles.RowOf[std::size_t(home)]
            || tiles.RowOf[std::size_t(to)] == tiles.RowOf[std::size_t(home)]))
        child.Conflicts[std::size_t(rowLine)] = std::uint8_t(
            LineConflicts(tiles, tiles.Lines[std::size_t(rowLine)], child));
    const int columnLine = tiles.ColumnLine[std::size_t(i)];
    if (columnLine >= 0
        && (tiles.ColOf[std::size_t(from)] == tiles.ColOf[std::size_t(home)]
            || tiles.ColOf[std::size_t(to)] == tiles.ColOf[std::size_t(home)]))
        child.Conflicts[std::size_t(columnLine)] = std::uint8_t(
            LineConflicts(tiles, tiles.Lines[std::size_t(columnLine)], child));
}

StageRoom::Node StartNode(const PlanBoard& board, const StageTiles& tiles)
{
    StageRoom::Node node;
    // No cell: the search for the tile in a cell then needs no count of the tiles.
    node.CellOf.fill(NoCell);
    const HashKeys& keys = Keys();
    for (int cell = 0; cell < board.Cols * board.Rows; ++cell) {
        const int tile = board.Tiles[std::size_t(cell)];
        if (tile == 0) {
            node.Blank = std::uint8_t(cell);
            node.Hash ^= keys.Of[MaxStageTiles][std::size_t(cell)];
            continue;
        }
        for (int i = 0; i < tiles.Count; ++i)
            if (tiles.Home[std::size_t(i)] == tile - 1) {
                node.CellOf[std::size_t(i)] = std::uint8_t(cell);
                node.Hash ^= keys.Of[std::size_t(i)][std::size_t(cell)];
                node.Distance = std::uint16_t(node.Distance + Distance(tiles, cell, tile - 1));
                if (cell != tile - 1)
                    AddCell(node.Away, cell);
            }
    }
    for (std::size_t line = 0; line < tiles.Lines.size(); ++line)
        node.Conflicts[line] = std::uint8_t(LineConflicts(tiles, tiles.Lines[line], node));
    node.Nearest = std::uint8_t(NearestAway(tiles, node, 1));
    node.Trail = 0;
    node.Step = NoStep;
    return node;
}

// The positions seen in this stage, by a 32-bit print of their hash in a slot that other bits of it
// choose: the search never comes back to one. Open addressing; once half full it takes no more, and the
// search merely may meet a position again.
void ClearSeen(StageRoom& room, int beamWidth)
{
    const std::size_t wanted = std::bit_ceil(std::size_t(beamWidth) * 1024);
    const std::size_t capacity = std::clamp(wanted, std::size_t(1) << 14, std::size_t(1) << 22);
    // A table once made larger is kept, its front used: a stage of narrower beams then costs no fresh
    // table.
    if (room.SeenCapacity < capacity) {
        room.Seen.reset(static_cast<std::uint32_t*>(std::calloc(capacity, sizeof(std::uint32_t))));
        if (!room.Seen)
            throw std::bad_alloc();
        room.SeenCapacity = capacity;
        // Looked up at random: large pages save a fault on nearly every first touch.
        AdviseLargePages(room.Seen.get(), capacity * sizeof(std::uint32_t));
        room.SeenSlots.clear();
    }
    room.SeenMask = capacity - 1;
    for (const std::uint32_t slot : room.SeenSlots)
        room.Seen[slot] = 0;
    room.SeenSlots.clear();
}

std::size_t SeenSlot(const StageRoom& room, std::uint64_t hash)
{
    return std::size_t(hash >> 40) & room.SeenMask;
}

bool Seen(const StageRoom& room, std::uint64_t hash)
{
    const std::uint32_t print = std::uint32_t(hash) | 1;
    const std::size_t mask = room.SeenMask;
    for (std::size_t slot = SeenSlot(room, hash);; slot = (slot + 1) & mask) {
        if (room.Seen[slot] == print)
            return true;
        if (room.Seen[slot] == 0)
            return false;
    }
}

// True when the position was not seen before.
bool MarkSeen(StageRoom& room, std::uint64_t hash)
{
    const std::uint32_t print = std::uint32_t(hash) | 1;
    const std::size_t mask = room.SeenMask;
    for (std::size_t slot = SeenSlot(room, hash);; slot = (slot + 1) & mask) {
        if (room.Seen[slot] == print)
            return false;
        if (room.Seen[slot] == 0) {
            if (room.SeenSlots.size() < (mask + 1) / 2) {
                room.Seen[slot] = print;
                room.SeenSlots.push_back(std::uint32_t(slot));
            }
            return true;
        }
    }
}

// The steps from the stage's start to the child, which is not in the trail.
void TraceBack(const StageRoom& room, const StageRoom::Node& child, std::vector<Step>& steps)
{
    steps.push_back(BlankStepOf[child.Step]);
    for (std::uint32_t at = child.Trail; room.Trail[at] != NoParent; at = room.Trail[at] >> 2)
        steps.push_back(BlankStepOf[room.Trail[at] & 3]);
    std::reverse(steps.begin(), steps.end());
}

// The stage's tile in the cell, or -1. Eight cells are compared at once, in a word, since most steps
// of the blank move a tile that the stage does not bring home, and every tile must be looked at to know.
int TileIn(const StageRoom::Node& node, int cell)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t Ones = 0x0101010101010101u;
        constexpr std::uint64_t Highs = 0x8080808080808080u;
        std::array<std::uint64_t, (MaxStageTiles + 7) / 8> words;
        words.fill(~std::uint64_t(0));
        std::memcpy(words.data(), node.CellOf.data(), MaxStageTiles);
        for (std::size_t w = 0; w < words.size(); ++w) {
            // The lowest byte that is zero after the exclusive or is the first that holds the cell.
            const std::uint64_t x = words[w] ^ (Ones * std::uint64_t(cell));
            const std::uint64_t zero = (x - Ones) & ~x & Highs;
            if (zero != 0)
                return int(w * 8) + std::countr_zero(zero) / 8;
        }
        return -1;
    } else {
        const auto at = std::find(node.CellOf.begin(), node.CellOf.end(), std::uint8_t(cell));
        return at == node.CellOf.end() ? -1 : int(at - node.CellOf.begin());
    }
}

// The cell the blank reaches by the step without leaving the stage's part, or -1.
int TargetInPart(const PlanBoard& board, const StageTiles& tiles, int blank, int step)
{
    const int col = tiles.ColOf[std::size_t(blank)] + BlankStepOf[std::size_t(step)].Dx;
    const int row = tiles.RowOf[std::size_t(blank)] + BlankStepOf[std::size_t(step)].Dy;
    return col < tiles.Left || col >= board.Cols || row < tiles.Top || row >= board.Rows ? -1 : row * board.Cols + col;
}

// Scores are small numbers: the children counted at each score show the worst score the beam keeps
// at a glance, and only the children of that score are ranked among themselves. A score past the last
// bucket shares it.
constexpr std::size_t ScoreBuckets = 4096;

std::size_t BucketOf(std::uint32_t score)
{
    return std::min(std::size_t(score), ScoreBuckets - 1);
}

// Leaves in room.Ranks the beam's width of the children, the best ranked; ties go by hash, so that
// runs repeat.
void RankBest(StageRoom& room, int beamWidth)
{
    std::vector<StageRoom::Rank>& ranks = room.Ranks;
    const std::size_t width = std::size_t(beamWidth);
    if (ranks.size() <= width)
        return;
    std::vector<std::uint32_t>& counts = room.ScoreCounts;
    counts.assign(ScoreBuckets, 0);
    for (const StageRoom::Rank& rank : ranks)
        ++counts[BucketOf(rank.Score)];
    std::size_t better = 0;
    std::size_t cut = 0;
    while (better + counts[cut] < width)
        better += counts[cut++];
    // Those better than the cut, in the order made, then those at it, ranked by hash.
    std::size_t kept = 0;
    std::size_t tied = ranks.size();
    for (std::size_t r = 0; r < ranks.size(); ++r) {
        const std::size_t bucket = BucketOf(ranks[r].Score);
        if (bucket < cut)
            ranks[kept++] = ranks[r];
        else if (bucket == cut)
            room.TiedRanks[--tied] = ranks[r];
    }
    const auto first = room.TiedRanks.begin() + std::ptrdiff_t(tied);
    const auto last = room.TiedRanks.begin() + std::ptrdiff_t(ranks.size());
    std::nth_element(first, first + std::ptrdiff_t(width - kept), last,
        [](const StageRoom::Rank& a, const StageRoom::Rank& b) {
            return a.Score != b.Score ? a.Score < b.Score : a.Hash < b.Hash;
        });
    std::copy(first, first + std::ptrdiff_t(width - kept), ranks.begin() + std::ptrdiff_t(kept));
    ranks.resize(width);
}

// Keeps the beam's width of the children, the best ranked, and marks them seen. Only a position kept
// is marked: one left out may still be reached later, by a path that keeps it, when the beam has used
// up the better ones.
void KeepBest(StageRoom& room, int beamWidth, const std::atomic<bool>& cancel)
{
    RankBest(room, beamWidth);
    const std::vector<StageRoom::Rank>& ranks = room.Ranks;
    room.Beam.clear();
    // The seen table is far larger than the caches: its slots are fetched this many ranks ahead.
    constexpr std::size_t Ahead = 16;
    for (std::size_t r = 0; r < std::min(Ahead, ranks.size()); ++r)
        __builtin_prefetch(&room.Seen[SeenSlot(room, ranks[r].Hash)]);
    for (std::size_t r = 0; r < ranks.size(); ++r) {
        if (r + Ahead < ranks.size()) {
            __builtin_prefetch(&room.Seen[SeenSlot(room, ranks[r + Ahead].Hash)]);
            __builtin_prefetch(&room.Children[ranks[r + Ahead].Index]);
        }
        // A first touch of a page of the seen table may wait on the system; the caller ends the search.
        if (r % 1024 == 1023 && cancel.load(std::memory_order_relaxed))
            return;
        const StageRoom::Rank& rank = ranks[r];
        // Two paths of the same length may reach one position.
        if (!MarkSeen(room, rank.Hash))
            continue;
        StageRoom::Node& child = room.Beam.emplace_back(room.Children[rank.Index]);
        room.Trail.push_back(child.Trail << 2 | child.Step);
        child.Trail = std::uint32_t(room.Trail.size() - 1);
    }
}

// A level's beam is expanded a piece of this many positions at a time, each piece's children into a
// stretch of their own, so that two threads can share the level and the children still come out in the
// order of the beam, as one thread alone makes them: the plans do not depend on who made them.
constexpr std::size_t PieceNodes = 128;
constexpr std::size_t MaxChildren = 4;
constexpr std::uint32_t MaxPieceGoals = 8;
// More ways home than this give the caller no better choice, only more to weigh.
constexpr std::size_t MaxGoals = 64;

// The children of a piece made so far, and those of them looked up in the seen table.
struct PieceWork {
    StageRoom::Node* Children = nullptr;
    StageRoom::Rank* Ranks = nullptr;
    StageRoom::Node* Goals = nullptr;
    std::size_t FirstChild = 0;
    std::size_t Made = 0;
    std::size_t Checked = 0;
    std::size_t Kept = 0;
    std::uint32_t GoalCount = 0;
};

// The children of a node, each with its slot of the seen table fetched.
void MakeChildren(StageRoom& room, const PlanBoard& board, const StageTiles& tiles, const StageRoom::Node& node,
    PieceWork& work)
{
    const HashKeys& keys = Keys();
    for (int step = 0; step < 4; ++step) {
        const int target = TargetInPart(board, tiles, node.Blank, step);
        if (target < 0 || step == (node.Step ^ 1))
            continue;
        StageRoom::Node& child = work.Children[work.Made++] = node;
        child.Step = std::uint8_t(step);
        child.Blank = std::uint8_t(target);
        child.Hash ^= keys.Of[MaxStageTiles][node.Blank] ^ keys.Of[MaxStageTiles][std::size_t(target)];
        if (const int i = TileIn(node, target); i >= 0) {
            MoveStageTile(tiles, child, i, target, node.Blank);
            // The tile may have left home, beside the blank: its nearest is sought from the first ring.
            child.Nearest = 1;
        }
        __builtin_prefetch(&room.Seen[SeenSlot(room, child.Hash)]);
    }
}

// Ranks the children made up to `upTo` that the stage has not seen; those that bring the stage home
// are set apart, the first few of them. The children stay where they were made, the ranks pointing
// to them.
void CheckChildren(const StageRoom& room, const StageTiles& tiles, std::size_t upTo, PieceWork& work)
{
    for (; work.Checked < upTo; ++work.Checked) {
        StageRoom::Node& child = work.Children[work.Checked];
        if (Seen(room, child.Hash))
            continue;
        if (child.Distance == 0) {
            if (work.GoalCount < MaxPieceGoals)
                work.Goals[work.GoalCount++] = child;
            continue;
        }
        child.Nearest = std::uint8_t(NearestAway(tiles, child, child.Nearest - 1));
        child.Score = Score(tiles, child);
        work.Ranks[work.Kept++] = {child.Score, std::uint32_t(work.FirstChild + work.Checked), child.Hash};
    }
}

// A few nodes' children are looked up in the seen table while the next few nodes' are made: their
// slots, fetched as they were made, have arrived by then, and no more are fetched at once than the
// memory serves side by side.
constexpr std::size_t FetchNodes = 8;

// Every position one step of the blank away from a position in the piece of the beam, that the stage
// has not seen, ranked; those that bring the stage home are set apart, the first few of them.
void ExpandPiece(StageRoom& room, const PlanBoard& board, const StageTiles& tiles, std::size_t piece)
{
    const std::size_t first = piece * PieceNodes;
    const std::size_t last = std::min(first + PieceNodes, room.Beam.size());
    PieceWork work;
    work.FirstChild = first * MaxChildren;
    work.Children = room.Children.data() + work.FirstChild;
    work.Ranks = room.PieceRanks.data() + work.FirstChild;
    work.Goals = room.PieceGoals.data() + piece * MaxPieceGoals;
    std::size_t fetched = 0;
    for (std::size_t n = first; n < last; ++n) {
        MakeChildren(room, board, tiles, room.Beam[n], work);
        if ((n - first) % FetchNodes == FetchNodes - 1) {
            CheckChildren(room, tiles, fetched, work);
            fetched = work.Made;
        }
    }
    CheckChildren(room, tiles, work.Made, work);
    room.PieceChildren[piece] = std::uint32_t(work.Kept);
    room.PieceGoalCount[piece] = work.GoalCount;
}

// What the threads sharing a level need to know of it.
struct Level {
    StageRoom& Room;
    const PlanBoard& Board;
    const StageTiles& Tiles;
    const std::atomic<bool>& Cancel;
    std::size_t Pieces = 0;
};

// Takes the level's pieces one by one until none is left, or the search is cancelled.
void ExpandPieces(void* context)
{
    Level& level = *static_cast<Level*>(context);
    for (;;) {
        const std::size_t piece = level.Room.NextPiece.fetch_add(1, std::memory_order_relaxed);
        if (piece >= level.Pieces || level.Cancel.load(std::memory_order_relaxed))
            return;
        ExpandPiece(level.Room, level.Board, level.Tiles, piece);
    }
}

// The ranks of the whole beam's children, in order, the stretches of the pieces closed up, and the
// ways home among them added to the stage's. The children stay in their pieces' stretches, where the
// ranks point: only the ranks, a quarter of their size, are moved.
void GatherChildren(StageRoom& room, std::size_t pieces)
{
    room.Ranks.clear();
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        const StageRoom::Rank* const stretch = room.PieceRanks.data() + piece * PieceNodes * MaxChildren;
        const StageRoom::Node* const goals = room.PieceGoals.data() + piece * MaxPieceGoals;
        for (std::uint32_t goal = 0; goal < room.PieceGoalCount[piece] && room.Goals.size() < MaxGoals; ++goal)
            room.Goals.push_back(goals[goal]);
        room.Ranks.insert(room.Ranks.end(), stretch, stretch + room.PieceChildren[piece]);
    }
}

} // namespace

ShortestStatus PlaceStage(StageRoom& room, const PlanBoard& board, const Stage& stage, std::vector<Step>& blankSteps,
    const std::atomic<bool>& cancel)
{
    blankSteps.clear();
    const StageTiles tiles = TilesOf(board, stage);
    const StageRoom::Node start = StartNode(board, tiles);
    if (start.Distance == 0)
        return ShortestStatus::Found;

    room.Beam.assign(1, start);
    room.Beam.reserve(std::size_t(stage.BeamWidth));
    const std::size_t mostPieces = (std::size_t(stage.BeamWidth) + PieceNodes - 1) / PieceNodes;
    if (room.Children.size() < mostPieces * PieceNodes * MaxChildren)
        room.Children.resize(mostPieces * PieceNodes * MaxChildren);
    room.PieceChildren.resize(std::max(room.PieceChildren.size(), mostPieces));
    room.PieceGoalCount.resize(std::max(room.PieceGoalCount.size(), mostPieces));
    if (room.PieceGoals.size() < mostPieces * MaxPieceGoals)
        room.PieceGoals.resize(mostPieces * MaxPieceGoals);
    room.Goals.clear();
    room.Goals.reserve(MaxGoals);
    room.Ranks.reserve(mostPieces * PieceNodes * MaxChildren);
    if (room.PieceRanks.size() < mostPieces * PieceNodes * MaxChildren)
        room.PieceRanks.resize(mostPieces * PieceNodes * MaxChildren);
    room.TiedRanks.resize(std::max(room.TiedRanks.size(), mostPieces * PieceNodes * MaxChildren));
    room.ScoreCounts.reserve(ScoreBuckets);
    room.Trail.clear();
    room.Trail.push_back(NoParent);
    ClearSeen(room, stage.BeamWidth);
    MarkSeen(room, start.Hash);

    Level level{room, board, tiles, cancel};
    int lastDepth = MaxDepth;
    for (int depth = 0; depth < lastDepth && room.Trail.size() < MaxTrail; ++depth) {
        level.Pieces = (room.Beam.size() + PieceNodes - 1) / PieceNodes;
        room.NextPiece.store(0, std::memory_order_relaxed);
        if (level.Pieces > 1)
            ShareRound(room.Helper, ExpandPieces, &level);
        else
            ExpandPieces(&level);
        if (cancel.load(std::memory_order_relaxed))
            return ShortestStatus::Cancelled;
        GatherChildren(room, level.Pieces);
        if (!room.Goals.empty() && lastDepth == MaxDepth)
            lastDepth = std::min(MaxDepth, depth + 1 + stage.GoalLevels);
        if (room.Ranks.empty() || room.Goals.size() >= MaxGoals || depth + 1 >= lastDepth)
            break;
        KeepBest(room, stage.BeamWidth, cancel);
    }
    if (room.Goals.empty())
        return ShortestStatus::Unsolvable;
    TraceBack(room, room.Goals.front(), blankSteps);
    return ShortestStatus::Found;
}

void GoalSteps(const StageRoom& room, std::size_t goal, std::vector<Step>& blankSteps)
{
    blankSteps.clear();
    TraceBack(room, room.Goals[goal], blankSteps);
}
