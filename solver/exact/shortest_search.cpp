// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact/shortest_search.h"

#include <algorithm>
#include <array>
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

struct PatternLookup {
    const std::uint8_t* Moves = nullptr;
    int TileCount = 0;
    PatternWeights Weight{};
};

// Where a pattern's tiles stand in one picture of the board, and what its table says of that.
struct PatternState {
    PatternCells CellOf{};
    std::uint32_t Occupied = 0;
    std::uint32_t Rank = 0;
    int Moves = 0;
};

// One pattern set's estimate for the board, seen as it is or mirrored in its main diagonal. The
// mirror of a square board is a board of the same size and the same distance from the goal; its
// tiles are renamed after the cells their homes go to, so that its goal stays the goal.
struct Picture {
    int PatternCount = 0;
    std::array<PatternLookup, MaxPatterns> Lookups{};
    // For each of the board's tiles, its pattern and its place among the pattern's tiles; for each
    // of the board's cells, the cell it is in the picture.
    std::array<std::uint8_t, MaxShortestCells> PatternOf{};
    std::array<std::uint8_t, MaxShortestCells> IndexOf{};
    std::array<std::uint8_t, MaxShortestCells> CellAs{};
    std::array<PatternState, MaxPatterns> Patterns{};
    int Total = 0;
};

struct Search {
    int Cols = 0;
    int Rows = 0;
    int Cells = 0;
    std::array<std::uint8_t, MaxShortestCells> Tiles{};
    int Blank = 0;

    int PictureCount = 0;
    std::array<Picture, MaxPictures> Pictures{};

    int Bound = 0;
    int NextBound = 0;
    int Length = 0;
    std::array<std::uint8_t, MaxSolutionMoves> Path{};

    const std::atomic<bool>* Cancel = nullptr;
    std::uint64_t PositionsLeft = UINT64_MAX;
    unsigned SinceCheck = 0;
    bool Stopped = false;
};

// A tile's move as one picture of the board sees it: the new rank of its pattern, and the table's
// entry for that rank, fetched early so that the memory serves all of a node's moves at once.
struct PictureMove {
    int Pattern = 0;
    int Index = 0;
    int To = 0;
    std::uint32_t Rank = 0;
    const std::uint8_t* Entry = nullptr;
};

PictureMove FindMove(const Picture& picture, int tile, int to)
{
    PictureMove move;
    move.Pattern = picture.PatternOf[std::size_t(tile)];
    move.Index = picture.IndexOf[std::size_t(tile)];
    move.To = picture.CellAs[std::size_t(to)];
    const PatternLookup& lookup = picture.Lookups[std::size_t(move.Pattern)];
    const PatternState& state = picture.Patterns[std::size_t(move.Pattern)];
    move.Rank = PatternRankAfterMove(state.Rank, state.CellOf, lookup.TileCount, state.Occupied, lookup.Weight,
        move.Index, move.To);
    move.Entry = lookup.Moves + move.Rank;
    __builtin_prefetch(move.Entry);
    return move;
}

int TotalAfter(const Picture& picture, const PictureMove& move)
{
    return picture.Total - picture.Patterns[std::size_t(move.Pattern)].Moves + *move.Entry;
}

// Makes the move in the picture and returns the pattern's state before it, to be put back after.
PatternState Apply(Picture& picture, const PictureMove& move)
{
    PatternState& state = picture.Patterns[std::size_t(move.Pattern)];
    const PatternState before = state;
    std::uint8_t& cell = state.CellOf[std::size_t(move.Index)];
    state.Occupied ^= (1u << cell) | (1u << move.To);
    cell = std::uint8_t(move.To);
    state.Rank = move.Rank;
    state.Moves = *move.Entry;
    picture.Total += state.Moves - before.Moves;
    return before;
}

void Restore(Picture& picture, const PictureMove& move, const PatternState& before)
{
    PatternState& state = picture.Patterns[std::size_t(move.Pattern)];
    picture.Total += before.Moves - state.Moves;
    state = before;
}

// Every picture's estimate is admissible, so the largest is too. The search spends its time in the
// loops over the pictures, so their count is a constant there and the loops unroll.
template <int PictureCount>
int EstimatedMoves(const Search& s)
{
    int estimate = 0;
    for (int p = 0; p < PictureCount; ++p)
        estimate = std::max(estimate, s.Pictures[std::size_t(p)].Total);
    return estimate;
}

