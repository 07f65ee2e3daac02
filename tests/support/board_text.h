// SPDX-License-Identifier: GPL-3.0-or-later
// Boards written as text in tests: cells in row order separated by spaces, rows by "/" for the
// reader's eye, the blank as 0. "1 2 3 / 4 5 6 / 7 8 0" is the solved 3 x 3 board.
#pragma once

#include "core/game.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

// Fills the goal by the goal rule for the current size.
inline void SetGoal(Game& g)
{
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col)
            g.Goal[row][col] = Label::OfNumber((row - 1) * g.NumCols + col);
    g.Goal[g.NumRows][g.NumCols] = BlankLabel;
}

// Sets the size, the board, the goal and the blank's cell.
inline void SetBoard(Game& g, int cols, int rows, std::string_view text)
{
    g.NumCols = std::int16_t(cols);
    g.NumRows = std::int16_t(rows);
    std::istringstream in{std::string(text)};
    std::string word;
    int cell = 0;
    while (in >> word) {
        if (word == "/")
            continue;
        if (cell >= cols * rows)
            throw std::invalid_argument("too many cells in board text");
        const int row = cell / cols + 1;
        const int col = cell % cols + 1;
        const int number = std::stoi(word);
        g.Board[row][col] = number == 0 ? BlankLabel : Label::OfNumber(number);
        if (number == 0) {
            g.BlankCol = std::int16_t(col);
            g.BlankRow = std::int16_t(row);
        }
        ++cell;
    }
    if (cell != cols * rows)
        throw std::invalid_argument("too few cells in board text");
    SetGoal(g);
}

// The board in the same notation, rows separated by " / ".
inline std::string BoardText(const Game& g)
{
    std::string text;
    for (int row = 1; row <= g.NumRows; ++row) {
        if (row > 1)
            text += " / ";
        for (int col = 1; col <= g.NumCols; ++col) {
            if (col > 1)
                text += ' ';
            const Label& label = g.Board[row][col];
            text += label == BlankLabel ? std::string("0") : std::string(label.Text());
        }
    }
    return text;
}
