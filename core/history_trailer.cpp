// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history_trailer.h"

#include "core/board.h"
#include "core/move_bound.h"

#include <algorithm>

namespace {

constexpr std::array<unsigned char, 4> Magic{'T', 'V', 'H', 'S'};
constexpr unsigned char UntimedVersion = 1;
constexpr unsigned char TimedVersion = 2;
constexpr int UnknownBest = 65535;

// The reflected CRC-32 of polynomial 0x04C11DB7, as zlib and PNG compute it.
constexpr std::array<std::uint32_t, 256> CrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        table[byte] = crc;
    }
    return table;
}();

std::uint32_t Crc32(std::span<const unsigned char> bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char byte : bytes)
        crc = CrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// A board's cells with the blank's index, on which moves are made and taken back by arithmetic
// alone: no view is told and nothing slides.
struct ScratchBoard {
    int Cols = 0;
    int Rows = 0;
    std::array<unsigned char, MaxFileCells> Cells{};
    int Blank = -1;
};

ScratchBoard ScratchOf(const FileBoard& board, const std::array<unsigned char, MaxFileCells>& cells)
{
    ScratchBoard scratch{board.Cols, board.Rows, cells, -1};
    const int count = board.Cols * board.Rows;
    const auto blank = std::find(scratch.Cells.begin(), scratch.Cells.begin() + count, BlankCellByte);
    if (blank != scratch.Cells.begin() + count)
        scratch.Blank = int(blank - scratch.Cells.begin());
    return scratch;
}

// Slides the tile one step from the blank into it: the tile that slid the given way when the step
// is backwards (a move made), the one beyond the blank that way when it is forwards (a move taken
// back). False, with the board unchanged, when no tile stands there.
bool SlideFrom(ScratchBoard& scratch, SlideWay way, bool takenBack)
{
    static constexpr int Dx[] = {-1, 1, 0, 0};
    static constexpr int Dy[] = {0, 0, -1, 1};
    const int sign = takenBack ? 1 : -1;
    const int col = scratch.Blank % scratch.Cols + sign * Dx[int(way)];
    const int row = scratch.Blank / scratch.Cols + sign * Dy[int(way)];
    if (col < 0 || col >= scratch.Cols || row < 0 || row >= scratch.Rows)
        return false;
    const int tile = row * scratch.Cols + col;
    std::swap(scratch.Cells[std::size_t(tile)], scratch.Cells[std::size_t(scratch.Blank)]);
    scratch.Blank = tile;
    return true;
}

// The record's start board as the file would hold it; a cell with no tile's label holds 0,
// which no board part ever does.
std::array<unsigned char, MaxFileCells> StartCellsOf(const Game& g)
{
    std::array<unsigned char, MaxFileCells> cells{};
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col) {
            const Label& label = g.StartBoard[row][col];
            const int number = label.TileNumber();
            cells[std::size_t((row - 1) * g.NumCols + col - 1)] = label == BlankLabel ? BlankCellByte
                                                                  : number > 0 ? static_cast<unsigned char>(number)
                                                                               : 0;
        }
    return cells;
}

void PutNumber(std::vector<unsigned char>& bytes, unsigned number, int size)
{
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<unsigned char>(number >> shift));
}

unsigned NumberAt(std::span<const unsigned char> bytes, std::size_t at, int size)
{
    unsigned number = 0;
    for (int i = 0; i < size; ++i)
        number = number << 8 | bytes[at + std::size_t(i)];
    return number;
}

// A Best that no solution of the start could have, as a file written by hand or by another program
// may hold under a right checksum, would stand as the number to beat for good: it is taken as
// unknown instead, and worked out again where it can be.
bool BestFits(const FileBoard& board, const std::array<unsigned char, MaxFileCells>& startCells, int best)
{
    const std::size_t cells = std::size_t(board.Cols * board.Rows);
    std::array<std::uint8_t, MaxFileCells> tiles{};
    std::transform(startCells.begin(), startCells.begin() + std::ptrdiff_t(cells), tiles.begin(),
        [](unsigned char cell) { return cell == BlankCellByte ? std::uint8_t(0) : cell; });
    return BestIsPossible(board.Cols, board.Rows, std::span(tiles).first(cells), best);
}

// The clock of a version 2 trailer, after the moves: a time for each, the total and whether it
// started. Times points into the trailer's bytes.
struct TrailerClock {
    const unsigned char* Times = nullptr;
    std::uint32_t TotalMs = 0;
    bool Started = false;
};

