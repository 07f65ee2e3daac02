// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's groups against the classic solver itself: dealt boards solved tick by tick, with
// each tile the solver goes for read from its search.
#include "solver/solve_order.h"

#include "core/board.h"
#include "core/deal.h"
#include "tests/solver/solver_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct OrderCase {
    std::int16_t cols;
    std::int16_t rows;
    std::uint64_t seed;
};

void PrintTo(const OrderCase& c, std::ostream* out)
{
    *out << c.cols << " x " << c.rows << ", seed " << c.seed;
}

Cell HomeOf(int tile, int cols)
{
    return {std::int16_t((tile - 1) % cols + 1), std::int16_t((tile - 1) / cols + 1)};
}

int GroupOfTile(int tile, int cols, int rows)
{
    return SolveGroupOf(HomeOf(tile, cols), cols, rows);
}

// Every tile of a group before `group` stands at home.
bool EarlierGroupsHome(const Game& g, int group)
{
    for (int tile = 1; tile < g.NumCols * g.NumRows; ++tile) {
        const Cell home = HomeOf(tile, g.NumCols);
        if (GroupOfTile(tile, g.NumCols, g.NumRows) < group && LabelAt(g.Board, home).TileNumber() != tile)
            return false;
    }
    return true;
}

class SolveOrder : public ::testing::TestWithParam<OrderCase> {
protected:
    RecordingView view;
    Game g{view};
};

// The solver goes for the tiles group by group, never back to an earlier one, to the last; when it
// first goes for a tile of a group, every earlier group is home, those it passed by as home already
// too.
TEST_P(SolveOrder, GroupsFollowTheClassicSolver)
{
    const auto [cols, rows, seed] = GetParam();
    g.NumCols = cols;
    g.NumRows = rows;
    NewBoard(g, seed);
    g.BlankCol = cols;
    g.BlankRow = rows;
    view.PlaceTiles(g);
    g.MoveCount = 0;
    ResetSolver(g);
    SCOPED_TRACE(BoardText(g));

    int group = 0;
    for (int tick = 0; !g.Solved && tick < 50000; ++tick) {
        PlayTick(g);
        const int tile = g.SearchLabel.TileNumber();
        if (tile <= 0)
            continue;
        const int tileGroup = GroupOfTile(tile, cols, rows);
        ASSERT_GE(tileGroup, group) << "tile " << tile << " at tick " << tick;
        if (tileGroup > group) {
            ASSERT_TRUE(EarlierGroupsHome(g, tileGroup)) << "tile " << tile << " at tick " << tick;
        }
        group = tileGroup;
    }
    ASSERT_TRUE(g.Solved);
    EXPECT_EQ(group, SolveGroupCount(cols, rows) - 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SolveOrder,
    ::testing::Values(OrderCase{3, 3, 11}, OrderCase{3, 3, 12}, OrderCase{4, 4, 21}, OrderCase{4, 4, 22},
        OrderCase{10, 3, 31}, OrderCase{10, 3, 32}, OrderCase{3, 10, 41}, OrderCase{3, 10, 42}, OrderCase{5, 7, 51},
        OrderCase{5, 7, 52}, OrderCase{10, 10, 61}));

// Each row but the last two its own group from the top, the last two rows' columns from the left,
// the corner last: written out for a board of 5 x 4.
TEST(SolveOrder, GroupsOfFiveByFour)
{
    const char* const groups = "0 0 0 0 0 / 1 1 1 1 1 / 2 3 4 5 5 / 2 3 4 5 5";
    std::string drawn;
    for (std::int16_t row = 1; row <= 4; ++row) {
        for (std::int16_t col = 1; col <= 5; ++col)
            drawn += std::to_string(SolveGroupOf({col, row}, 5, 4)) + (col < 5 ? " " : "");
        drawn += row < 4 ? " / " : "";
    }
    EXPECT_EQ(drawn, groups);
    EXPECT_EQ(SolveGroupCount(5, 4), 6);
}

} // namespace
