// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/plan/short_plan.h"

#include "solver/plan/plan_loops.h"
#include "solver/plan/stage_search.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// The part left for the shortest solver: 4 x 4, or 5 x 3 on a board three cells wide or tall.
// Finishing on 4 x 3 instead made plans ten moves longer.
constexpr int FinishCells = 16;

// The shortest solver enters more positions than this, a tenth of a second's work or so, on a few 4 x 4
// parts in a hundred, and may go on for seconds, far longer than the stages before it took; the beam
// then finishes the part instead, a few moves longer. Counted, not timed, so that a board's plan does
// not depend on how busy the machine is.
constexpr std::uint64_t FinishPositions = 1'000'000;

// A stage goes on this many levels past its first way home, gathering others; of them the plan takes
// the one that leaves the rest of the board looking shortest. Eight rather than none shortens 8 x 8
// plans by 0.8 per cent and dealt 10 x 10 ones by as much; sixteen found no shorter ways.
constexpr int GoalLevels = 8;

// The shortest solver weighs a way home by the finish it leaves, when that takes so few positions; on
// a part of 15 cells or fewer it seldom takes a hundredth of this.
constexpr std::uint64_t WeighPositions = 100'000;

bool Finished(int cols, int rows)
{
    return cols * rows <= FinishCells;
}

// As wide as keeps a 10 x 10 plan well within a second at worst; shorter lines take the same time over
// fewer tiles, so their beams are wider. On the longest lines 1300 rather than 1000 shortens 10 x 10
// plans by 1 per cent for a fifth more time; 2100, in the time the helper thread frees, by another
// 0.9 per cent, and 8 x 8 plans by 1. On lines of three 12000 rather than 8000 shortens 10 x 3 plans by
// about 1 per cent for half as much time again, 32000 by 1.5 more for five times the time; four times
// as wide shortens 5 x 5 plans by under one.
int BeamWidthFor(int lineLength)
{
    return lineLength <= 3 ? 12000 : lineLength <= 5 ? 4000 : lineLength <= 7 ? 2000 : 2100;
}

// On a strip three cells wide, 8 long, two lines would leave 6 x 3, and a stage of one line more
// before the finish; three at once leave 5 x 3 straight away, which shortens 10 x 3 and 3 x 10 plans by
// 0.3 to 0.9 per cent for half as much time again.
bool LeavesFinishByThree(int width, int length)
{
    return width == 3 && (length - 3) * width == FinishCells - 1;
}

// The next stage on a board whose unsolved part starts at (left, top) and measures cols x rows. Two
// lines at once make plans shorter than one at a time, by 5 per cent on 8 x 8 and 10 on 10 x 3: a
// square part loses its top row and left column together, a long one two lines off its longer side
// while the part left stays larger than the finish; the last line before it goes alone.
Stage NextStage(int left, int top, int cols, int rows)
{
    Stage stage;
    stage.Left = left;
    stage.Top = top;
    if (cols == rows && (cols - 1) * rows > FinishCells) {
        stage.Rows = 1;
        stage.Columns = 1;
    } else if (cols > rows) {
        stage.Columns = cols - 2 >= 3 && (cols - 1) * rows > FinishCells ? 2 : 1;
        if (LeavesFinishByThree(rows, cols))
            stage.Columns = 3;
    } else {
        stage.Rows = rows - 2 >= 3 && (rows - 1) * cols > FinishCells ? 2 : 1;
        if (LeavesFinishByThree(cols, rows))
            stage.Rows = 3;
    }
    stage.BeamWidth = BeamWidthFor(stage.Rows > 0 ? cols : rows);
    stage.GoalLevels = GoalLevels;
    return stage;
}

// A stage whose search loses its way falls back on one line, and that on its tiles one at a time:
// each search then has fewer tiles to bring home, and fewer ways to go wrong.
ShortestStatus PlaceWithFallback(StageRoom& room, const PlanBoard& board, Stage& stage, std::vector<Step>& steps,
    const std::atomic<bool>& cancel)
{
    ShortestStatus status = PlaceStage(room, board, stage, steps, cancel);
    if (status != ShortestStatus::Unsolvable)
        return status;
    const int cols = board.Cols - stage.Left;
    const int rows = board.Rows - stage.Top;
    stage.Rows = cols > rows ? 0 : 1;
    stage.Columns = cols > rows ? 1 : 0;
    status = PlaceStage(room, board, stage, steps, cancel);
    if (status != ShortestStatus::Unsolvable)
        return status;

    PlanBoard at = board;
    std::vector<Step> tileSteps;
    steps.clear();
    for (stage.TileLimit = 1; stage.TileLimit <= (cols > rows ? rows : cols); ++stage.TileLimit) {
        status = PlaceStage(room, at, stage, tileSteps, cancel);
        if (status != ShortestStatus::Found)
            return status;
        for (const Step step : tileSteps)
            MakeStep(at, step);
        steps.insert(steps.end(), tileSteps.begin(), tileSteps.end());
    }
    // The ways home gathered are those of the last tile alone.
    room.Goals.clear();
    return ShortestStatus::Found;
}

// The unsolved part as a board of its own, its tiles renamed after their homes in it.
PlanBoard PartOf(const PlanBoard& board, int left, int top)
{
    PlanBoard part;
    part.Cols = board.Cols - left;
    part.Rows = board.Rows - top;
    for (int row = 0; row < part.Rows; ++row)
        for (int col = 0; col < part.Cols; ++col) {
            const int tile = board.Tiles[std::size_t((row + top) * board.Cols + col + left)];
            const int home = tile - 1;
            const int partTile = tile == 0 ? 0 : (home / board.Cols - top) * part.Cols + home % board.Cols - left + 1;
            part.Tiles[std::size_t(row * part.Cols + col)] = std::uint8_t(partTile);
        }
    return part;
}