// The cell the blank reaches by the step, or -1 off the board.
int StepTarget(const Search& s, int blank, int step)
{
    const int col = blank % s.Cols + BlankStepOf[std::size_t(step)].Dx;
    const int row = blank / s.Cols + BlankStepOf[std::size_t(step)].Dy;
    return col < 0 || col >= s.Cols || row < 0 || row >= s.Rows ? -1 : row * s.Cols + col;
}

// A step of the blank, seen in every picture.
struct Child {
    int Step = 0;
    int Target = 0;
    std::array<PictureMove, MaxPictures> Moves;
};

template <int PictureCount>
int EstimateAfter(const Search& s, const Child& child)
{
    int estimate = 0;
    for (int p = 0; p < PictureCount; ++p)
        estimate = std::max(estimate, TotalAfter(s.Pictures[std::size_t(p)], child.Moves[std::size_t(p)]));
    return estimate;
}

// One bounded depth-first pass below a node whose estimate keeps within the bound. True once the goal
// is reached, the steps then in Path[0 .. Length). A step that undoes the step before it is never
// tried: it only leads back. A child whose estimate breaks the bound is never entered. Ordered takes the
// children with the smallest estimates first, for a single pass that expects to reach the goal at its
// bound: it finds the way sooner. The deepening search keeps the fixed order, so that a board's
// solution stays the one it has always been.
template <int PictureCount, bool Ordered = false>
bool Descend(Search& s, int depth, int lastStep)
{
    // Each table is 0 only with its tiles all home, and the patterns hold every tile.
    if (EstimatedMoves<PictureCount>(s) == 0) {
        s.Length = depth;
        return true;
    }
    constexpr unsigned NodesBetweenChecks = 4096;
    if (++s.SinceCheck == NodesBetweenChecks) {
        s.SinceCheck = 0;
        s.Stopped = s.Cancel->load(std::memory_order_relaxed) || s.PositionsLeft < NodesBetweenChecks;
        if (s.Stopped)
            return false;
        s.PositionsLeft -= NodesBetweenChecks;
    }

    const int blank = s.Blank;
    std::array<Child, 4> children;
    int childCount = 0;
    for (int step = 0; step < 4; ++step) {
        const int target = StepTarget(s, blank, step);
        if (step == (lastStep ^ 1) || target < 0)
            continue;
        const int tile = s.Tiles[std::size_t(target)];
        Child& child = children[std::size_t(childCount++)];
        child.Step = step;
        child.Target = target;
        for (int p = 0; p < PictureCount; ++p)
            child.Moves[std::size_t(p)] = FindMove(s.Pictures[std::size_t(p)], tile, blank);
    }

    std::array<int, 4> estimates{};
    for (int i = 0; i < childCount; ++i)
        estimates[std::size_t(i)] = EstimateAfter<PictureCount>(s, children[std::size_t(i)]);
    if constexpr (Ordered) {
        for (int i = 1; i < childCount; ++i)
            for (int j = i; j > 0 && estimates[std::size_t(j)] < estimates[std::size_t(j - 1)]; --j) {
                std::swap(estimates[std::size_t(j)], estimates[std::size_t(j - 1)]);
                std::swap(children[std::size_t(j)], children[std::size_t(j - 1)]);
            }
    }
    for (int i = 0; i < childCount; ++i) {
        const Child& child = children[std::size_t(i)];
        const int estimate = estimates[std::size_t(i)];
        if (depth + 1 + estimate > s.Bound) {
            s.NextBound = std::min(s.NextBound, depth + 1 + estimate);
            continue;
        }
        std::array<PatternState, MaxPictures> before;
        for (int p = 0; p < PictureCount; ++p)
            before[std::size_t(p)] = Apply(s.Pictures[std::size_t(p)], child.Moves[std::size_t(p)]);
        s.Tiles[std::size_t(blank)] = s.Tiles[std::size_t(child.Target)];
        s.Tiles[std::size_t(child.Target)] = 0;
        s.Blank = child.Target;
        s.Path[std::size_t(depth)] = std::uint8_t(child.Step);
        if (Descend<PictureCount, Ordered>(s, depth + 1, child.Step))
            return true;
        s.Blank = blank;
        s.Tiles[std::size_t(child.Target)] = s.Tiles[std::size_t(blank)];
        s.Tiles[std::size_t(blank)] = 0;
        for (int p = 0; p < PictureCount; ++p)
            Restore(s.Pictures[std::size_t(p)], child.Moves[std::size_t(p)], before[std::size_t(p)]);
        if (s.Stopped)
            return false;
    }
    return false;
}

