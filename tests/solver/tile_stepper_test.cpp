// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/tile_stepper.h"

#include "tests/solver/solver_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

// Each test gets its own RecordingView and a Game built on it; view is declared first because
// members are constructed in declaration order and g{view} needs it to exist already.
struct TileStepperTest : ::testing::Test {
    RecordingView view;
    Game g{view};
};

// The solved 4 x 4 board; ChooseStep cases only read its labels for the protected tile.
constexpr const char* Solved4x4 = "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 0";

// Steps are (Dx, Dy), with columns growing to the right and rows growing downwards, so Up lowers
// the row by one.
constexpr Step Left{-1, 0};
constexpr Step Right{1, 0};
constexpr Step Up{0, -1};
constexpr Step Down{0, 1};

// Readable names for the tile's step in the case tables; None stands for the zero step.
enum class Direction { None, Up, Down, Left, Right };

// The default branch covers None and returns the value-initialised Step, which the cases use as
// "no step".
Step StepOf(Direction d)
{
    switch (d) {
    case Direction::Up:
        return Up;
    case Direction::Down:
        return Down;
    case Direction::Left:
        return Left;
    case Direction::Right:
        return Right;
    default:
        return {};
    }
}

// The inverse of StepOf. A zero, diagonal or longer step matches none of the four and maps to
// None, so a wrong step still gets a name in the failure output.
Direction DirectionOf(Step step)
{
    for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
        if (StepOf(d) == step)
            return d;
    return Direction::None;
}

// Directions are compared by name, so a failed expectation prints a word instead of a bare enum
// value.
std::string DirectionName(Direction d)
{
    switch (d) {
    case Direction::Up:
        return "Up";
    case Direction::Down:
        return "Down";
    case Direction::Left:
        return "Left";
    case Direction::Right:
        return "Right";
    default:
        return "None";
    }
}

// ChooseStep from one cell towards another, with the tile's direction and the origin given.
struct ChooseCase {
    // The case's name, printed by PrintTo and used as the test's name.
    const char* name;
    // Written into g.TileStep before the call, as the step the tile itself is taking.
    Direction tile;
    Cell origin;
    Cell from;
    Cell to;
    Step expected;
    // Up to two cells to lock; a cell with Col 0 is skipped because board columns start at 1.
    std::array<Cell, 2> locked{}; // (0, 0) for none
    bool ignoreLocks = false;
    // Written into g.ProtectedLabel; NoTileLabel protects nothing.
    Label protectedLabel = NoTileLabel;
    // The value g.VerticalFirst must have after the call, not an input.
    bool verticalFirst = false;
};

