// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact/shortest_search.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>

namespace {

// No board of 16 cells needs this many moves; a bound past it means something is wrong.
constexpr int MaxSolutionMoves = 255;

// The blank's steps; step ^ 1 undoes step.
constexpr std::array<Step, 4> BlankStepOf{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr int NoStep = -2;

constexpr int MaxPatterns = 3;
// Two pattern sets, or one set and its lookup of the mirrored board.
constexpr int MaxPictures = 2;

// One pattern set's view of the board, as it is or mirrored in its main diagonal: what never changes
// while a search runs. The mirror of a square board is a board of the same size and the same distance
// from the goal; its tiles are renamed after the cells their homes go to, so that its goal stays the
// goal.
//
// A pattern's rank is a mixed-radix number (PatternRank): the digit of its i-th tile counts the
// cells before the tile's own that tiles 0 .. i-1 leave free. A tile that moves changes its own
// digit, and the digit of every later tile of its pattern whose cell it passes, by one: a move
// sideways passes no cell, a move up or down the cells between in reading order. So a move costs
// a lookup for each tile of its pattern it passes, found in the pattern's cells as a bit mask, and
// never a ranking afresh.
struct Picture {
    std::array<const std::uint8_t*, MaxPatterns> Lookups{};
    // By the board's tile: its pattern, and what one cell of its move adds to that pattern's rank.
    std::array<std::uint8_t, MaxShortestCells> PatternOf{};
    std::array<std::uint32_t, MaxShortestCells> Weight{};
    // By the tile that moves and a tile of its pattern whose cell it passes: what that adds to the
    // pattern's rank, moving towards higher cells.
    std::array<std::array<std::uint32_t, MaxShortestCells>, MaxShortestCells> Passing{};
    // By the board's cell, its cell in the picture.
    std::array<std::uint8_t, MaxShortestCells> CellAs{};
    // By the blank's cell and step, for the tile that slides into the blank: the picture's cells it
    // leaves and enters, and those it passes.
    std::array<std::array<std::uint16_t, 4>, MaxShortestCells> MoveCells{};
    std::array<std::array<std::uint16_t, 4>, MaxShortestCells> PassedCells{};
    // By the tile and the blank's step: what the tile's move adds to its pattern's rank before the
    // tiles it passes are counted, and whether it moves towards higher cells.
    std::array<std::array<std::uint32_t, 4>, MaxShortestCells> Shift{};
    std::array<bool, 4> Rising{};
};

// What one picture says of a position; no member has a default, as in Position.
struct PictureState {
    std::array<std::uint32_t, MaxPatterns> Rank;
    // By pattern, the picture's cells its tiles stand on.
    std::array<std::uint16_t, MaxPatterns> Occupied;
    std::array<std::uint8_t, MaxPatterns> Moves;
    std::uint8_t Total;
    // By the picture's cell, the board's tile in it; kept true for the cells in Occupied.
    std::array<std::uint8_t, MaxShortestCells> TileAt;
};

// A position as the search holds it: small enough, 112 bytes, to be copied into each child entered, which
// spares putting everything back on the way up. With that and the tables of each picture's moves made
// once per search, a position of a 4 x 4 pass costs about 440 instructions, where putting back and
// ranking each move afresh took 800: the review benchmark's passes run in half the time. No member
// has a default, so that a child's copy is the only write to it.
struct Position {
    std::array<std::uint8_t, MaxShortestCells> Tiles;
    // The tiles again, four bits a cell from the lowest bits up: the position's key in ProvenBounds.
    std::uint64_t Key;
    int Blank;
    std::array<PictureState, MaxPictures> Pictures;
};

struct StepList {
    int Count = 0;
    std::array<std::uint8_t, 4> Step{};
    std::array<std::uint8_t, 4> Target{};
};

struct Search {
    int Cols = 0;
    int Rows = 0;
    int Cells = 0;
    // By the blank's cell, the steps it can take and the cells they reach; and whether the moves left
    // are odd, as odd as its distance from home.
    std::array<StepList, MaxShortestCells> Steps{};
    std::array<std::uint8_t, MaxShortestCells> OddMoves{};

    int PictureCount = 0;
    std::array<Picture, MaxPictures> Pictures{};
    Position Start{};

    int Bound = 0;
    int NextBound = 0;
    int Length = 0;
    std::array<std::uint8_t, MaxSolutionMoves> Path{};

    // What earlier passes proved, and this one notes; none for the deepening search.
    ProvenBounds* Proven = nullptr;

    const std::atomic<bool>* Cancel = nullptr;
    std::uint64_t PositionsLeft = UINT64_MAX;
    unsigned SinceCheck = 0;
    bool Stopped = false;
    // The depth of the position that saw the cancel: those above it were left open.
    int StoppedDepth = 0;
};

// A tile's move as one picture of the board sees it: the new rank of its pattern, and the table's
// entry for that rank, fetched early so that the memory serves all of a node's moves at once.
struct PictureMove {
    std::uint8_t Pattern;
    std::uint32_t Rank;
    const std::uint8_t* Entry;
};

// The tile that slides into the blank at `blank` when the blank takes the step.
[[gnu::always_inline]] inline PictureMove FindMove(const Picture& picture, const PictureState& state, int tile,
    int blank, int step)
{
    const int pattern = picture.PatternOf[std::size_t(tile)];
    std::uint32_t rank = state.Rank[std::size_t(pattern)] + picture.Shift[std::size_t(tile)][std::size_t(step)];
    const std::array<std::uint32_t, MaxShortestCells>& passing = picture.Passing[std::size_t(tile)];
    std::uint32_t passed = 0;
    for (std::uint32_t between =
             picture.PassedCells[std::size_t(blank)][std::size_t(step)] & state.Occupied[std::size_t(pattern)];
         between != 0; between &= between - 1)
        passed += passing[state.TileAt[std::size_t(__builtin_ctz(between))]];
    rank += picture.Rising[std::size_t(step)] ? passed : 0 - passed;
    const std::uint8_t* entry = picture.Lookups[std::size_t(pattern)] + rank;
    __builtin_prefetch(entry);
    return {std::uint8_t(pattern), rank, entry};
}

[[gnu::always_inline]] inline int TotalAfter(const PictureState& state, const PictureMove& move)
{
    return state.Total - state.Moves[move.Pattern] + *move.Entry;
}

[[gnu::always_inline]] inline void Apply(const Picture& picture, PictureState& state, const PictureMove& move, int tile,
    int blank, int step)
{
    const int moves = *move.Entry;
    state.Total = std::uint8_t(state.Total - state.Moves[move.Pattern] + moves);
    state.Moves[move.Pattern] = std::uint8_t(moves);
    state.Rank[move.Pattern] = move.Rank;
    state.Occupied[move.Pattern] ^= picture.MoveCells[std::size_t(blank)][std::size_t(step)];
    state.TileAt[picture.CellAs[std::size_t(blank)]] = std::uint8_t(tile);
}

// Every picture's estimate is admissible, so the largest is too. The search spends its time in the
// loops over the pictures, so their count is a constant there and the loops unroll.
template <int PictureCount>
[[gnu::always_inline]] inline int EstimatedMoves(const Position& at)
{
    int estimate = 0;
    for (int p = 0; p < PictureCount; ++p)
        estimate = std::max(estimate, int(at.Pictures[std::size_t(p)].Total));
    return estimate;
}

// A step of the blank, seen in every picture.
template <int PictureCount>
struct Child {
    int Step;
    int Target;
    int Estimate;
    std::array<PictureMove, PictureCount> Moves;
};

// The node's children: every step of the blank but the one that undoes the step before, which only
// leads back. Ordered puts those with the smallest estimates first, the fixed order kept among equals.
template <int PictureCount, bool Ordered>
[[gnu::always_inline]] inline int FindChildren(const Search& s, const Position& at, int lastStep,
    std::array<Child<PictureCount>, 4>& children)
{
    const StepList& steps = s.Steps[std::size_t(at.Blank)];
    int childCount = 0;
    for (int i = 0; i < steps.Count; ++i) {
        const int step = steps.Step[std::size_t(i)];
        if (step == (lastStep ^ 1))
            continue;
        const int target = steps.Target[std::size_t(i)];
        const int tile = at.Tiles[std::size_t(target)];
        Child<PictureCount>& child = children[std::size_t(childCount++)];
        child.Step = step;
        child.Target = target;
        for (int p = 0; p < PictureCount; ++p)
            child.Moves[std::size_t(p)] = FindMove(s.Pictures[std::size_t(p)], at.Pictures[std::size_t(p)], tile,
                at.Blank, step);
    }
    for (int i = 0; i < childCount; ++i) {
        Child<PictureCount>& child = children[std::size_t(i)];
        child.Estimate = 0;
        for (int p = 0; p < PictureCount; ++p)
            child.Estimate = std::max(child.Estimate,
                TotalAfter(at.Pictures[std::size_t(p)], child.Moves[std::size_t(p)]));
    }
    if constexpr (Ordered) {
        for (int i = 1; i < childCount; ++i)
            for (int j = i; j > 0 && children[std::size_t(j)].Estimate < children[std::size_t(j - 1)].Estimate; --j)
                std::swap(children[std::size_t(j)], children[std::size_t(j - 1)]);
    }
    return childCount;
}

// The child's position: the parent's with the child's move made.
template <int PictureCount>
[[gnu::always_inline]] inline void MakeChild(const Search& s, const Position& at, const Child<PictureCount>& child,
    Position& next)
{
    next = at;
    const std::uint64_t tile = at.Tiles[std::size_t(child.Target)];
    next.Tiles[std::size_t(at.Blank)] = std::uint8_t(tile);
    next.Tiles[std::size_t(child.Target)] = 0;
    next.Blank = child.Target;
    next.Key += (tile << (4 * at.Blank)) - (tile << (4 * child.Target));
    for (int p = 0; p < PictureCount; ++p)
        Apply(s.Pictures[std::size_t(p)], next.Pictures[std::size_t(p)], child.Moves[std::size_t(p)], int(tile),
            at.Blank, child.Step);
}

// False when a bound proven before shows that no solution within the bound passes through the
// position at this depth; otherwise notes that the pass entered it here.
bool WorthEntering(Search& s, const Position& at, int depth)
{
    ProvenBounds& proven = *s.Proven;
    const std::uint64_t mixed = MixedKey(at.Key);
    std::uint64_t& entry = PlaceOf(proven, mixed);
    if (depth + ProvenMoves(proven, entry, mixed) > s.Bound)
        return false;
    int moves = s.Bound - depth + 1;
    moves += (moves ^ s.OddMoves[std::size_t(at.Blank)]) & 1;
    // A bound past what an entry holds is kept as the most it holds, which stays true.
    entry = ProvenEntry(proven, mixed, std::min(moves, 255));
    return true;
}

// One bounded depth-first pass below a node whose estimate keeps within the bound. True once the goal
// is reached, the steps then in Path[0 .. Length). A child whose estimate breaks the bound is never
// entered. Ordered takes the children with the smallest estimates first, for a single pass that
// expects to reach the goal at its bound: it finds the way sooner. The deepening search keeps the
// fixed order, so that a board's solution stays the one it has always been.
template <int PictureCount, bool Ordered = false>
bool Descend(Search& s, const Position& at, int depth, int lastStep)
{
    // Each table is 0 only with its tiles all home, and the patterns hold every tile.
    const int estimate = EstimatedMoves<PictureCount>(at);
    if (estimate == 0) {
        s.Length = depth;
        return true;
    }
    constexpr unsigned NodesBetweenChecks = 4096;
    if (++s.SinceCheck == NodesBetweenChecks) {
        s.SinceCheck = 0;
        s.Stopped = s.Cancel->load(std::memory_order_relaxed) || s.PositionsLeft < NodesBetweenChecks;
        if (s.Stopped) {
            s.StoppedDepth = depth;
            return false;
        }
        s.PositionsLeft -= NodesBetweenChecks;
    }
    // A position with no move to spare has a subtree searched sooner than its entry is fetched: every
    // move below must bring the estimate one closer. Those with moves to spare, about one in five, are
    // remembered; the memory is fetched while the children are worked out.
    const bool remember = s.Proven != nullptr && s.Bound - depth > estimate;
    if (remember)
        __builtin_prefetch(&PlaceOf(*s.Proven, MixedKey(at.Key)));

    std::array<Child<PictureCount>, 4> children;
    const int childCount = FindChildren<PictureCount, Ordered>(s, at, lastStep, children);
    if (remember && !WorthEntering(s, at, depth))
        return false;
    Position next;
    for (int i = 0; i < childCount; ++i) {
        const Child<PictureCount>& child = children[std::size_t(i)];
        if (depth + 1 + child.Estimate > s.Bound) {
            s.NextBound = std::min(s.NextBound, depth + 1 + child.Estimate);
            continue;
        }
        MakeChild<PictureCount>(s, at, child, next);
        s.Path[std::size_t(depth)] = std::uint8_t(child.Step);
        if (Descend<PictureCount, Ordered>(s, next, depth + 1, child.Step))
            return true;
        if (s.Stopped)
            return false;
    }
    return false;
}

// Sets up the picture of the board that the set's tables see, the board mirrored or not, and what it
// says of the board.
void StartPicture(Picture& picture, PictureState& state, const PatternSet& set, const TileBoard& board, bool mirror)
{
    const int cells = board.Cols * board.Rows;
    const auto cellAs = [&](int cell) { return mirror ? MirroredCell(cell, board.Cols, board.Rows) : cell; };

    picture = Picture{};
    state = PictureState{};
    const int patternCount = int(set.Patterns.size());
    // By the picture's own tile, its pattern and its place among the pattern's tiles.
    std::array<std::uint8_t, MaxShortestCells> patternOfOwn{};
    std::array<std::uint8_t, MaxShortestCells> indexOfOwn{};
    std::array<PatternWeights, MaxPatterns> weights{};
    for (int pattern = 0; pattern < patternCount; ++pattern) {
        const PatternTable& table = set.Patterns[std::size_t(pattern)];
        picture.Lookups[std::size_t(pattern)] = table.Moves.data();
        weights[std::size_t(pattern)] = MakePatternWeights(cells, int(table.Tiles.size()));
        for (std::size_t i = 0; i < table.Tiles.size(); ++i) {
            patternOfOwn[table.Tiles[i]] = std::uint8_t(pattern);
            indexOfOwn[table.Tiles[i]] = std::uint8_t(i);
        }
    }
    // Tile n's home is cell n - 1, so a tile is called in the picture after where its home goes.
    std::array<std::uint8_t, MaxShortestCells> indexOf{};
    for (int cell = 0; cell < cells; ++cell) {
        picture.CellAs[std::size_t(cell)] = std::uint8_t(cellAs(cell));
        if (cell < cells - 1) {
            const int ownTile = cellAs(cell) + 1;
            const int pattern = patternOfOwn[std::size_t(ownTile)];
            picture.PatternOf[std::size_t(cell + 1)] = std::uint8_t(pattern);
            indexOf[std::size_t(cell + 1)] = indexOfOwn[std::size_t(ownTile)];
            picture.Weight[std::size_t(cell + 1)] = weights[std::size_t(pattern)][indexOf[std::size_t(cell + 1)]];
        }
    }
    // A tile passing a later tile of its pattern lets that tile count one more free cell before its
    // own; passing an earlier one, it counts one less itself.
    for (int mover = 1; mover < cells; ++mover)
        for (int passed = 1; passed < cells; ++passed) {
            const int pattern = picture.PatternOf[std::size_t(mover)];
            if (passed == mover || picture.PatternOf[std::size_t(passed)] != pattern)
                continue;
            picture.Passing[std::size_t(mover)][std::size_t(passed)] = indexOf[std::size_t(passed)]
                                                                               < indexOf[std::size_t(mover)]
                                                                           ? 0 - picture.Weight[std::size_t(mover)]
                                                                           : picture.Weight[std::size_t(passed)];
        }

    // The tile beside the blank slides the other way from the blank's step.
    for (int step = 0; step < 4; ++step) {
        const int towards = BlankStepOf[std::size_t(step)].Dx + BlankStepOf[std::size_t(step)].Dy * board.Cols;
        const int pictureTowards = mirror ? BlankStepOf[std::size_t(step)].Dy
                                                + BlankStepOf[std::size_t(step)].Dx * board.Rows
                                          : towards;
        picture.Rising[std::size_t(step)] = pictureTowards < 0;
        for (int tile = 1; tile < cells; ++tile)
            picture.Shift[std::size_t(tile)][std::size_t(step)] = std::uint32_t(-pictureTowards)
                                                                  * picture.Weight[std::size_t(tile)];
        for (int blank = 0; blank < cells; ++blank) {
            const int col = blank % board.Cols + BlankStepOf[std::size_t(step)].Dx;
            const int row = blank / board.Cols + BlankStepOf[std::size_t(step)].Dy;
            if (col < 0 || col >= board.Cols || row < 0 || row >= board.Rows)
                continue;
            const int from = cellAs(row * board.Cols + col);
            const int to = cellAs(blank);
            picture.MoveCells[std::size_t(blank)][std::size_t(step)] = std::uint16_t((1u << from) | (1u << to));
            const int low = std::min(from, to);
            const int high = std::max(from, to);
            picture.PassedCells[std::size_t(blank)][std::size_t(step)] = std::uint16_t((1u << high) - (2u << low));
        }
    }

    std::array<PatternCells, MaxPatterns> cellOf{};
    for (int cell = 0; cell < cells; ++cell) {
        const int tile = board.Tiles[std::size_t(cell)];
        state.TileAt[std::size_t(cellAs(cell))] = std::uint8_t(tile);
        if (tile == 0)
            continue;
        const int pattern = picture.PatternOf[std::size_t(tile)];
        cellOf[std::size_t(pattern)][indexOf[std::size_t(tile)]] = std::uint8_t(cellAs(cell));
        state.Occupied[std::size_t(pattern)] |= std::uint16_t(1u << cellAs(cell));
    }
    for (int pattern = 0; pattern < patternCount; ++pattern) {
        const int tileCount = int(set.Patterns[std::size_t(pattern)].Tiles.size());
        const std::uint32_t rank = PatternRank(cellOf[std::size_t(pattern)], tileCount, cells);
        state.Rank[std::size_t(pattern)] = rank;
        state.Moves[std::size_t(pattern)] = picture.Lookups[std::size_t(pattern)][rank];
        state.Total = std::uint8_t(state.Total + state.Moves[std::size_t(pattern)]);
    }
}

// Every set looks at the board itself; on a square board, whose mirror has its own size, a set whose
// split is not symmetric about the main diagonal sees something new in the mirror too. The tables
// give a square board one set and any other at most two, so every picture has its place.
void StartSearch(Search& s, const ShortestTables& tables, const TileBoard& board)
{
    s.Cols = board.Cols;
    s.Rows = board.Rows;
    s.Cells = board.Cols * board.Rows;
    Position& start = s.Start;
    start.Tiles = board.Tiles;
    start.Key = PositionKey(board);
    for (int cell = 0; cell < s.Cells; ++cell) {
        if (board.Tiles[std::size_t(cell)] == 0)
            start.Blank = cell;
        s.OddMoves[std::size_t(cell)] = std::uint8_t((s.Cols - 1 - cell % s.Cols + s.Rows - 1 - cell / s.Cols) & 1);
        StepList& steps = s.Steps[std::size_t(cell)];
        steps.Count = 0;
        for (int step = 0; step < 4; ++step) {
            const int col = cell % s.Cols + BlankStepOf[std::size_t(step)].Dx;
            const int row = cell / s.Cols + BlankStepOf[std::size_t(step)].Dy;
            if (col < 0 || col >= s.Cols || row < 0 || row >= s.Rows)
                continue;
            steps.Step[std::size_t(steps.Count)] = std::uint8_t(step);
            steps.Target[std::size_t(steps.Count++)] = std::uint8_t(row * s.Cols + col);
        }
    }

    const bool square = board.Cols == board.Rows;
    s.PictureCount = 0;
    for (const PatternSet& set : tables.Sets)
        for (const bool mirror : {false, true})
            if ((!mirror || square) && s.PictureCount < MaxPictures) {
                StartPicture(s.Pictures[std::size_t(s.PictureCount)], start.Pictures[std::size_t(s.PictureCount)], set,
                    board, mirror);
                ++s.PictureCount;
            }
}

// Each pass searches every path whose length plus estimate stays within the bound; the next bound is
// the least that any pass cut off, so the first solution found is a shortest one.
template <int PictureCount>
ShortestStatus Deepen(Search& s)
{
    for (s.Bound = EstimatedMoves<PictureCount>(s.Start);; s.Bound = s.NextBound) {
        if (s.Cancel->load(std::memory_order_relaxed))
            return ShortestStatus::Cancelled;
        s.NextBound = INT_MAX;
        if (Descend<PictureCount>(s, s.Start, 0, NoStep))
            return ShortestStatus::Found;
        if (s.Stopped)
            return ShortestStatus::Cancelled;
        if (s.NextBound > MaxSolutionMoves)
            return ShortestStatus::Unsolvable;
    }
}

// A single pass at the caller's bound, its estimate first: a board the tables already place beyond
// the bound needs no pass at all.
template <int PictureCount>
WithinStatus SearchWithin(Search& s, int maxMoves, int cameBy)
{
    if (s.Cancel->load(std::memory_order_relaxed))
        return WithinStatus::Cancelled;
    if (EstimatedMoves<PictureCount>(s.Start) > maxMoves)
        return WithinStatus::NoneWithin;
    s.Bound = maxMoves;
    s.NextBound = INT_MAX;
    if (Descend<PictureCount, true>(s, s.Start, 0, cameBy))
        return WithinStatus::Found;
    return s.Stopped ? WithinStatus::Cancelled : WithinStatus::NoneWithin;
}

// Calls visit(key, i) for the start and the first `length` positions along Path.
template <typename Visit>
void WalkPath(const Search& s, int length, Visit visit)
{
    std::array<std::uint8_t, MaxShortestCells> tiles = s.Start.Tiles;
    std::uint64_t key = s.Start.Key;
    int blank = s.Start.Blank;
    for (int i = 0;; ++i) {
        visit(key, i);
        if (i == length)
            return;
        const StepList& steps = s.Steps[std::size_t(blank)];
        const int at = int(std::find(steps.Step.begin(), steps.Step.begin() + steps.Count, s.Path[std::size_t(i)])
                           - steps.Step.begin());
        const int target = steps.Target[std::size_t(at)];
        const std::uint64_t tile = tiles[std::size_t(target)];
        tiles[std::size_t(blank)] = std::uint8_t(tile);
        tiles[std::size_t(target)] = 0;
        key += (tile << (4 * blank)) - (tile << (4 * target));
        blank = target;
    }
}

// Makes every bound the pass noted hold for good: the positions along the solution found were entered
// with "more than the moves left", which the solution disproves, and get the moves they are now known
// to need, whether or not their entries were crowded out since; the positions a cancel left open were
// never searched to the end, and lose theirs.
void SettleBounds(Search& s, WithinStatus status)
{
    ProvenBounds& proven = *s.Proven;
    if (status == WithinStatus::Found) {
        // The start has no shorter solution, so this one is a shortest.
        assert(s.Length == s.Bound);
        WalkPath(s, s.Length, [&](std::uint64_t key, int i) {
            const std::uint64_t mixed = MixedKey(key);
            PlaceOf(proven, mixed) = ProvenEntry(proven, mixed, s.Length - i);
        });
    } else if (status == WithinStatus::Cancelled && s.Stopped && s.StoppedDepth > 0) {
        WalkPath(s, s.StoppedDepth - 1, [&](std::uint64_t key, int) {
            const std::uint64_t mixed = MixedKey(key);
            std::uint64_t& entry = PlaceOf(proven, mixed);
            if (ProvenMoves(proven, entry, mixed) != 0)
                entry = 0;
        });
    }
}

// The path found, as the blank's steps on the board as given rather than on its mirror.
void TakePath(const Search& s, bool mirrored, std::vector<Step>& blankSteps)
{
    blankSteps.reserve(std::size_t(s.Length));
    for (int i = 0; i < s.Length; ++i) {
        const Step step = BlankStepOf[s.Path[std::size_t(i)]];
        blankSteps.push_back(mirrored ? Step{step.Dy, step.Dx} : step);
    }
}

} // namespace

ShortestStatus FindShortestSolution(const ShortestTables& tables, const TileBoard& board, std::vector<Step>& blankSteps,
    const std::atomic<bool>& cancel)
{
    return FindShortestSolutionWithin(tables, board, blankSteps, cancel, UINT64_MAX);
}

ShortestStatus FindShortestSolutionWithin(const ShortestTables& tables, const TileBoard& board,
    std::vector<Step>& blankSteps, const std::atomic<bool>& cancel, std::uint64_t maxPositions)
{
    blankSteps.clear();
    if (!IsSolvable(board))
        return ShortestStatus::Unsolvable;

    // The tables are for boards at least as wide as tall; a taller board is solved as its mirror.
    const bool mirrored = board.Rows > board.Cols;
    Search s;
    s.Cancel = &cancel;
    s.PositionsLeft = maxPositions;
    StartSearch(s, tables, mirrored ? Mirrored(board) : board);
    const ShortestStatus status = s.PictureCount == 1 ? Deepen<1>(s) : Deepen<MaxPictures>(s);
    if (status != ShortestStatus::Found)
        return status;
    TakePath(s, mirrored, blankSteps);
    return ShortestStatus::Found;
}

WithinStatus FindSolutionWithin(const ShortestTables& tables, const TileBoard& board, int maxMoves,
    std::vector<Step>& blankSteps, const std::atomic<bool>& cancel, std::optional<Step> cameBy, ProvenBounds* proven)
{
    blankSteps.clear();
    if (maxMoves < 0)
        return WithinStatus::NoneWithin;
    const bool mirrored = board.Rows > board.Cols;
    Search s;
    s.Cancel = &cancel;
    StartSearch(s, tables, mirrored ? Mirrored(board) : board);
    const int bound = std::min(maxMoves, MaxSolutionMoves);
    // Descend never takes back the step it came by, so the caller's step stands for the last one.
    int lastStep = NoStep;
    if (cameBy) {
        const Step step = mirrored ? Step{cameBy->Dy, cameBy->Dx} : *cameBy;
        lastStep = int(std::find(BlankStepOf.begin(), BlankStepOf.end(), step) - BlankStepOf.begin());
    }
    if (proven != nullptr && proven->Cols == board.Cols && proven->Rows == board.Rows) {
        // A start proven to need more moves than the bound needs no pass, however near its estimate.
        if (KnownMoves(*proven, board) > bound)
            return WithinStatus::NoneWithin;
        s.Proven = proven;
    }
    const WithinStatus status = s.PictureCount == 1 ? SearchWithin<1>(s, bound, lastStep)
                                                    : SearchWithin<MaxPictures>(s, bound, lastStep);
    if (s.Proven != nullptr)
        SettleBounds(s, status);
    if (status == WithinStatus::Found)
        TakePath(s, mirrored, blankSteps);
    return status;
}