// Sets up the picture of the board that the set's tables see, the board mirrored or not.
void StartPicture(Picture& picture, const PatternSet& set, const TileBoard& board, bool mirror)
{
    const int cells = board.Cols * board.Rows;
    const auto cellAs = [&](int cell) { return mirror ? MirroredCell(cell, board.Cols, board.Rows) : cell; };

    picture = Picture{};
    picture.PatternCount = int(set.Patterns.size());
    std::array<std::uint8_t, MaxShortestCells> patternOfOwn{};
    std::array<std::uint8_t, MaxShortestCells> indexOfOwn{};
    for (int pattern = 0; pattern < picture.PatternCount; ++pattern) {
        const PatternTable& table = set.Patterns[std::size_t(pattern)];
        PatternLookup& lookup = picture.Lookups[std::size_t(pattern)];
        lookup.Moves = table.Moves.data();
        lookup.TileCount = int(table.Tiles.size());
        lookup.Weight = MakePatternWeights(cells, lookup.TileCount);
        for (int i = 0; i < lookup.TileCount; ++i) {
            patternOfOwn[table.Tiles[std::size_t(i)]] = std::uint8_t(pattern);
            indexOfOwn[table.Tiles[std::size_t(i)]] = std::uint8_t(i);
        }
    }
    // Tile n's home is cell n - 1, so a tile is called in the picture after where its home goes.
    for (int cell = 0; cell < cells; ++cell) {
        picture.CellAs[std::size_t(cell)] = std::uint8_t(cellAs(cell));
        if (cell < cells - 1) {
            const int ownTile = cellAs(cell) + 1;
            picture.PatternOf[std::size_t(cell + 1)] = patternOfOwn[std::size_t(ownTile)];
            picture.IndexOf[std::size_t(cell + 1)] = indexOfOwn[std::size_t(ownTile)];
        }
    }

    for (int cell = 0; cell < cells; ++cell) {
        const int tile = board.Tiles[std::size_t(cell)];
        if (tile == 0)
            continue;
        PatternState& state = picture.Patterns[picture.PatternOf[std::size_t(tile)]];
        const int at = picture.CellAs[std::size_t(cell)];
        state.CellOf[picture.IndexOf[std::size_t(tile)]] = std::uint8_t(at);
        state.Occupied |= 1u << at;
    }
    for (int pattern = 0; pattern < picture.PatternCount; ++pattern) {
        const PatternLookup& lookup = picture.Lookups[std::size_t(pattern)];
        PatternState& state = picture.Patterns[std::size_t(pattern)];
        state.Rank = PatternRank(state.CellOf, lookup.TileCount, cells);
        state.Moves = lookup.Moves[state.Rank];
        picture.Total += state.Moves;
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
    s.Tiles = board.Tiles;
    for (int cell = 0; cell < s.Cells; ++cell)
        if (board.Tiles[std::size_t(cell)] == 0)
            s.Blank = cell;

    const bool square = board.Cols == board.Rows;
    s.PictureCount = 0;
    for (const PatternSet& set : tables.Sets)
        for (const bool mirror : {false, true})
            if ((!mirror || square) && s.PictureCount < MaxPictures)
                StartPicture(s.Pictures[std::size_t(s.PictureCount++)], set, board, mirror);
}

// Each pass searches every path whose length plus estimate stays within the bound; the next bound is
// the least that any pass cut off, so the first solution found is a shortest one.
template <int PictureCount>
ShortestStatus Deepen(Search& s)
{
    for (s.Bound = EstimatedMoves<PictureCount>(s);; s.Bound = s.NextBound) {
        if (s.Cancel->load(std::memory_order_relaxed))
            return ShortestStatus::Cancelled;
        s.NextBound = INT_MAX;
        if (Descend<PictureCount>(s, 0, NoStep))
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
    if (EstimatedMoves<PictureCount>(s) > maxMoves)
        return WithinStatus::NoneWithin;
    s.Bound = maxMoves;
    s.NextBound = INT_MAX;
    if (Descend<PictureCount, true>(s, 0, cameBy))
        return WithinStatus::Found;
    return s.Stopped ? WithinStatus::Cancelled : WithinStatus::NoneWithin;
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
    std::vector<Step>& blankSteps, const std::atomic<bool>& cancel, std::optional<Step> cameBy)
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
    const WithinStatus status = s.PictureCount == 1 ? SearchWithin<1>(s, bound, lastStep)
                                                    : SearchWithin<MaxPictures>(s, bound, lastStep);
    if (status == WithinStatus::Found)
        TakePath(s, mirrored, blankSteps);
    return status;
}
