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
    // What one step of tile i's digit adds to the rank (see PatternRank).
    std::array<std::uint32_t, MaxPatternTiles> Weight{};
};

// The tables' estimate for one picture of the board: the board itself, or its mirror in the main
// diagonal, which is a board of the same size and the same distance from the goal. Pattern and
// IndexOf tell, for each tile, its pattern and its place in that pattern's tiles.
struct Estimate {
    std::array<std::uint8_t, MaxShortestCells> CellOf{};
    // The cells each pattern's tiles stand in.
    std::array<std::uint32_t, MaxPatterns> Cells{};
    std::array<std::uint32_t, MaxPatterns> Rank{};
    std::array<int, MaxPatterns> Moves{};
    int Total = 0;
};

struct Search {
    int Cols = 0;
    int Rows = 0;
    int Cells = 0;
    int PatternCount = 0;
    std::array<PatternLookup, MaxPatterns> Patterns{};
    std::array<std::uint8_t, MaxShortestCells> PatternOf{};
    std::array<std::uint8_t, MaxShortestCells> IndexOf{};
    std::array<std::uint8_t, MaxShortestCells> Tiles{};
    int Blank = 0;

    Estimate Plain;
    // Only a square board's mirror has the board's own size.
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

// The pattern's rank once `tile` moves to cell `to`. Only the digits of the tile and of its pattern's
// tiles whose cells lie between its old cell and the new one change, by one for each such tile; a
// move sideways passes no cell.
std::uint32_t RankAfterMove(const Search& s, const Estimate& estimate, int tile, int to)
{
    const int pattern = s.PatternOf[std::size_t(tile)];
    const int index = s.IndexOf[std::size_t(tile)];
    const PatternLookup& lookup = s.Patterns[std::size_t(pattern)];
    const int from = estimate.CellOf[std::size_t(tile)];
    std::uint32_t rank = estimate.Rank[std::size_t(pattern)]
        + std::uint32_t(to - from) * lookup.Weight[std::size_t(index)];
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    const std::uint32_t between = ((1u << high) - 1) & ~((2u << low) - 1) & estimate.Cells[std::size_t(pattern)];
    if (between == 0)
        return rank;
    const std::uint32_t sign = to > from ? 1 : std::uint32_t(-1);
    for (int j = 0; j < lookup.TileCount; ++j) {
        if ((between >> estimate.CellOf[lookup.Tiles[std::size_t(j)]] & 1) != 0)
            rank += j < index ? -sign * lookup.Weight[std::size_t(index)] : sign * lookup.Weight[std::size_t(j)];
    }
    return rank;
}

// A tile's move as one picture of the board sees it: the new rank of its pattern, and the table's
// entry for that rank, fetched early so that the memory serves all of a node's moves at once.
struct PictureMove {
    int Tile = 0;
    int To = 0;
    int Pattern = 0;
    std::uint32_t Rank = 0;
    const std::uint8_t* Entry = nullptr;
};

PictureMove FindMove(const Search& s, const Estimate& estimate, int tile, int to)
{
    PictureMove move;
    move.Tile = tile;
    move.To = to;
    move.Pattern = s.PatternOf[std::size_t(tile)];
    move.Rank = RankAfterMove(s, estimate, tile, to);
    move.Entry = s.Patterns[std::size_t(move.Pattern)].Moves + move.Rank;
    __builtin_prefetch(move.Entry);
    return move;
}

int TotalAfter(const Estimate& estimate, const PictureMove& move)
{
    return estimate.Total - estimate.Moves[std::size_t(move.Pattern)] + *move.Entry;
}

// What a picture held before a move, to be put back after it.
struct Saved {
    int Cell = 0;
    std::uint32_t Rank = 0;
    int Moves = 0;
};

Saved Apply(Estimate& estimate, const PictureMove& move)
{
    const std::size_t pattern = std::size_t(move.Pattern);
    const Saved saved{estimate.CellOf[std::size_t(move.Tile)], estimate.Rank[pattern], estimate.Moves[pattern]};
    estimate.Cells[pattern] ^= (1u << saved.Cell) | (1u << move.To);
    estimate.CellOf[std::size_t(move.Tile)] = std::uint8_t(move.To);
    estimate.Rank[pattern] = move.Rank;
    estimate.Moves[pattern] = *move.Entry;
    estimate.Total += estimate.Moves[pattern] - saved.Moves;
    return saved;
}

void Restore(Estimate& estimate, const PictureMove& move, const Saved& saved)
{
    const std::size_t pattern = std::size_t(move.Pattern);
    estimate.Total += saved.Moves - estimate.Moves[pattern];
    estimate.Cells[pattern] ^= (1u << saved.Cell) | (1u << move.To);
    estimate.CellOf[std::size_t(move.Tile)] = std::uint8_t(saved.Cell);
    estimate.Rank[pattern] = saved.Rank;
    estimate.Moves[pattern] = saved.Moves;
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
        const int estimate = std::max(TotalAfter(s.Plain, child.Plain), s.UseMirror ? TotalAfter(s.Mirror, child.Mirror) : 0);
        if (depth + 1 + estimate > s.Bound) {
            s.NextBound = std::min(s.NextBound, depth + 1 + estimate);
            continue;
        }
        const Saved plain = Apply(s.Plain, child.Plain);
        const Saved mirror = s.UseMirror ? Apply(s.Mirror, child.Mirror) : Saved{};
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

void StartEstimate(const Search& s, Estimate& estimate)
{
    estimate.Total = 0;
    for (int pattern = 0; pattern < s.PatternCount; ++pattern) {
        const PatternLookup& lookup = s.Patterns[std::size_t(pattern)];
        std::uint8_t cellOf[MaxPatternTiles];
        estimate.Cells[std::size_t(pattern)] = 0;
        for (int i = 0; i < lookup.TileCount; ++i) {
            cellOf[i] = estimate.CellOf[lookup.Tiles[std::size_t(i)]];
            estimate.Cells[std::size_t(pattern)] |= 1u << cellOf[i];
        }
        estimate.Rank[std::size_t(pattern)] = PatternRank(cellOf, lookup.TileCount, s.Cells);
        estimate.Moves[std::size_t(pattern)] = lookup.Moves[estimate.Rank[std::size_t(pattern)]];
        estimate.Total += estimate.Moves[std::size_t(pattern)];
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
        for (int i = lookup.TileCount - 1; i >= 0; --i) {
            const std::uint8_t tile = table.Tiles[std::size_t(i)];
            lookup.Tiles[std::size_t(i)] = tile;
            lookup.Weight[std::size_t(i)] = i == lookup.TileCount - 1
                ? 1
                : lookup.Weight[std::size_t(i + 1)] * std::uint32_t(s.Cells - i - 1);
            s.PatternOf[tile] = std::uint8_t(pattern);
            s.IndexOf[tile] = std::uint8_t(i);
        }
    }

    s.Tiles = board.Tiles;
    s.UseMirror = board.Cols == board.Rows;
    for (int cell = 0; cell < s.Cells; ++cell) {
        s.MirrorCell[std::size_t(cell)] = std::uint8_t(MirroredCell(cell, board.Cols, board.Rows));
        if (cell + 1 < s.Cells)
            s.MirrorTile[std::size_t(cell + 1)] = std::uint8_t(MirroredCell(cell, board.Cols, board.Rows) + 1);
    }
    for (int cell = 0; cell < s.Cells; ++cell) {
        const int tile = board.Tiles[std::size_t(cell)];
        if (tile == 0)
            s.Blank = cell;
        s.Plain.CellOf[std::size_t(tile)] = std::uint8_t(cell);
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