TileBoard Remainder(const PlanBoard& board, int left, int top)
{
    const PlanBoard plan = PartOf(board, left, top);
    TileBoard part;
    part.Cols = plan.Cols;
    part.Rows = plan.Rows;
    std::copy_n(plan.Tiles.begin(), part.Cols * part.Rows, part.Tiles.begin());
    return part;
}

// Of the ways home the stage's search gathered, the one that makes the fewest moves together with what
// the rest of the board then needs: the rest's lower bound, or, on a rest of under 16 cells, whose
// shortest solution takes a millisecond or two, that. A stage's first way home is seldom the one that
// leaves the rest easiest; of equals the first found is kept.
void ChooseGoal(ShortestTables& tables, const StageRoom& room, const PlanBoard& board, const Stage& stage,
    const std::filesystem::path& cacheFolder, std::vector<Step>& steps, const std::atomic<bool>& cancel)
{
    if (room.Goals.size() <= 1)
        return;
    const int left = stage.Left + stage.Columns;
    const int top = stage.Top + stage.Rows;
    const int restCells = (board.Cols - left) * (board.Rows - top);
    const bool weighFinish = restCells < FinishCells;
    if (weighFinish && !LoadShortestTables(tables, board.Cols - left, board.Rows - top, cacheFolder, cancel).Ready)
        return;
    std::vector<Step> candidate;
    std::vector<Step> finish;
    int best = INT_MAX;
    for (std::size_t goal = 0; goal < room.Goals.size() && !cancel.load(std::memory_order_relaxed); ++goal) {
        GoalSteps(room, goal, candidate);
        PlanBoard after = board;
        for (const Step step : candidate)
            MakeStep(after, step);
        int rest = 0;
        if (!weighFinish)
            rest = LowerBound(PartOf(after, left, top));
        else if (FindShortestSolutionWithin(tables, Remainder(after, left, top), finish, cancel, WeighPositions)
                 == ShortestStatus::Found)
            rest = int(finish.size());
        else
            continue;
        if (int(candidate.size()) + rest < best) {
            best = int(candidate.size()) + rest;
            steps = candidate;
        }
    }
}

ShortestStatus Finish(ShortestTables& tables, StageRoom& room, const PlanBoard& board, int left, int top,
    const std::filesystem::path& cacheFolder, std::vector<Step>& blankSteps, const std::atomic<bool>& cancel)
{
    const TileBoard part = Remainder(board, left, top);
    if (!LoadShortestTables(tables, part.Cols, part.Rows, cacheFolder, cancel).Ready)
        return ShortestStatus::Cancelled;
    std::vector<Step> finish;
    // A board of 16 cells or fewer gets its shortest solution, however long the search.
    const bool whole = left == 0 && top == 0;
    ShortestStatus status = FindShortestSolutionWithin(tables, part, finish, cancel,
        whole ? UINT64_MAX : FinishPositions);
    if (status == ShortestStatus::Cancelled && !cancel.load(std::memory_order_relaxed)) {
        // Every tile of the part, in as few lines as it has rows or columns.
        Stage rest;
        rest.Left = left;
        rest.Top = top;
        if (part.Cols >= part.Rows)
            rest.Rows = part.Rows;
        else
            rest.Columns = part.Cols;
        rest.BeamWidth = BeamWidthFor(FinishCells);
        status = PlaceStage(room, board, rest, finish, cancel);
        if (status == ShortestStatus::Unsolvable)
            status = FindShortestSolution(tables, part, finish, cancel);
    }
    blankSteps.insert(blankSteps.end(), finish.begin(), finish.end());
    return status;
}

ShortestStatus Plan(ShortestTables& tables, const PlanBoard& board, const std::filesystem::path& cacheFolder,
    std::vector<Step>& blankSteps, const std::atomic<bool>& cancel)
{
    if (!IsSolvable(board))
        return ShortestStatus::Unsolvable;
    PlanBoard at = board;
    int left = 0;
    int top = 0;
    StageRoom room;
    std::vector<Step> steps;
    while (!Finished(board.Cols - left, board.Rows - top)) {
        Stage stage = NextStage(left, top, board.Cols - left, board.Rows - top);
        const ShortestStatus status = PlaceWithFallback(room, at, stage, steps, cancel);
        if (status != ShortestStatus::Found)
            return status;
        ChooseGoal(tables, room, at, stage, cacheFolder, steps, cancel);
        for (const Step step : steps)
            MakeStep(at, step);
        blankSteps.insert(blankSteps.end(), steps.begin(), steps.end());
        left += stage.Columns;
        top += stage.Rows;
    }
    const ShortestStatus status = Finish(tables, room, at, left, top, cacheFolder, blankSteps, cancel);
    if (status == ShortestStatus::Found)
        CutLoops(board, blankSteps);
    return status;
}

} // namespace

FinishSize PlanFinishSize(int cols, int rows)
{
    while (!Finished(cols, rows)) {
        const Stage stage = NextStage(0, 0, cols, rows);
        cols -= stage.Columns;
        rows -= stage.Rows;
    }
    return {cols, rows};
}

ShortestStatus PlanShortSolution(ShortestTables& tables, const PlanBoard& board,
    const std::filesystem::path& cacheFolder, std::vector<Step>& blankSteps, const std::atomic<bool>& cancel)
{
    blankSteps.clear();
    const ShortestStatus status = Plan(tables, board, cacheFolder, blankSteps, cancel);
    if (status != ShortestStatus::Found)
        blankSteps.clear();
    return status;
}