void PrintTo(const ChooseCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChooseStepCase : public TileStepperTest, public ::testing::WithParamInterface<ChooseCase> {};

// On the solved 4 x 4 board, cell (col, row) holds tile (row - 1) * 4 + col. So "5" sits at (1,
// 2), where a Left step from (2, 2) would go, and "10" at (2, 3), right below (2, 2).
TEST_P(ChooseStepCase, PicksTheStep)
{
    const ChooseCase& c = GetParam();
    SetBoard(g, 4, 4, Solved4x4);
    for (Cell cell : c.locked)
        if (cell.Col != 0)
            g.Locked[cell.Row][cell.Col] = true;
    g.IgnoreLocks = c.ignoreLocks;
    g.ProtectedLabel = c.protectedLabel;
    g.TileStep = StepOf(c.tile);
    // The step starts at zero, so the same-cell case expecting {0, 0} shows that ChooseStep left
    // it untouched.
    Step step{0, 0};

    // Arguments are the from cell, the to cell, the origin, and the step it writes.
    ChooseStep(g, c.from, c.to, c.origin, step);

    EXPECT_EQ(step, c.expected);
    EXPECT_EQ(g.VerticalFirst, c.verticalFirst);
}

// For example, LeftRefusedNearAStepRight has the tile stepping right from origin (2, 2). A Left
// step from (3, 2) would go back into (2, 2) on the tile's row, so Down is expected instead.
INSTANTIATE_TEST_SUITE_P(Steps, ChooseStepCase,
    ::testing::Values(
        // The preferred steps: left, then vertical, then right.
        ChooseCase{"LeftWhenTheToCellIsLeft", Direction::None, {3, 3}, {3, 2}, {1, 4}, Left},
        ChooseCase{"UpInTheSameColumn", Direction::None, {3, 3}, {2, 3}, {2, 1}, Up},
        ChooseCase{"DownInTheSameColumn", Direction::None, {3, 3}, {2, 1}, {2, 4}, Down},
        ChooseCase{"RightWhenTheToCellIsRight", Direction::None, {3, 3}, {1, 1}, {2, 4}, Right},
        ChooseCase{"SameCellLeavesTheStep", Direction::None, {3, 3}, {2, 2}, {2, 2}, Step{0, 0}},
        // The tile's own step is never taken back along the tile's line on the side it steps into...
        ChooseCase{"LeftRefusedNearAStepRight", Direction::Right, {2, 2}, {3, 2}, {1, 2}, Down},
        ChooseCase{"RightRefusedNearAStepLeft", Direction::Left, {3, 2}, {2, 2}, {4, 2}, Down},
        ChooseCase{"UpRefusedNearAStepDown", Direction::Down, {2, 2}, {2, 3}, {2, 1}, Right},
        ChooseCase{"DownRefusedNearAStepUp", Direction::Up, {2, 3}, {2, 2}, {2, 4}, Right, {}, false, NoTileLabel,
            true},
        // ...but on the far side of the tile the same step leads away from it.
        ChooseCase{"LeftAdmittedBeyondAStepRight", Direction::Right, {3, 2}, {2, 2}, {1, 2}, Left},
        ChooseCase{"RightAdmittedBeyondAStepLeft", Direction::Left, {2, 2}, {3, 2}, {4, 2}, Right},
        ChooseCase{"UpAdmittedBeyondAStepDown", Direction::Down, {2, 3}, {2, 2}, {2, 1}, Up},
        ChooseCase{"DownAdmittedBeyondAStepUp", Direction::Up, {2, 2}, {2, 3}, {2, 4}, Down},
        // Off the tile's line nothing is refused.
        ChooseCase{"LeftAdmittedOffTheTilesRow", Direction::Right, {2, 2}, {3, 3}, {1, 3}, Left},
        // A walk for a tile stepping up tries down before sideways.
        ChooseCase{"VerticalFirstGoesDownBeforeRight", Direction::Up, {2, 3}, {1, 2}, {3, 4}, Down, {}, false,
            NoTileLabel, true},
        ChooseCase{"VerticalFirstOnTheSameCellGoesDown", Direction::Up, {2, 3}, {3, 3}, {3, 3}, Down, {}, false,
            NoTileLabel, true},
        ChooseCase{"NoVerticalFirstFromBelowTheOrigin", Direction::Up, {2, 2}, {1, 3}, {3, 4}, Right},
        ChooseCase{"NoVerticalFirstWithTheOriginInTheLastColumn", Direction::Up, {4, 3}, {3, 2}, {4, 4}, Right},
        ChooseCase{"NoVerticalFirstWithTheOriginInTheLastRow", Direction::Up, {2, 4}, {1, 3}, {3, 4}, Right},
        // Locks, the protected tile and the fallbacks.
        ChooseCase{"LockedNeighbourRefused", Direction::None, {3, 3}, {2, 2}, {1, 2}, Down, {{{1, 2}}}},
        ChooseCase{"LockedNeighbourAdmittedWhenLocksAreIgnored", Direction::None, {3, 3}, {2, 2}, {1, 2}, Left,
            {{{1, 2}}}, true},
        ChooseCase{"FallbackEntersALockedCell", Direction::None, {3, 3}, {2, 2}, {1, 2}, Down, {{{1, 2}, {2, 3}}}},
        ChooseCase{"ProtectedTileRefused", Direction::None, {3, 3}, {2, 2}, {1, 2}, Down, {}, false, "5"},
        ChooseCase{"BangProtectsNothing", Direction::None, {3, 3}, {2, 2}, {1, 2}, Left, {}, false, NoTileLabel},
        ChooseCase{"FallbackIntoTheProtectedTile", Direction::None, {3, 3}, {2, 2}, {1, 2}, Down, {{{1, 2}}}, false,
            "10"},
        ChooseCase{"HorizontalFallbackGoesRight", Direction::None, {3, 3}, {2, 2}, {2, 1}, Right, {{{2, 1}}}},
        ChooseCase{"HorizontalFallbackInTheLastColumnGoesLeft", Direction::None, {3, 3}, {4, 2}, {4, 1}, Left,
            {{{4, 1}}}},
        ChooseCase{"VerticalFallbackInTheLastRowGoesUp", Direction::None, {3, 3}, {2, 4}, {1, 4}, Up, {{{1, 4}}}},
        ChooseCase{"VerticalFallbackForARefusedRight", Direction::None, {3, 3}, {2, 2}, {4, 2}, Down, {{{3, 2}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// One AdvanceTile call from a fresh stage step (WalkCount as given).
struct AdvanceCase {
    // Printed by PrintTo and used as the test's name.
    const char* name;
    int cols;
    int rows;
    const char* board;
    // Passed to AdvanceTile as the tile's cell and as its target; both must come back unchanged.
    Cell tile;
    Cell target;
    const char* after;      // the board after the call
    const char* move;       // the tile that slid, as "<label> <from> <to>", or "-"
    // In the shown cases a walk leaves WalkCount raised by the steps still left after its move.
    // The first walk round BlankBelowTen goes from 0 to 3, and ThreeStepWalkFitsFromNinetySeven
    // goes from 97 to 99. A budget of 100 stops further walk steps.
    std::int16_t walkCount; // WalkCount after the call
    bool arrived;
    Direction direction;     // the tile's step after the call
    const char* lockedAfter; // the locked cells after the call
    // WalkCount before the call; 0 unless the case says otherwise.
    std::int16_t walkCountIn = 0;
    // Locked cells set before the call; a cell with Col 0 is skipped.
    std::array<Cell, 2> locked{}; // (0, 0) for none
    Label protectedLabel = NoTileLabel;
    bool ignoreLocks = false;
};

void PrintTo(const AdvanceCase& c, std::ostream* out)
{
    *out << c.name;
}

class AdvanceTileCase : public TileStepperTest, public ::testing::WithParamInterface<AdvanceCase> {};

// Each case is a fresh board followed by a single AdvanceTile call, with every observable effect
// checked afterwards.
TEST_P(AdvanceTileCase, MakesAtMostOneMove)
{
    const AdvanceCase& c = GetParam();
    // StartBoard resets the solver and so clears the locks. That is why the case's own locks are
    // set after it and not before.
    StartBoard(g, view, c.cols, c.rows, c.board);
    for (Cell cell : c.locked)
        if (cell.Col != 0)
            g.Locked[cell.Row][cell.Col] = true;
    g.IgnoreLocks = c.ignoreLocks;
    g.ProtectedLabel = c.protectedLabel;
    g.WalkCount = c.walkCountIn;
    // As if the previous call stepped its tile down: a call that finds its tile home keeps this.
    g.TileStep = Down;
    g.Moved = false;
    // The blank's cell is taken before the call, so MoveText can tell which tile slid into it.
    const Cell blank{g.BlankCol, g.BlankRow};
    Cell tile = c.tile;
    Cell target = c.target;

    // AdvanceTile is handed the current blank as a column and a row.
    AdvanceTile(g, tile, target, g.BlankCol, g.BlankRow);

    EXPECT_EQ(BoardText(g), c.after);
    EXPECT_EQ(MoveText(g, blank), c.move);
    // StartBoard zeroed MoveCount, so one call may leave it at 1 only when a tile slid.
    EXPECT_EQ(g.MoveCount, std::string(c.move) == "-" ? 0 : 1);
    EXPECT_EQ(g.Moved, g.MoveCount == 1);
    EXPECT_EQ(g.WalkCount, c.walkCount);
    EXPECT_EQ(g.Arrived, c.arrived);
    EXPECT_EQ(DirectionName(DirectionOf(g.TileStep)), DirectionName(c.direction));
    // Whatever happens, TileStep stays a single unit step.
    EXPECT_EQ(std::abs(g.TileStep.Dx) + std::abs(g.TileStep.Dy), 1);
    EXPECT_EQ(LockedCells(g), c.lockedAfter);
    EXPECT_EQ(g.ProtectedLabel, c.protectedLabel);
    EXPECT_EQ(tile, c.tile);
    EXPECT_EQ(target, c.target);
}

// Tile 10 at (2, 3) must step up towards (2, 1); the blank lies right below it.
constexpr const char* BlankBelowTen = "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 0 14 15";

// In AlreadyHomeLocksItsCell, tile 1 already sits at (1, 1), so nothing moves and only that cell
// is locked. In AlreadyOnAForeignTargetLocksNothing, (2, 2) holds 8 rather than its own tile 5, so
// the call arrives without a lock.
INSTANTIATE_TEST_SUITE_P(Calls, AdvanceTileCase,
    ::testing::Values(AdvanceCase{"AlreadyHomeLocksItsCell", 3, 3, "1 2 3 / 4 5 6 / 7 0 8", {1, 1}, {1, 1},
                          "1 2 3 / 4 5 6 / 7 0 8", "-", 5, true, Direction::Down, "1,1", 5},
        AdvanceCase{"AlreadyOnAForeignTargetLocksNothing", 3, 3, "1 2 3 / 4 8 6 / 7 5 0", {2, 2}, {2, 2},
            "1 2 3 / 4 8 6 / 7 5 0", "-", 5, true, Direction::Down, "", 5},
        AdvanceCase{"DirectMoveHomeArrivesAndLocksEvenWithTheBudgetSpent", 3, 3, "1 2 3 / 4 5 6 / 0 7 8", {2, 3},
            {1, 3}, "1 2 3 / 4 5 6 / 7 0 8", "7 2,3 1,3", 100, true, Direction::Left, "1,3", 100},
        AdvanceCase{"DirectMoveShortOfTheTarget", 4, 4, "1 2 3 4 / 5 0 7 8 / 9 6 10 11 / 12 13 14 15", {2, 3}, {2, 1},
            "1 2 3 4 / 5 6 7 8 / 9 0 10 11 / 12 13 14 15", "6 2,3 2,2", 100, false, Direction::Up, "", 100},
        AdvanceCase{"DirectMoveOntoAForeignTargetArrivesUnlocked", 3, 3, "1 2 3 / 4 5 6 / 0 8 7", {2, 3}, {1, 3},
            "1 2 3 / 4 5 6 / 8 0 7", "8 2,3 1,3", 0, true, Direction::Left, ""},
        AdvanceCase{"BlankBesideButOffTheStepMeansAWalk", 4, 4, "1 2 3 4 / 5 6 0 8 / 9 10 11 12 / 13 14 15 7", {2, 2},
            {2, 1}, "1 2 0 4 / 5 6 3 8 / 9 10 11 12 / 13 14 15 7", "3 3,1 3,2", 1, false, Direction::Up, ""},
        AdvanceCase{"WalkRoundTheTileToTheBlankBelowIt", 4, 4, BlankBelowTen, {2, 3}, {2, 1},
            "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15", "14 3,4 2,4", 3, false, Direction::Up, ""},
        AdvanceCase{"PathThroughTheOriginSlidesTheTileItself", 4, 4, "1 2 0 4 / 5 6 3 8 / 9 10 11 12 / 13 14 15 7",
            {3, 2}, {1, 2}, "1 2 3 4 / 5 6 0 8 / 9 10 11 12 / 13 14 15 7", "3 3,2 3,1", 3, false, Direction::Left, ""},
        AdvanceCase{"ProtectedCellTurnsTheTilesOwnStep", 4, 4, BlankBelowTen, {2, 3}, {2, 1},
            "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15", "14 3,4 2,4", 1, false, Direction::Right, "", 0, {}, "6"},
        AdvanceCase{"LockedCellsLengthenTheWalk", 4, 4, BlankBelowTen, {2, 3}, {2, 1},
            "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15", "14 3,4 2,4", 5, false, Direction::Up, "3,3", 0, {{{3, 3}}}},
        AdvanceCase{"IgnoredLocksLeaveTheWalkShort", 4, 4, BlankBelowTen, {2, 3}, {2, 1},
            "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15", "14 3,4 2,4", 3, false, Direction::Up, "3,3", 0, {{{3, 3}}},
            NoTileLabel, true},
        AdvanceCase{"WalkThatCannotReachTheBlankSpendsTheBudget", 4, 4, "0 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 1",
            {2, 3}, {2, 2}, "0 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 1", "-", 100, false, Direction::Up, "2,1 1,2", 0,
            {{{2, 1}, {1, 2}}}},
        AdvanceCase{"ThreeStepWalkFitsFromNinetySeven", 4, 4, "1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 0 15", {2, 3},
            {2, 1}, "1 2 3 4 / 5 6 7 8 / 9 10 0 12 / 13 14 11 15", "11 3,3 3,4", 99, false, Direction::Up, "", 97},
        AdvanceCase{"FourStepWalkFailsFromNinetySeven", 4, 4, BlankBelowTen, {2, 3}, {2, 1}, BlankBelowTen, "-", 100,
            false, Direction::Up, "", 97},
        AdvanceCase{"NoWalkStepWithTheBudgetSpent", 4, 4, BlankBelowTen, {2, 3}, {2, 1}, BlankBelowTen, "-", 100, false,
            Direction::Up, "", 100},
        AdvanceCase{"WalkGoesStraightOnInTheTilesColumnBeyondIt", 4, 4, "5 2 3 4 / 1 6 7 8 / 9 10 11 12 / 0 13 15 14",
            {1, 2}, {1, 1}, "5 2 3 4 / 1 6 7 8 / 0 10 11 12 / 9 13 15 14", "9 1,3 1,4", 4, false, Direction::Up, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The walk of the first call traced again on each call, one cell shorter each time, until the tile
// itself can step.
TEST_F(TileStepperTest, SuccessiveCallsCarryTheBlankAlongThePath)
{
    // Tile 10 at (2, 3) is pushed towards (2, 1), with the blank starting at (2, 4).
    StartBoard(g, view, 4, 4, BlankBelowTen);
    struct Call {
        const char* move;
        std::int16_t walkCount;
    };
    // The blank goes (2, 4) to (3, 4), (3, 3), (3, 2) and (2, 2) round the tile, one cell per
    // call. The fifth call then slides tile 10 up into (2, 2).
    const Call calls[] = {{"14 3,4 2,4", 3}, {"11 3,3 3,4", 2}, {"7 3,2 3,3", 1}, {"6 2,2 3,2", 0}, {"10 2,3 2,2", 0}};
    for (const Call& call : calls) {
        // Zeroed before every call, so the budget never runs out and WalkCount reads as the steps
        // of the walk still left.
        g.WalkCount = 0;
        const Cell blank{g.BlankCol, g.BlankRow};
        AdvanceTile(g, {2, 3}, {2, 1}, g.BlankCol, g.BlankRow);
        EXPECT_EQ(MoveText(g, blank), call.move);
        EXPECT_EQ(g.WalkCount, call.walkCount);
        // The tile only reaches (2, 2), one short of the target (2, 1), so no call arrives.
        EXPECT_FALSE(g.Arrived);
    }
    EXPECT_EQ(BoardText(g), "1 2 3 4 / 5 10 6 8 / 9 0 7 12 / 13 14 11 15");
}

TEST_F(TileStepperTest, LockIfHomeLocksOnlyAHomeCellAndNeverUnlocks)
{
    // Tile 5 and tile 6 are exchanged; every other tile is home.
    SetBoard(g, 3, 3, "1 2 3 / 4 6 5 / 7 8 0");
    // (1, 1) holds tile 1, its own, so it is locked. (2, 2) holds 6, not 5, so it stays free.
    LockIfHome(g, {1, 1});
    LockIfHome(g, {2, 2});
    EXPECT_EQ(LockedCells(g), "1,1");
    // Locked is indexed by row and then column, so this locks cell (3, 2). That cell holds 5, not
    // its own tile 6, and LockIfHome still leaves the lock in place.
    g.Locked[2][3] = true;
    LockIfHome(g, {3, 2});
    EXPECT_EQ(LockedCells(g), "1,1 3,2");
}

TEST_F(TileStepperTest, WalkStepMovesThePointThenChoosesTowardsTheBlank)
{
    SetBoard(g, 4, 4, Solved4x4);
    // The point starts at (1, 1) with a step to the right, which carries it to (2, 1).
    Cell point{1, 1};
    Step step{1, 0};
    // From (2, 1), the cell (2, 4) lies straight below in the same column, so the new step chosen
    // is Down.
    WalkStep(g, point, {2, 4}, {3, 3}, step);
    EXPECT_EQ(point, (Cell{2, 1}));
    EXPECT_EQ(step, Down);
}

} // namespace
