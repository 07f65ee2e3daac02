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
    std::array<std::uint8_t, MaxPatternTiles> Tiles{};
};

// The tables' estimate of one picture of the board: the board itself, or its mirror in the main
// diagonal, which is a board of the same size with the same distance to the goal.
struct Estimate {
    std::array<std::uint8_t, MaxShortestCells> CellOf{};
    std::array<int, MaxPatterns> PatternMoves{};
    int Total = 0;
};

struct Search {
    int Cols = 0;
    int Rows = 0;
    int PatternCount = 0;
    std::array<PatternLookup, MaxPatterns> Patterns{};
    std::array<std::uint8_t, MaxShortestCells> PatternOf{};
    std::array<std::uint8_t, MaxShortestCells> Tiles{};
    int Blank = 0;

    Estimate Plain;
    // Only square boards are their own mirror's size.
    bool UseMirror = false;
    Estimate Mirror;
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

int PatternMoves(const PatternLookup& pattern, const Estimate& estimate, int cells)
{
    std::uint8_t cellOf[MaxPatternTiles];
    for (int i = 0; i < pattern.TileCount; ++i)
        cellOf[i] = estimate.CellOf[pattern.Tiles[std::size_t(i)]];
    return pattern.Moves[PatternRank(cellOf, pattern.TileCount, cells)];
}

void PlaceTile(const Search& s, Estimate& estimate, int tile, int cell)
{
    estimate.CellOf[std::size_t(tile)] = std::uint8_t(cell);
    const int pattern = s.PatternOf[std::size_t(tile)];
    const int moves = PatternMoves(s.Patterns[std::size_t(pattern)], estimate, s.Cols * s.Rows);
    estimate.Total += moves - estimate.PatternMoves[std::size_t(pattern)];
    estimate.PatternMoves[std::size_t(pattern)] = moves;
}

// Slides the tile in `from` into the blank cell `to`.
void SlideTile(Search& s, int from, int to)
{
    const int tile = s.Tiles[std::size_t(from)];
    s.Tiles[std::size_t(to)] = std::uint8_t(tile);
    s.Tiles[std::size_t(from)] = 0;
    s.Blank = from;
    PlaceTile(s, s.Plain, tile, to);
    if (s.UseMirror)
        PlaceTile(s, s.Mirror, s.MirrorTile[std::size_t(tile)], s.MirrorCell[std::size_t(to)]);
}

int EstimatedMoves(const Search& s) { return std::max(s.Plain.Total, s.Mirror.Total); }

// The cell the blank reaches by the step, or -1 off the board.
int StepTarget(const Search& s, int blank, int step)
{
    const int col = blank % s.Cols + BlankStepOf[std::size_t(step)].Dx;
    const int row = blank / s.Cols + BlankStepOf[std::size_t(step)].Dy;
    return col < 0 || col >= s.Cols || row < 0 || row >= s.Rows ? -1 : row * s.Cols + col;
}

// One bounded depth-first pass. True once the goal is reached, the steps then in Path[0 .. Length).
// A step that undoes the step before it is never tried: it only leads back.
bool Descend(Search& s, int depth, int lastStep)
{
    const int estimate = EstimatedMoves(s);
    if (depth + estimate > s.Bound) {
        s.NextBound = std::min(s.NextBound, depth + estimate);
        return false;
    }
    // Each table is 0 only with its tiles all home, and the patterns hold every tile.
    if (estimate == 0) {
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
    for (int step = 0; step < 4; ++step) {
        const int target = StepTarget(s, blank, step);
        if (step == (lastStep ^ 1) || target < 0)
            continue;
        SlideTile(s, target, blank);
        s.Path[std::size_t(depth)] = std::uint8_t(step);
        if (Descend(s, depth + 1, step))
            return true;
        SlideTile(s, blank, target);
        if (s.Stopped)
            return false;
    }
    return false;
}

void StartEstimate(const Search& s, Estimate& estimate)
{
    estimate.Total = 0;
    for (int pattern = 0; pattern < s.PatternCount; ++pattern) {
        const int moves = PatternMoves(s.Patterns[std::size_t(pattern)], estimate, s.Cols * s.Rows);
        estimate.PatternMoves[std::size_t(pattern)] = moves;
        estimate.Total += moves;
    }
}

void StartSearch(Search& s, const ShortestTables& tables, const TileBoard& board)
{
    s.Cols = board.Cols;
    s.Rows = board.Rows;
    s.PatternCount = int(tables.Patterns.size());
    for (int pattern = 0; pattern < s.PatternCount; ++pattern) {
        const PatternTable& table = tables.Patterns[std::size_t(pattern)];
        PatternLookup& lookup = s.Patterns[std::size_t(pattern)];
        lookup.Moves = table.Moves.data();
        lookup.TileCount = int(table.Tiles.size());
        std::copy(table.Tiles.begin(), table.Tiles.end(), lookup.Tiles.begin());
        for (const std::uint8_t tile : table.Tiles)
            s.PatternOf[tile] = std::uint8_t(pattern);
    }

    const int cells = board.Cols * board.Rows;
    s.Tiles = board.Tiles;
    s.UseMirror = board.Cols == board.Rows;
    for (int cell = 0; cell < cells; ++cell) {
        const int tile = board.Tiles[std::size_t(cell)];
        if (tile == 0)
            s.Blank = cell;
        s.MirrorCell[std::size_t(cell)] = std::uint8_t(MirroredCell(cell, board.Cols, board.Rows));
        if (cell + 1 < cells)
            s.MirrorTile[std::size_t(cell + 1)] = std::uint8_t(MirroredCell(cell, board.Cols, board.Rows) + 1);
    }
    for (int cell = 0; cell < cells; ++cell) {
        const int tile = board.Tiles[std::size_t(cell)];
        s.Plain.CellOf[std::size_t(tile)] = std::uint8_t(cell);
        if (s.UseMirror)
            s.Mirror.CellOf[s.MirrorTile[std::size_t(tile)]] = s.MirrorCell[std::size_t(cell)];
    }
    StartEstimate(s, s.Plain);
    if (s.UseMirror)
        StartEstimate(s, s.Mirror);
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
