// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_line.h"

#include "core/board.h"
#include "core/history_trailer.h"
#include "core/save_file.h"
#include "core/solvable.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

namespace {

constexpr int MaxCells = int(std::tuple_size_v<BoardCells>);
// Above any tile a board can hold: a longer number stays out of range without overflowing.
constexpr std::uint64_t NoTile = 1000;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(std::string_view text, std::size_t at)
{
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

std::size_t SkipSpaces(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    return at;
}

// The digits from `at` on, a number above `cap` read as cap + 1.
std::uint64_t ReadNumber(std::string_view text, std::size_t& at, std::uint64_t cap)
{
    std::uint64_t number = 0;
    while (IsDigit(text, at))
        number = std::min(number * 10 + std::uint64_t(text[at++] - '0'), cap + 1);
    return number;
}

bool Refuse(LineReading& reading, LineFault fault, std::size_t position = 0)
{
    reading.Fault = fault;
    reading.Position = position;
    return false;
}

// The blank's cell moves to the tile that slides the given way into it; false, with nothing moved,
// when the blank stands at that edge.
bool SlideCells(const GameLine& line, BoardCells& cells, int& blank, SlideWay way)
{
    const int tile = SlidingCell(line.Cols, line.Rows, blank, way);
    if (tile < 0)
        return false;
    std::swap(cells[std::size_t(tile)], cells[std::size_t(blank)]);
    blank = tile;
    return true;
}

int BlankOf(const GameLine& line)
{
    return int(std::find(line.Cells.begin(), line.Cells.end(), std::uint8_t(0)) - line.Cells.begin());
}

// The numbers of a board as written, and the length of each row.
struct WrittenBoard {
    std::array<int, MaxCells> Numbers{};
    int Count = 0;
    int Rows = 0;
    int FirstRowLength = 0;
    int FirstUnevenRow = 0; // counted from 1; 0 while every row is as long as the first
};

void EndRow(WrittenBoard& board, int length)
{
    ++board.Rows;
    if (board.Rows == 1)
        board.FirstRowLength = length;
    else if (length != board.FirstRowLength && board.FirstUnevenRow == 0)
        board.FirstUnevenRow = board.Rows;
}

// Numbers separated by spaces make a row, rows are separated by "/", and anything else ends the
// board: the moves begin there.
WrittenBoard ReadNumbers(std::string_view text, std::size_t& at)
{
    WrittenBoard board;
    int rowLength = 0;
    while (IsDigit(text, at)) {
        const int number = int(ReadNumber(text, at, NoTile));
        if (board.Count < MaxCells)
            board.Numbers[std::size_t(board.Count)] = number;
        ++board.Count;
        ++rowLength;
        const std::size_t next = SkipSpaces(text, at);
        if (next < text.size() && text[next] == '/') {
            EndRow(board, rowLength);
            rowLength = 0;
            at = SkipSpaces(text, next + 1);
        } else if (next > at && IsDigit(text, next)) {
            at = next;
        }
    }
    EndRow(board, rowLength);
    return board;
}

// Each of the tiles 1 .. cells - 1 and the blank once: the first that stands twice, in row
// order, is named before the first missing, since a tile written twice is what left one out.
bool CheckTiles(const WrittenBoard& board, LineReading& reading)
{
    const int cells = board.Count;
    std::array<bool, MaxCells> seen{};
    for (int i = 0; i < cells; ++i) {
        const int number = board.Numbers[std::size_t(i)];
        if (number >= cells)
            continue;
        if (seen[std::size_t(number)]) {
            reading.Tile = number;
            return Refuse(reading, LineFault::TileRepeated);
        }
        seen[std::size_t(number)] = true;
    }
    const auto missing = std::find(seen.begin(), seen.begin() + cells, false);
    if (missing != seen.begin() + cells) {
        reading.Tile = int(missing - seen.begin());
        return Refuse(reading, LineFault::TileMissing);
    }
    return true;
}

bool ReadBoard(std::string_view text, std::size_t& at, LineReading& reading)
{
    if (!IsDigit(text, at))
        return Refuse(reading, LineFault::NoBoard, at);
    const WrittenBoard board = ReadNumbers(text, at);
    GameLine& line = reading.Line;
    if (board.FirstUnevenRow != 0) {
        reading.Row = board.FirstUnevenRow;
        return Refuse(reading, LineFault::RowLengthsDiffer);
    }
    line.Cols = board.FirstRowLength;
    line.Rows = board.Rows;
    if (line.Cols < SmallestSide || line.Cols > LargestSide || line.Rows < SmallestSide || line.Rows > LargestSide)
        return Refuse(reading, LineFault::SizeOutOfRange);
    if (!CheckTiles(board, reading))
        return false;
    std::copy_n(board.Numbers.begin(), board.Count, line.Cells.begin());
    if (!CellsCanBeSolved(line.Cols, line.Rows, line.Cells))
        return Refuse(reading, LineFault::CannotBeSolved);
    return true;
}

// The deal code's positions count from the start of the line, which it is given whole.
bool ReadCode(std::string_view text, std::size_t& at, LineReading& reading)
{
    reading.Code = ReadDealCode(text.substr(0, at));
    if (reading.Code.Fault != CodeFault::None)
        return Refuse(reading, LineFault::BadDealCode, reading.Code.Position);
    GameLine& line = reading.Line;
    line.Cols = reading.Code.Code.Cols;
    line.Rows = reading.Code.Code.Rows;
    line.Cells = DealtCells(reading.Code.Code);
    line.HasDealCode = true;
    line.Code = reading.Code.Code;
    return true;
}

// A first word with the "x" or the hyphen of a code is read as one: no board has either.
bool ReadStart(std::string_view text, std::size_t& at, LineReading& reading)
{
    std::size_t end = at;
    while (end < text.size() && !IsSpace(text[end]))
        ++end;
    if (text.substr(at, end - at).find_first_of("xX-") == std::string_view::npos)
        return ReadBoard(text, at, reading);
    at = end;
    return ReadCode(text, at, reading);
}

bool ReadWay(char letter, SlideWay& way)
{
    const char upper = letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
    return WayOfLetter(static_cast<unsigned char>(upper), way);
}

// Letters with their counts up to the times' bracket, each move made on a copy of the start.
bool ReadMoves(std::string_view text, std::size_t& at, LineReading& reading)
{
    GameLine& line = reading.Line;
    BoardCells cells = line.Cells;
    int blank = BlankOf(line);
    while ((at = SkipSpaces(text, at)) < text.size() && text[at] != '[') {
        SlideWay way;
        if (!ReadWay(text[at], way)) {
            reading.Letter = text[at];
            return Refuse(reading, LineFault::UnknownLetter, at);
        }
        const std::size_t countAt = ++at;
        const std::uint64_t count = IsDigit(text, at) ? ReadNumber(text, at, HistoryCapacity) : 1;
        if (count == 0 || count > std::uint64_t(HistoryCapacity))
            return Refuse(reading, LineFault::BadRepeat, countAt);
        if (line.Moves.size() + count > std::size_t(HistoryCapacity))
            return Refuse(reading, LineFault::TooManyMoves, countAt);
        for (std::uint64_t i = 0; i < count; ++i) {
            if (!SlideCells(line, cells, blank, way)) {
                reading.Move = int(line.Moves.size()) + 1;
                reading.Letter = LetterOf(way);
                return Refuse(reading, LineFault::MoveOffBoard, countAt - 1);
            }
            line.Moves.push_back(way);
        }
    }
    return true;
}

// The times in their brackets, where nothing but digits and spaces stands.
bool ReadTimeList(std::string_view text, std::size_t& at, LineReading& reading)
{
    constexpr std::uint64_t LongestTime = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t>& times = reading.Line.TimesMs;
    ++at;
    for (;;) {
        at = SkipSpaces(text, at);
        if (at >= text.size())
            return Refuse(reading, LineFault::TimesNotClosed, at);
        if (text[at] == ']') {
            ++at;
            return true;
        }
        const std::size_t timeAt = at;
        const std::uint64_t time = ReadNumber(text, at, LongestTime);
        if (at == timeAt || time > LongestTime)
            return Refuse(reading, LineFault::BadTime, timeAt);
        times.push_back(std::uint32_t(time));
    }
}

bool ReadTimes(std::string_view text, std::size_t& at, LineReading& reading)
{
    if (at >= text.size())
        return true;
    if (!ReadTimeList(text, at, reading))
        return false;
    const GameLine& line = reading.Line;
    if (line.TimesMs.size() != line.Moves.size()) {
        reading.Times = int(line.TimesMs.size());
        return Refuse(reading, LineFault::TimesNotOnePerMove);
    }
    const auto down = std::adjacent_find(line.TimesMs.begin(), line.TimesMs.end(), std::greater<>());
    if (down != line.TimesMs.end()) {
        reading.Move = int(down - line.TimesMs.begin()) + 2;
        return Refuse(reading, LineFault::TimesGoDown);
    }
    at = SkipSpaces(text, at);
    if (at < text.size())
        return Refuse(reading, LineFault::TextAfterTimes, at);
    return true;
}

} // namespace

LineReading ReadGameLine(std::string_view text)
{
    LineReading reading;
    std::size_t at = SkipSpaces(text, 0);
    if (ReadStart(text, at, reading) && ReadMoves(text, at, reading))
        ReadTimes(text, at, reading);
    return reading;
}

std::string WriteGameLine(const GameLine& line)
{
    std::string text;
    for (int i = 0; i < line.Cols * line.Rows; ++i) {
        if (i > 0)
            text += i % line.Cols == 0 ? '/' : ' ';
        text += std::to_string(line.Cells[std::size_t(i)]);
    }
    for (std::size_t i = 0; i < line.Moves.size();) {
        std::size_t run = 1;
        while (i + run < line.Moves.size() && line.Moves[i + run] == line.Moves[i])
            ++run;
        text += ' ';
        text += LetterOf(line.Moves[i]);
        if (run > 1)
            text += std::to_string(run);
        i += run;
    }
    if (line.TimesMs.empty())
        return text;
    text += " [";
    for (std::size_t i = 0; i < line.TimesMs.size(); ++i)
        text += (i > 0 ? " " : "") + std::to_string(line.TimesMs[i]);
    return text + ']';
}

// A clock that has not run, as after a game opened from a file of an earlier version, gave its
// moves no times.
GameLine GameLineOf(const Game& g)
{
    const FileBoard board = FileBoardOf(g);
    FileBoard start = board;
    const bool kept = KeptStartOf(g, board, start);
    GameLine line;
    line.Cols = g.NumCols;
    line.Rows = g.NumRows;
    for (int i = 0; i < line.Cols * line.Rows; ++i) {
        const unsigned char cell = start.Cells[std::size_t(i)];
        line.Cells[std::size_t(i)] = cell == BlankCellByte ? 0 : cell;
    }
    for (int i = 0; kept && i < g.History.Done; ++i) {
        const PastMove& move = MoveFromOldest(g.History, i);
        line.Moves.push_back(move.Way);
        if (g.Clock.Started)
            line.TimesMs.push_back(move.TimeMs);
    }
    return line;
}

// As a saved game whose trailer holds the moves as done, with nothing to redo: the board part is
// the start with the moves made.
void LoadGameLine(Game& g, const GameLine& line)
{
    const int cells = line.Cols * line.Rows;
    FileBoard board{line.Cols, line.Rows, std::int16_t(line.Moves.size()), {}};
    TrailerHistory history;
    BoardCells end = line.Cells;
    int blank = BlankOf(line);
    std::string letters;
    std::vector<unsigned char> times;
    for (const SlideWay way : line.Moves) {
        SlideCells(line, end, blank, way);
        letters += LetterOf(way);
    }
    for (const std::uint32_t time : line.TimesMs)
        for (int shift = 24; shift >= 0; shift -= 8)
            times.push_back(static_cast<unsigned char>(time >> shift));
    for (int i = 0; i < cells; ++i) {
        board.Cells[std::size_t(i)] = end[std::size_t(i)] == 0 ? BlankCellByte : end[std::size_t(i)];
        history.StartCells[std::size_t(i)] = line.Cells[std::size_t(i)] == 0 ? BlankCellByte
                                                                             : line.Cells[std::size_t(i)];
    }
    history.Undo = int(line.Moves.size());
    history.Moves = reinterpret_cast<const unsigned char*>(letters.data());
    history.Times = times.empty() ? nullptr : times.data();
    history.ClockMs = line.TimesMs.empty() ? 0 : line.TimesMs.back();
    history.ClockStarted = !line.TimesMs.empty();
    LoadBoardAndHistory(g, board, &history);
    g.HasDealCode = line.HasDealCode;
    g.DealSeed = line.HasDealCode ? line.Code.Seed : 0;
}
