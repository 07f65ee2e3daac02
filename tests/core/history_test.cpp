// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo in the game core: the tile slides back, the count follows it, and the ring keeps
// the newest moves.
#include "core/board.h"
#include "core/history.h"
#include "core/save_file.h"
#include "tests/core/save_file_support.h"
#include "tests/support/board_text.h"
#include "tests/support/play_text.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct HistoryTest : ::testing::Test {
    RecordingView view;
    Game g{view};
};

struct UndoCase {
    const char* name;
    const char* actions;
    const char* after;
    std::int16_t moves;
    bool canUndo;
    bool canRedo;
};

class UndoRedo : public HistoryTest, public ::testing::WithParamInterface<UndoCase> {};

// From "1 2 3 / 4 0 5 / 6 7 8" with Moves at 4, as a loaded game brings it.
TEST_P(UndoRedo, BoardCountAndWhatIsLeft)
{
    const UndoCase c = GetParam();
    SetBoard(g, 3, 3, "1 2 3 / 4 0 5 / 6 7 8");
    g.MoveCount = 4;
    view.ShownMoveCount = 4;

    Play(g, c.actions);

    EXPECT_EQ(BoardText(g), c.after);
    EXPECT_EQ(g.MoveCount, c.moves);
    EXPECT_EQ(view.ShownMoveCount, c.moves);
    EXPECT_EQ(CanUndo(g), c.canUndo);
    EXPECT_EQ(CanRedo(g), c.canRedo);
    EXPECT_EQ(LabelAt(g.Board, Cell{g.BlankCol, g.BlankRow}), BlankLabel);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndoRedo,
    ::testing::Values(UndoCase{"OneMoveTakenBack", "L u", "1 2 3 / 4 0 5 / 6 7 8", 4, false, true},
        UndoCase{"MadeAgain", "L u r", "1 2 3 / 4 5 0 / 6 7 8", 5, true, false},
        UndoCase{"EachWay", "U R D L", "1 2 3 / 7 0 5 / 4 6 8", 8, true, false},
        UndoCase{"EachWayTakenBack", "U R D L u u u u", "1 2 3 / 4 0 5 / 6 7 8", 4, false, true},
        UndoCase{"TwoBackOneAgain", "L D u u r", "1 2 3 / 4 5 0 / 6 7 8", 5, true, true},
        UndoCase{"NewMoveEndsRedo", "L D u u U", "1 2 3 / 4 7 5 / 6 0 8", 5, true, false},
        UndoCase{"NothingToUndo", "u", "1 2 3 / 4 0 5 / 6 7 8", 4, false, false},
        UndoCase{"NothingToRedo", "L r", "1 2 3 / 4 5 0 / 6 7 8", 5, true, false},
        UndoCase{"RefusedSlideIsNoMove", "L L u", "1 2 3 / 4 0 5 / 6 7 8", 4, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The tile goes back the way it came, and the view hears of each slide as of any move.
TEST_F(HistoryTest, UndoAndRedoReportTheSlides)
{
    SetBoard(g, 3, 3, "1 2 3 / 4 0 5 / 6 7 8");
    view.PlaceTiles(g);
    Play(g, "L U");
    view.TileMoves = 0;

    UndoMove(g);
    EXPECT_EQ(view.TileMoves, 1);
    EXPECT_EQ(view.LastFrom, (Cell{3, 2}));
    EXPECT_EQ(view.TileCell[8], (Cell{3, 3}));

    UndoMove(g);
    EXPECT_EQ(view.TileMoves, 2);
    EXPECT_EQ(view.TileCell[5], (Cell{3, 2}));

    g.Moved = false;
    RedoMove(g);
    EXPECT_EQ(view.TileMoves, 3);
    EXPECT_EQ(view.LastFrom, (Cell{3, 2}));
    EXPECT_EQ(view.TileCell[5], (Cell{2, 2}));
    EXPECT_TRUE(g.Moved);
}

struct CapCase {
    const char* name;
    std::int16_t start;
    const char* actions;
    std::int16_t moves;
};

class CountAtItsTop : public HistoryTest, public ::testing::WithParamInterface<CapCase> {};

// A move that did not raise the count at its top is not taken off it either, so undo and redo
// always bring back the count a board was shown with.
TEST_P(CountAtItsTop, UndoTakesOffOnlyWhatTheMoveAdded)
{
    const CapCase c = GetParam();
    SetBoard(g, 3, 3, "1 2 3 / 4 0 5 / 6 7 8");
    g.MoveCount = c.start;

    Play(g, c.actions);

    EXPECT_EQ(g.MoveCount, c.moves);
    EXPECT_EQ(view.ShownMoveCount, c.moves);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountAtItsTop,
    ::testing::Values(CapCase{"UncountedMoveTakenBack", 32767, "L u", 32767},
        CapCase{"UncountedMoveMadeAgain", 32767, "L u r", 32767},
        CapCase{"LastCountedThenUncounted", 32766, "L U", 32767},
        CapCase{"UncountedOneTakenBack", 32766, "L U u", 32767}, CapCase{"BothTakenBack", 32766, "L U u u", 32766},
        CapCase{"BothMadeAgain", 32766, "L U u u r r", 32767},
        CapCase{"BackDownAndUpAgain", 32766, "L U u u r", 32767}),
    [](const auto& info) { return std::string(info.param.name); });

// 32770 moves: the ring keeps the newest 32767, so undo stops at the board after the first three.
// Those three are the moves counted for that board, and the count shown agrees with it.
TEST_F(HistoryTest, FullRingKeepsTheNewestMoves)
{
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 8 0");
    Play(g, "D R D");
    const std::string afterThree = BoardText(g);
    for (int move = 0; move < HistoryCapacity; ++move)
        Slide(g, move % 2 == 0 ? 'L' : 'R');
    const std::string last = BoardText(g);
    ASSERT_EQ(g.MoveCount, 32767);

    int undone = 0;
    while (CanUndo(g)) {
        UndoMove(g);
        ++undone;
    }
    UndoMove(g);

    EXPECT_EQ(undone, HistoryCapacity);
    EXPECT_EQ(BoardText(g), afterThree);
    EXPECT_EQ(g.MoveCount, 3);
    while (CanRedo(g))
        RedoMove(g);
    EXPECT_EQ(BoardText(g), last);
    EXPECT_EQ(g.MoveCount, 32767);
}

// A new board and a loaded one start with nothing to undo or redo.
TEST_F(HistoryTest, DealAndOpenForgetEveryMove)
{
    ScratchFolder folder;
    SetBoard(g, 3, 3, "1 2 3 / 4 0 5 / 6 7 8");
    g.GamePath = folder.File("game.puz");
    WriteGame(g);
    ASSERT_FALSE(g.FileFailed);

    Play(g, "L D u");
    ASSERT_TRUE(CanUndo(g) && CanRedo(g));
    ReadGame(g);
    ASSERT_FALSE(g.FileFailed);
    EXPECT_FALSE(CanUndo(g));
    EXPECT_FALSE(CanRedo(g));

    Play(g, "L D u");
    SetupLayout(g);
    EXPECT_FALSE(CanUndo(g));
    EXPECT_FALSE(CanRedo(g));
}

} // namespace
