// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortest_search.h"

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

// The tables' estimate for one picture of the board: the board itself, or its mirror in the main
// diagonal, which is a board of the same size and the same distance from the goal.
struct Picture {
    std::array<PatternState, MaxPatterns> Patterns{};
    int Total = 0;
};

struct Search {
    int Cols = 0;
    int Rows = 0;
    int Cells = 0;
    int PatternCount = 0;
    std::array<PatternLookup, MaxPatterns> Patterns{};
    // Each tile's pattern, and its place among the pattern's tiles.
    std::array<std::uint8_t, MaxShortestCells> PatternOf{};
    std::array<std::uint8_t, MaxShortestCells> IndexOf{};
    std::array<std::uint8_t, MaxShortestCells> Tiles{};
    int Blank = 0;

    Picture Plain;
    // Only a square board's mirror has the board's own size.
    bool UseMirror = false;
    Picture Mirror;
    std::array<std::uint8_t, MaxShortestCells> MirrorTile{};
    std::array<std::uint8_t, MaxShortestCells> MirrorCell{};

    int Bound = 0;
    int NextBound = 0;
    int Length = 0;
    std::array<std::uint8_t, MaxSolutionMoves> Path{};

    const std::atomic<bool>* Cancel = nullptr;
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

PictureMove FindMove(const Search& s, const Picture& picture, int tile, int to)
{
    PictureMove move;
    move.Pattern = s.PatternOf[std::size_t(tile)];
    move.Index = s.IndexOf[std::size_t(tile)];
    move.To = to;
    const PatternLookup& lookup = s.Patterns[std::size_t(move.Pattern)];
    const PatternState& state = picture.Patterns[std::size_t(move.Pattern)];
    move.Rank = PatternRankAfterMove(state.Rank, state.CellOf, lookup.TileCount, state.Occupied, lookup.Weight,
                                     move.Index, to);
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

int EstimatedMoves(const Search& s) { return std::max(s.Plain.Total, s.Mirror.Total); }

// The cell the blank reaches by the step, or -1 off the board.
int StepTarget(const Search& s, int blank, int step)
{
    const int col = blank % s.Cols + BlankStepOf[std::size_t(step)].Dx;
    const int row = blank / s.Cols + BlankStepOf[std::size_t(step)].Dy;
    return col < 0 || col >= s.Cols || row < 0 || row >= s.Rows ? -1 : row * s.Cols + col;
}

// A step of the blank, seen in both pictures.
struct Child {
    int Step = 0;
    int Target = 0;
    PictureMove Plain;
    PictureMove Mirror;
};

// One bounded depth-first pass below a node whose estimate keeps within the bound. True once the goal
// is reached, the steps then in Path[0 .. Length). A step that undoes the step before it is never
// tried: it only leads back. A child whose estimate breaks the bound is never entered.
bool Descend(Search& s, int depth, int lastStep)
{
    // Each table is 0 only with its tiles all home, and the patterns hold every tile.
    if (EstimatedMoves(s) == 0) {
        s.Length = depth;
        return true;
    }
    constexpr unsigned NodesBetweenChecks = 4096;
    if (++s.SinceCheck == NodesBetweenChecks) {
        s.SinceCheck = 0;
        s.Stopped = s.Cancel->load(std::memory_order_relaxed);
        if (s.Stopped)
            return false;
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
        child.Plain = FindMove(s, s.Plain, tile, blank);
        if (s.UseMirror)
            child.Mirror = FindMove(s, s.Mirror, s.MirrorTile[std::size_t(tile)], s.MirrorCell[std::size_t(blank)]);
    }

    for (int i = 0; i < childCount; ++i) {
        const Child& child = children[std::size_t(i)];
        const int estimate =
            std::max(TotalAfter(s.Plain, child.Plain), s.UseMirror ? TotalAfter(s.Mirror, child.Mirror) : 0);
        if (depth + 1 + estimate > s.Bound) {
            s.NextBound = std::min(s.NextBound, depth + 1 + estimate);
            continue;
        }
        const PatternState plain = Apply(s.Plain, child.Plain);
        const PatternState mirror = s.UseMirror ? Apply(s.Mirror, child.Mirror) : PatternState{};
        s.Tiles[std::size_t(blank)] = s.Tiles[std::size_t(child.Target)];
        s.Tiles[std::size_t(child.Target)] = 0;
        s.Blank = child.Target;
        s.Path[std::size_t(depth)] = std::uint8_t(child.Step);
        if (Descend(s, depth + 1, child.Step))
            return true;
        s.Blank = blank;
        s.Tiles[std::size_t(child.Target)] = s.Tiles[std::size_t(blank)];
        s.Tiles[std::size_t(blank)] = 0;
        if (s.UseMirror)
            Restore(s.Mirror, child.Mirror, mirror);
        Restore(s.Plain, child.Plain, plain);
        if (s.Stopped)
            return false;
    }
    return false;
}

// Sets a picture up from the tile in each of its cells.
void StartPicture(const Search& s, Picture& picture, const std::array<std::uint8_t, MaxShortestCells>& tiles)
{
    picture = Picture{};
    for (int cell = 0; cell < s.Cells; ++cell) {
        const int tile = tiles[std::size_t(cell)];
        if (tile == 0)
            continue;
        PatternState& state = picture.Patterns[s.PatternOf[std::size_t(tile)]];
        state.CellOf[s.IndexOf[std::size_t(tile)]] = std::uint8_t(cell);
        state.Occupied |= 1u << cell;
    }
    for (int pattern = 0; pattern < s.PatternCount; ++pattern) {
        const PatternLookup& lookup = s.Patterns[std::size_t(pattern)];
        PatternState& state = picture.Patterns[std::size_t(pattern)];
        state.Rank = PatternRank(state.CellOf, lookup.TileCount, s.Cells);
        state.Moves = lookup.Moves[state.Rank];
        picture.Total += state.Moves;
    }
}

void StartSearch(Search& s, const ShortestTables& tables, const TileBoard& board)
{
    s.Cols = board.Cols;
    s.Rows = board.Rows;
    s.Cells = board.Cols * board.Rows;
    s.PatternCount = int(tables.Patterns.size());
    for (int pattern = 0; pattern < s.PatternCount; ++pattern) {
        const PatternTable& table = tables.Patterns[std::size_t(pattern)];
        PatternLookup& lookup = s.Patterns[std::size_t(pattern)];
        lookup.Moves = table.Moves.data();
        lookup.TileCount = int(table.Tiles.size());
        lookup.Weight = MakePatternWeights(s.Cells, lookup.TileCount);
        for (int i = 0; i < lookup.TileCount; ++i) {
            s.PatternOf[table.Tiles[std::size_t(i)]] = std::uint8_t(pattern);
            s.IndexOf[table.Tiles[std::size_t(i)]] = std::uint8_t(i);
        }
    }

    s.Tiles = board.Tiles;
    for (int cell = 0; cell < s.Cells; ++cell)
        if (board.Tiles[std::size_t(cell)] == 0)
            s.Blank = cell;
    StartPicture(s, s.Plain, s.Tiles);

    s.UseMirror = board.Cols == board.Rows;
    if (s.UseMirror) {
        std::array<std::uint8_t, MaxShortestCells> mirrorTiles{};
        // The mirror renames every tile after the cell its home goes to; the blank stays the blank.
        for (int cell = 0; cell < s.Cells; ++cell)
            s.MirrorCell[std::size_t(cell)] = std::uint8_t(MirroredCell(cell, s.Cols, s.Rows));
        for (int tile = 1; tile < s.Cells; ++tile)
            s.MirrorTile[std::size_t(tile)] = std::uint8_t(s.MirrorCell[std::size_t(tile - 1)] + 1);
        for (int cell = 0; cell < s.Cells; ++cell)
            mirrorTiles[s.MirrorCell[std::size_t(cell)]] = s.MirrorTile[board.Tiles[std::size_t(cell)]];
        StartPicture(s, s.Mirror, mirrorTiles);
    }
}

} // namespace

ShortestStatus FindShortestSolution(const ShortestTables& tables, const TileBoard& board, std::vector<Step>& blankSteps,
                                    const std::atomic<bool>& cancel)
{
    blankSteps.clear();
    if (!IsSolvable(board))
        return ShortestStatus::Unsolvable;

    // The tables are for boards at least as wide as tall; a taller board is solved as its mirror.
    const bool mirrored = board.Rows > board.Cols;
    Search s;
    s.Cancel = &cancel;
    StartSearch(s, tables, mirrored ? Mirrored(board) : board);

    // Each pass searches every path whose length plus estimate stays within the bound; the next
    // bound is the least that any pass cut off, so the first solution found is a shortest one.
    for (s.Bound = EstimatedMoves(s);; s.Bound = s.NextBound) {
        if (cancel.load(std::memory_order_relaxed))
            return ShortestStatus::Cancelled;
        s.NextBound = INT_MAX;
        if (Descend(s, 0, NoStep))
            break;
        if (s.Stopped)
            return ShortestStatus::Cancelled;
        if (s.NextBound > MaxSolutionMoves)
            return ShortestStatus::Unsolvable;
    }

    blankSteps.reserve(std::size_t(s.Length));
    for (int i = 0; i < s.Length; ++i) {
        const Step step = BlankStepOf[s.Path[std::size_t(i)]];
        blankSteps.push_back(mirrored ? Step{step.Dy, step.Dx} : step);
    }
    return ShortestStatus::Found;
}