// Every time a clock could have shown: none above the total, none before the clock started, and
// the moves done in the order they were made, so never going down.
bool ReadClock(std::span<const unsigned char> bytes, std::size_t timesAt, int undo, int redo, TrailerClock& clock)
{
    const std::size_t totalAt = timesAt + 4 * std::size_t(undo + redo);
    const unsigned total = NumberAt(bytes, totalAt, 4);
    const unsigned char started = bytes[totalAt + 4];
    if (started > 1 || (started == 0 && total != 0))
        return false;
    unsigned previous = 0;
    for (int i = 0; i < undo + redo; ++i) {
        const unsigned time = NumberAt(bytes, timesAt + 4 * std::size_t(i), 4);
        if (time > total || (i < undo && time < previous))
            return false;
        previous = time;
    }
    clock = {bytes.data() + timesAt, total, started == 1};
    return true;
}

} // namespace

FileBoard FileBoardOf(const Game& g)
{
    FileBoard board{g.NumCols, g.NumRows, g.MoveCount, {}};
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col) {
            const Label& label = g.Board[row][col];
            board.Cells[std::size_t((row - 1) * g.NumCols + col - 1)] = static_cast<unsigned char>(
                label == BlankLabel ? BlankCellByte : label.TileNumber());
        }
    return board;
}

bool KeptStartOf(const Game& g, const FileBoard& board, FileBoard& start)
{
    const MoveHistory& history = g.History;
    ScratchBoard scratch = ScratchOf(board, board.Cells);
    if (scratch.Blank < 0)
        return false;
    int counted = 0;
    for (int i = history.Done - 1; i >= 0; --i) {
        const PastMove& move = MoveFromOldest(history, i);
        if (!SlideFrom(scratch, move.Way, true))
            return false;
        counted += move.Counted ? 1 : 0;
    }
    if (board.MoveCount - counted < 0)
        return false;
    start = {board.Cols, board.Rows, std::int16_t(board.MoveCount - counted), scratch.Cells};
    return true;
}

void AppendTrailer(const Game& g, const FileBoard& board, std::vector<unsigned char>& bytes)
{
    const MoveHistory& history = g.History;
    FileBoard start;
    if (!KeptStartOf(g, board, start))
        return;
    const int startCount = start.MoveCount;
    // Best belongs to the record's start; a start moved on by a forgetful ring has none known.
    const bool bestKnown = g.StartBest >= 0 && startCount == g.StartMoveCount
                           && std::equal(start.Cells.begin(), start.Cells.begin() + board.Cols * board.Rows,
                               StartCellsOf(g).begin());
    if (history.Done == 0 && history.Undone == 0 && !bestKnown && !g.Clock.Started)
        return;

    const std::size_t boardPart = bytes.size();
    bytes.insert(bytes.end(), Magic.begin(), Magic.end());
    bytes.push_back(TimedVersion);
    bytes.insert(bytes.end(), start.Cells.begin(), start.Cells.begin() + board.Cols * board.Rows);
    PutNumber(bytes, unsigned(startCount), 2);
    PutNumber(bytes, bestKnown ? unsigned(g.StartBest) : unsigned(UnknownBest), 2);
    PutNumber(bytes, unsigned(history.Done), 2);
    PutNumber(bytes, unsigned(history.Undone), 2);
    for (int i = 0; i < history.Done + history.Undone; ++i)
        bytes.push_back(static_cast<unsigned char>(LetterOf(MoveFromOldest(history, i).Way)));
    for (int i = 0; i < history.Done + history.Undone; ++i)
        PutNumber(bytes, MoveFromOldest(history, i).TimeMs, 4);
    PutNumber(bytes, ElapsedMs(g.Clock), 4);
    bytes.push_back(g.Clock.Started ? 1 : 0);
    const auto trailer = std::span<const unsigned char>(bytes).subspan(boardPart);
    PutNumber(bytes, Crc32(trailer), 4);

    // What the reader would not take is not written: the board part then stands alone.
    TrailerHistory check;
    if (!ReadTrailer(board, std::span<const unsigned char>(bytes).subspan(boardPart), check))
        bytes.resize(boardPart);
}

