// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/deal.h"

#include "core/board.h"
#include "core/game_start.h"
#include "core/solvable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

// One key per label of a board, in row order; a board has at most 100 cells.
using TextKeys = std::array<std::uint16_t, (GridSize - 1) * (GridSize - 1)>;

// Labels keep at most two characters and never a NUL, so their text order is the order of
// these keys: the first character's code, then the second's, an absent one counting as 0.
std::uint16_t TextOrderKey(const Label& label)
{
    const std::string_view text = label.Text();
    const unsigned first = text.size() > 0 ? static_cast<unsigned char>(text[0]) : 0;
    const unsigned second = text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0;
    return std::uint16_t(first << 8 | second);
}

// The keys of every cell but the blanks in row order: blanks take part in no pair.
int TextKeysWithoutBlanks(const Game& g, const LabelGrid& grid, TextKeys& keys)
{
    int count = 0;
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col)
            if (grid[row][col] != BlankLabel)
                keys[std::size_t(count++)] = TextOrderKey(grid[row][col]);
    return count;
}

// The pairs i < j with keys[i] > keys[j], counted while merge-sorting the first count keys:
// when a key of the right half goes first, it passes every key still waiting on the left.
// Equal keys leave the left half first, so they make no pair.
std::int16_t CountPairsOutOfOrder(TextKeys& keys, int count)
{
    int pairs = 0;
    TextKeys merged{};
    for (int width = 1; width < count; width *= 2) {
        for (int start = 0; start < count; start += 2 * width) {
            const int middle = std::min(start + width, count);
            const int end = std::min(start + 2 * width, count);
            int left = start;
            int right = middle;
            int out = start;
            while (left < middle && right < end) {
                if (keys[std::size_t(right)] < keys[std::size_t(left)]) {
                    pairs += middle - left;
                    merged[std::size_t(out++)] = keys[std::size_t(right++)];
                } else {
                    merged[std::size_t(out++)] = keys[std::size_t(left++)];
                }
            }
            while (left < middle)
                merged[std::size_t(out++)] = keys[std::size_t(left++)];
            while (right < end)
                merged[std::size_t(out++)] = keys[std::size_t(right++)];
        }
        keys = merged;
    }
    return std::int16_t(pairs);
}

std::int16_t CountGridInversions(const Game& g, const LabelGrid& grid)
{
    TextKeys keys{};
    const int count = TextKeysWithoutBlanks(g, grid, keys);
    return CountPairsOutOfOrder(keys, count);
}

} // namespace

void NewBoard(Game& g)
{
    NewBoard(g, g.Random.NextSeed());
}

void NewBoard(Game& g, std::uint64_t seed)
{
    g.View.DealStarted();
    DealFromSeed(g, seed);
    MakeBoardTheStart(g);
    g.Assisted = false;
}

// The shuffle the deal code's generator describes, step 3: Fisher-Yates from the tiles in order.
void ShuffleCells(int cols, int rows, DealStream& stream, BoardCells& cells)
{
    const int tiles = cols * rows - 1;
    for (int i = 0; i < tiles; ++i)
        cells[std::size_t(i)] = std::uint8_t(i + 1);
    for (int i = tiles - 1; i >= 1; --i)
        std::swap(cells[std::size_t(i)], cells[stream.Below(std::uint32_t(i + 1))]);
    cells[std::size_t(tiles)] = 0;
}

void ShuffleBoard(Game& g, DealStream& stream)
{
    g.View.WorkStarted();
    BoardCells cells{};
    ShuffleCells(g.NumCols, g.NumRows, stream, cells);
    for (int row = 1; row <= g.NumRows; ++row) {
        for (int col = 1; col <= g.NumCols; ++col) {
            const int cell = (row - 1) * g.NumCols + col;
            const int tile = cells[std::size_t(cell - 1)];
            g.Board[row][col] = tile == 0 ? BlankLabel : Label::OfNumber(tile);
            g.Goal[row][col] = cell == g.NumCols * g.NumRows ? BlankLabel : Label::OfNumber(cell);
        }
    }
    g.View.WorkFinished();
}

// DealFromSeed's attempts on cells alone: the same stream, and a parity test that refuses the
// same arrangements, since the blank stands bottom right in each.
BoardCells DealtCells(const DealCode& code)
{
    DealStream stream(code.Cols, code.Rows, code.Seed);
    BoardCells cells{};
    do
        ShuffleCells(code.Cols, code.Rows, stream, cells);
    while (!CellsCanBeSolved(code.Cols, code.Rows, cells));
    return cells;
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

InversionCounts CountInversions(const Game& g)
{
    return {CountGridInversions(g, g.Board), CountGridInversions(g, g.Goal)};
}

// Both counts use the same text order and the blank stands in the same cell on both sides, so
// their difference has the parity of the tile exchanges that turn the goal into the board.
bool CheckParity(const Game& g)
{
    const InversionCounts counts = CountInversions(g);
    return std::abs(counts.Board - counts.Goal) % 2 == 0;
}
