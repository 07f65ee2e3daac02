// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/auto_play.h"

#include "core/board.h"
#include "core/deal.h"
#include "tests/solver/solver_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct SizeCase {
    std::int16_t cols;
    std::int16_t rows;
    int boards;
};

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.boards << " boards of " << c.cols << " x " << c.rows;
}

// Every label once and the blank where BlankCol and BlankRow say.
bool HoldsEveryTileOnce(const Game& g)
{
    // Sized for boards of up to 100 cells, as on 10 x 10; labels below zero are not counted.
    int seen[100] = {};
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col) {
            const int tile = g.Board[row][col].TileNumber();
            if (tile >= 0)
                ++seen[tile];
        }
    // Checks labels 1 to cols*rows-1, so on 3 x 3 each of 1 to 8 must appear exactly once; index 0
    // is never checked.
    for (int tile = 1; tile < g.NumCols * g.NumRows; ++tile)
        if (seen[tile] != 1)
            return false;
    return g.Board[g.BlankRow][g.BlankCol] == BlankLabel;
}

class SeededBoards : public ::testing::TestWithParam<SizeCase> {
protected:
    RecordingView view;
    Game g{view};

    // Seeding with Repeat gives the same board for a seed on every run; the blank is then put in
    // the bottom-right corner.
    void Deal(std::uint64_t seed)
    {
        g.NumCols = GetParam().cols;
        g.NumRows = GetParam().rows;
        g.Random.Repeat(seed);
        NewBoard(g);
        g.BlankCol = g.NumCols;
        g.BlankRow = g.NumRows;
    }

    // A player's random slides: the blank ends anywhere on the board.
    void ScrambleByHand(std::uint32_t seed)
    {
        std::mt19937 random(seed);
        constexpr Step steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        // A step that would leave the board is skipped rather than retried, so fewer than 500
        // slides may happen.
        for (int slide = 0; slide < 500; ++slide) {
            Cell tile = Cell{g.BlankCol, g.BlankRow} + steps[random() % 4];
            if (tile.Col >= 1 && tile.Col <= g.NumCols && tile.Row >= 1 && tile.Row <= g.NumRows)
                MoveTile(g, tile.Col, tile.Row, g.BlankCol, g.BlankRow);
        }
    }

    // Ticks until the board is solved, at most one move each, the board intact throughout.
    void SolveToTheEnd()
    {
        // Clears the move and finish counts and resets the solver, so each board in a test's loop
        // is judged alone.
        g.MoveCount = 0;
        view.AutoPlayFinishes = 0;
        view.PlaceTiles(g);
        ResetSolver(g);
        const std::string start = BoardText(g);
        SCOPED_TRACE(start);
        int tick = 0;
        // The 20000-tick cap turns a solver that never finishes into a failure rather than a hang.
        while (!g.Solved && tick < 20000) {
            PlayTick(g);
            ++tick;
            // The first broken board stops this solve, so later ticks do not pile up failures.
            if (!HoldsEveryTileOnce(g)) {
                ADD_FAILURE() << "board broken at tick " << tick;
                return;
            }
        }
        EXPECT_TRUE(g.Solved) << "unsolved after " << tick << " ticks: " << BoardText(g);
        EXPECT_EQ(view.AutoPlayFinishes, 1);
        // Clears Solved, which the loop tests, so the next board dealt in the same test is played.
        g.Solved = false;
    }
};

TEST_P(SeededBoards, DealtBoardsAreSolved)
{
    for (int board = 0; board < GetParam().boards; ++board) {
        Deal(std::uint64_t(1000 + board));
        SolveToTheEnd();
    }
}

TEST_P(SeededBoards, BoardsScrambledByHandAreSolved)
{
    for (int board = 0; board < GetParam().boards; ++board) {
        // Seeds start at 2000, so these boards differ from those dealt from 1000 in the other
        // test.
        Deal(std::uint64_t(2000 + board));
        ScrambleByHand(std::uint32_t(board));
        SolveToTheEnd();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SeededBoards,
    ::testing::Values(SizeCase{3, 3, 30}, SizeCase{4, 4, 20}, SizeCase{5, 5, 10}, SizeCase{4, 3, 20},
        SizeCase{3, 4, 20}, SizeCase{6, 4, 10}, SizeCase{10, 3, 10}, SizeCase{3, 10, 20}, SizeCase{10, 10, 2}),
    [](const auto& info) { return std::to_string(info.param.cols) + "x" + std::to_string(info.param.rows); });

} // namespace