bool ReadTrailer(const FileBoard& board, std::span<const unsigned char> bytes, TrailerHistory& history)
{
    const std::size_t cells = std::size_t(board.Cols * board.Rows);
    if (bytes.size() < TrailerSizeWithoutCellsAndMoves + cells || !std::equal(Magic.begin(), Magic.end(), bytes.begin())
        || (bytes[4] != UntimedVersion && bytes[4] != TimedVersion))
        return false;
    const bool timed = bytes[4] == TimedVersion;
    const unsigned startCount = NumberAt(bytes, 5 + cells, 2);
    const unsigned best = NumberAt(bytes, 7 + cells, 2);
    const unsigned undo = NumberAt(bytes, 9 + cells, 2);
    const unsigned redo = NumberAt(bytes, 11 + cells, 2);
    const std::size_t movesAt = 13 + cells;
    const std::size_t size = timed ? TimedTrailerSizeWithoutCellsAndMoves + cells
                                         + TimedTrailerBytesPerMove * (undo + redo)
                                   : TrailerSizeWithoutCellsAndMoves + cells + undo + redo;
    if (bytes.size() != size || Crc32(bytes.first(bytes.size() - 4)) != NumberAt(bytes, bytes.size() - 4, 4))
        return false;
    if (startCount > unsigned(MaxMoveCount) || (best > unsigned(MaxMoveCount) && best != unsigned(UnknownBest))
        || undo + redo > unsigned(HistoryCapacity))
        return false;
    TrailerClock clock;
    if (timed && !ReadClock(bytes, movesAt + undo + redo, int(undo), int(redo), clock))
        return false;

    std::array<unsigned char, MaxFileCells> startCells{};
    std::copy_n(bytes.begin() + 5, cells, startCells.begin());
    // Sliding keeps the tiles, so a start that reaches the board's cells holds each tile once.
    ScratchBoard scratch = ScratchOf(board, startCells);
    if (scratch.Blank < 0)
        return false;
    // The undo moves, made from the start and counted as play counts them, reach the board part.
    int count = int(startCount);
    for (std::size_t i = 0; i < undo; ++i) {
        SlideWay way;
        if (!WayOfLetter(bytes[movesAt + i], way) || !SlideFrom(scratch, way, false))
            return false;
        if (count < MaxMoveCount)
            ++count;
    }
    if (!std::equal(board.Cells.begin(), board.Cells.begin() + std::ptrdiff_t(cells), scratch.Cells.begin())
        || count != board.MoveCount)
        return false;
    // Redo makes the rest from there.
    for (std::size_t i = undo; i < undo + redo; ++i) {
        SlideWay way;
        if (!WayOfLetter(bytes[movesAt + i], way) || !SlideFrom(scratch, way, false))
            return false;
    }

    history.StartCells = startCells;
    history.StartMoveCount = std::int16_t(startCount);
    const bool bestKnown = best != unsigned(UnknownBest) && BestFits(board, startCells, int(best));
    history.StartBest = bestKnown ? std::int16_t(best) : std::int16_t(-1);
    history.Undo = int(undo);
    history.Redo = int(redo);
    history.Moves = bytes.data() + movesAt;
    history.Times = clock.Times;
    history.ClockMs = clock.TotalMs;
    history.ClockStarted = clock.Started;
    return true;
}

void RestoreHistory(Game& g, const TrailerHistory& trailer)
{
    g.StartBoard = LabelGrid{};
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col) {
            const unsigned char cell = trailer.StartCells[std::size_t((row - 1) * g.NumCols + col - 1)];
            g.StartBoard[row][col] = cell == BlankCellByte ? BlankLabel : Label::OfNumber(cell);
        }
    g.StartMoveCount = trailer.StartMoveCount;
    g.StartBest = trailer.StartBest;
    CarryClock(g.Clock, trailer.ClockMs, trailer.ClockStarted);

    MoveHistory& history = g.History;
    history.Oldest = 0;
    history.Done = std::int16_t(trailer.Undo);
    history.Undone = std::int16_t(trailer.Redo);
    int count = trailer.StartMoveCount;
    for (int i = 0; i < trailer.Undo + trailer.Redo; ++i) {
        PastMove& move = history.Moves[std::size_t(i)];
        WayOfLetter(trailer.Moves[i], move.Way);
        move.TimeMs = trailer.Times != nullptr
                          ? NumberAt({trailer.Times, std::size_t(4 * (i + 1))}, 4 * std::size_t(i), 4)
                          : 0;
        // As MoveTile counted it; a move still to redo is counted afresh when it is made again.
        move.Counted = i < trailer.Undo && count < MaxMoveCount;
        count += move.Counted ? 1 : 0;
    }
}
