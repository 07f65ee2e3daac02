// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_board.h"

bool ShortestSupported(int cols, int rows) { return cols >= 3 && rows >= 3 && cols * rows <= MaxShortestCells; }

bool ReadTileBoard(const Game& g, TileBoard& board)
{
    if (!ShortestSupported(g.NumCols, g.NumRows))
        return false;
    std::array<int, MaxShortestCells> cells{};
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col) {
            const Label& label = g.Board[row][col];
            cells[std::size_t((row - 1) * g.NumCols + col - 1)] = label == BlankLabel ? 0 : label.TileNumber();
        }
    return MakeTileBoard(g.NumCols, g.NumRows, std::span(cells.data(), std::size_t(g.NumCols * g.NumRows)), board);
}

bool MakeTileBoard(int cols, int rows, std::span<const int> cells, TileBoard& board)
{
    if (!ShortestSupported(cols, rows) || int(cells.size()) != cols * rows)
        return false;
    std::array<bool, MaxShortestCells> seen{};
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        const int tile = cells[cell];
        if (tile < 0 || tile >= int(cells.size()) || seen[std::size_t(tile)])
            return false;
        seen[std::size_t(tile)] = true;
        board.Tiles[cell] = std::uint8_t(tile);
    }
    board.Cols = cols;
    board.Rows = rows;
    return true;
}

// Every slide is one exchange of the blank with a tile and moves the blank one cell, so the parity of
// the board's arrangement, the blank counted as a tile, always equals the parity of the blank's
// distance from its goal cell; on a board with two rows and columns or more that is all it takes.
bool IsSolvable(const TileBoard& board)
{
    const int cells = board.Cols * board.Rows;
    std::array<int, MaxShortestCells> homeOf{};
    for (int cell = 0; cell < cells; ++cell)
        homeOf[std::size_t(cell)] = board.Tiles[std::size_t(cell)] == 0 ? cells - 1 : board.Tiles[std::size_t(cell)] - 1;

    int exchanges = 0;
    std::array<bool, MaxShortestCells> visited{};
    for (int cell = 0; cell < cells; ++cell) {
        int length = 0;
        for (int at = cell; !visited[std::size_t(at)]; at = homeOf[std::size_t(at)], ++length)
            visited[std::size_t(at)] = true;
        if (length > 0)
            exchanges += length - 1;
    }

    int blank = 0;
    while (board.Tiles[std::size_t(blank)] != 0)
        ++blank;
    const int blankDistance = (board.Cols - 1 - blank % board.Cols) + (board.Rows - 1 - blank / board.Cols);
    return exchanges % 2 == blankDistance % 2;
}

TileBoard Mirrored(const TileBoard& board)
{
    TileBoard mirrored;
    mirrored.Cols = board.Rows;
    mirrored.Rows = board.Cols;
    const int cells = board.Cols * board.Rows;
    for (int cell = 0; cell < cells; ++cell) {
        const int tile = board.Tiles[std::size_t(cell)];
        const int mirroredTile = tile == 0 ? 0 : MirroredCell(tile - 1, board.Cols, board.Rows) + 1;
        mirrored.Tiles[std::size_t(MirroredCell(cell, board.Cols, board.Rows))] = std::uint8_t(mirroredTile);
    }
    return mirrored;
}
