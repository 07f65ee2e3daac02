#include "deal.h"

#include "board.h"

#include <array>
#include <cstdlib>

void NewBoard(Game& g)
{
    g.View.HideSizeLabel();
    g.View.HidePlayControls();
    do
        ShuffleBoard(g);
    while (!CheckParity(g));
}

void ShuffleBoard(Game& g)
{
    g.View.ShowWorkingNotice();
    g.Random.Reseed();
    ClearBoard(g);
    const int cells = g.NumCols * g.NumRows;
    // A tile's label stands on the board exactly when the tile has been dealt, so a flag per tile
    // number rejects the same draws as looking for the label would, without a scan per draw.
    std::array<bool, (GridSize - 1) * (GridSize - 1)> dealt{};
    for (int row = 1; row <= g.NumRows; ++row) {
        for (int col = 1; col <= g.NumCols; ++col) {
            if (row == g.NumRows && col == g.NumCols)
                continue;
            int tile;
            do
                tile = int((cells - 1) * g.Random.Next() + 1);
            while (dealt[std::size_t(tile)]);
            dealt[std::size_t(tile)] = true;
            g.Board[row][col] = Label::OfNumber(tile);
            g.Goal[row][col] = Label::OfNumber((row - 1) * g.NumCols + col);
        }
    }
    g.Board[g.NumRows][g.NumCols] = BlankLabel;
    g.Goal[g.NumRows][g.NumCols] = BlankLabel;
    g.View.HideWorkingNotice();
}

InversionCounts CountInversionsAfter(const Game& g, std::int16_t col, std::int16_t row)
{
    InversionCounts counts;
    const Label& board = g.Board[row][col];
    const Label& goal = g.Goal[row][col];
    int laterCol = col + 1;
    for (int laterRow = row; laterRow <= g.NumRows; ++laterRow, laterCol = 1) {
        for (; laterCol <= g.NumCols; ++laterCol) {
            const Label& laterBoard = g.Board[laterRow][laterCol];
            const Label& laterGoal = g.Goal[laterRow][laterCol];
            if (board > laterBoard && board != BlankLabel && laterBoard != BlankLabel)
                ++counts.Board;
            if (goal > laterGoal && goal != BlankLabel && laterGoal != BlankLabel)
                ++counts.Goal;
        }
    }
    return counts;
}

// Both counts use the same text order and the blank stands in the same cell on both sides, so
// their difference has the parity of the tile exchanges that turn the goal into the board.
bool CheckParity(const Game& g)
{
    std::int16_t boardInversions = 0;
    std::int16_t goalInversions = 0;
    for (std::int16_t row = 1; row <= g.NumRows; ++row) {
        for (std::int16_t col = 1; col <= g.NumCols; ++col) {
            const InversionCounts counts = CountInversionsAfter(g, col, row);
            boardInversions = std::int16_t(boardInversions + counts.Board);
            goalInversions = std::int16_t(goalInversions + counts.Goal);
        }
    }
    return std::abs(boardInversions - goalInversions) % 2 == 0;
}
