// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/save_file.h"

#include "core/board.h"
#include "core/game_start.h"
#include "core/history_trailer.h"
#include "core/regular_file.h"
#include "core/temporary_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <span>
#include <vector>

namespace {

constexpr int MinSide = 3;
constexpr int MaxSide = 10;

// A file's content once it has been read and checked, before any of it reaches the game record.
// The trailer's moves point into Rest, so it stays where it was read.
struct SavedGame {
    FileBoard Board;
    // What follows the board part: room for the longest trailer, and one byte to tell that
    // there is more than a trailer.
    std::array<unsigned char, MaxTrailerSize + 1> Rest{};
    bool HasTrailer = false;
    TrailerHistory Trailer;
};

// What went wrong in one step, and the system's error number where the system gave one.
struct Failure {
    FileFailure Kind = FileFailure::None;
    int SystemError = 0;
};

constexpr Failure NoFailure{};

FileOpenCheck OpenCheck = nullptr;

// The system's error number, kept with what it means to the player.
Failure ReadFailure(int error)
{
    return {ReadFailureOf(error), error};
}

Failure SaveFailure(int error)
{
    return {SaveFailureOf(error), error};
}

// Reads exactly count bytes. A file that ends first is cut short, or empty when nothing came
// before, unless the system failed.
Failure ReadExactly(int file, unsigned char* bytes, std::size_t count, bool atStart = false)
{
    const ReadResult read = ReadUpTo(file, bytes, count);
    if (read.SystemError != 0)
        return ReadFailure(read.SystemError);
    if (read.Count == count)
        return NoFailure;
    return {atStart && read.Count == 0 ? FileFailure::Empty : FileFailure::TooShort, 0};
}

// True when the cells hold each tile 1..N-1 once and the blank once, as every saved game does.
bool CellsAreOneGame(const FileBoard& saved)
{
    const int cells = saved.Cols * saved.Rows;
    std::array<bool, MaxFileCells> seen{};
    // seen[0] stands for the blank; a byte of 0 is no tile and must not pass for it.
    for (int i = 0; i < cells; ++i) {
        const int cell = saved.Cells[i];
        const int number = cell == BlankCellByte ? 0 : cell;
        if (cell == 0 || number >= cells || seen[number])
            return false;
        seen[number] = true;
    }
    return true;
}

// The trailer is optional: one that cannot be read, or that does not count, leaves the board part
// to stand alone, as a reader that knows nothing of trailers would take it.
void ReadTrailerPart(int file, SavedGame& saved)
{
    const ReadResult read = ReadUpTo(file, saved.Rest.data(), saved.Rest.size());
    if (read.SystemError != 0 || read.Count == 0 || read.Count > MaxTrailerSize)
        return;
    const std::span<const unsigned char> trailer(saved.Rest.data(), read.Count);
    saved.HasTrailer = ReadTrailer(saved.Board, trailer, saved.Trailer);
}

// Reads and checks the whole file. It is closed when this returns, before any message is shown.
Failure ReadSavedGame(const std::string& path, SavedGame& saved)
{
    if (OpenCheck != nullptr)
        if (const int error = OpenCheck(path, false); error != 0)
            return ReadFailure(error);
    // A pipe would keep the reader waiting for ever, and a device could feed it without end.
    const RegularFileOpening opening = OpenRegularFile(path);
    if (opening.Failure != FileFailure::None)
        return {opening.Failure, opening.SystemError};
    const int file = opening.File.Get();
    FileBoard& board = saved.Board;

    unsigned char header[2];
    if (const Failure failure = ReadExactly(file, header, 2, true); failure.Kind != FileFailure::None)
        return failure;
    board.Cols = header[0];
    board.Rows = header[1];
    // Boards of 1 or 2 columns or rows are never saved, and the solver cannot work on them.
    if (board.Cols < MinSide || board.Cols > MaxSide || board.Rows < MinSide || board.Rows > MaxSide)
        return {FileFailure::NotAGame, 0};

    unsigned char count[2];
    if (const Failure failure = ReadExactly(file, count, 2); failure.Kind != FileFailure::None)
        return failure;
    // A high byte above 127 makes a count beyond the 16-bit move counter.
    if (count[0] > 127)
        return {FileFailure::BadMoveCount, 0};
    board.MoveCount = std::int16_t(count[0] * 256 + count[1]);

    // A short file or damaged cells would break the board invariant that play and the solver rely on.
    if (const Failure failure = ReadExactly(file, board.Cells.data(), std::size_t(board.Cols * board.Rows));
        failure.Kind != FileFailure::None)
        return failure;
    if (!CellsAreOneGame(board))
        return {FileFailure::BadCells, 0};
    ReadTrailerPart(file, saved);
    return NoFailure;
}

void NoteFailure(Game& g, Failure failure)
{
    g.FileFailed = failure.Kind != FileFailure::None;
    g.FileFailureKind = failure.Kind;
    g.FileSystemError = failure.SystemError;
}

SaveByteCheck ByteCheck = nullptr;

// Returns 0, or the error number that stopped the byte.
int PutByte(std::FILE* file, int byte, const std::string& tempPath, int& written)
{
    if (std::fputc(byte, file) == EOF)
        return errno;
    ++written;
    // The seam stops the save as a full disk would.
    return ByteCheck == nullptr || ByteCheck(tempPath, written) ? 0 : ENOSPC;
}

// Stops at the first byte that fails and returns its error number, or 0.
int PutBytes(const std::vector<unsigned char>& bytes, std::FILE* file, const std::string& tempPath)
{
    int written = 0;
    for (const unsigned char byte : bytes)
        if (const int error = PutByte(file, byte, tempPath, written); error != 0)
            return error;
    return 0;
}

// A new file beside the target, with a name no other save uses; a temporary file left by a save
// that was cut off is neither opened nor in the way.
std::FILE* CreateTemporary(const std::string& path, std::string& tempPath)
{
    TemporaryFile temporary = CreateTemporaryBeside(path, OpenCheck);
    tempPath = temporary.Path;
    if (!temporary.File.IsOpen()) {
        errno = temporary.SystemError;
        return nullptr;
    }
    std::FILE* file = fdopen(temporary.File.Get(), "wb");
    if (file == nullptr) {
        const int error = errno;
        temporary.File = OwnedDescriptor();
        std::error_code ignored;
        std::filesystem::remove(tempPath, ignored);
        errno = error;
        return nullptr;
    }
    temporary.File.Release();
    return file;
}

// Writes the game beside the target and renames it over the old file only once it is complete
// and closed, so a save that fails part-way never loses the game saved before.
Failure SaveReplacing(const std::vector<unsigned char>& bytes, const std::string& path)
{
    std::string tempPath;
    std::FILE* file = CreateTemporary(path, tempPath);
    if (file == nullptr)
        return SaveFailure(errno);
    int error = PutBytes(bytes, file, tempPath);
    if (std::fclose(file) != 0 && error == 0)
        error = errno;
    if (error == 0) {
        std::error_code renameError;
        std::filesystem::rename(tempPath, path, renameError);
        error = renameError.value();
    }
    if (error != 0) {
        std::error_code ignored;
        std::filesystem::remove(tempPath, ignored);
        return SaveFailure(error);
    }
    return NoFailure;
}

// Only now, with the whole file read and checked, does the game record change.
void LoadSavedGame(Game& g, const SavedGame& saved)
{
    LoadBoardAndHistory(g, saved.Board, saved.HasTrailer ? &saved.Trailer : nullptr);
}

} // namespace

void LoadBoardAndHistory(Game& g, const FileBoard& board, const TrailerHistory* history)
{
    g.NumCols = std::int16_t(board.Cols);
    g.NumRows = std::int16_t(board.Rows);
    SetupLayout(g);
    g.MoveCount = board.MoveCount;
    for (std::int16_t row = 1; row <= g.NumRows; ++row)
        for (std::int16_t col = 1; col <= g.NumCols; ++col) {
            const unsigned char cell = board.Cells[std::size_t((row - 1) * board.Cols + (col - 1))];
            g.Board[row][col] = cell == BlankCellByte ? BlankLabel : Label::OfNumber(cell);
            g.Goal[row][col] = Label::OfNumber((row - 1) * g.NumCols + col);
            if (cell == BlankCellByte) {
                g.BlankCol = col;
                g.BlankRow = row;
            }
        }
    g.Goal[g.NumRows][g.NumCols] = BlankLabel;
    // The file does not say which deal, if any, the board came from.
    g.HasDealCode = false;
    if (history != nullptr)
        RestoreHistory(g, *history);
    else
        MakeBoardTheStart(g);
    // The board has been seen before, so the time it takes now proves no speed.
    g.Assisted = true;
    // A board opened solved shows the time it was solved in.
    if (BoardMatchesGoal(g))
        StopClock(g.Clock);
}

// The header, then the cells in row order with the blank as 255, then the trailer if any.
std::vector<unsigned char> GameFileBytes(const Game& g)
{
    const FileBoard board = FileBoardOf(g);
    std::vector<unsigned char> bytes;
    const std::size_t cells = std::size_t(board.Cols * board.Rows);
    const std::size_t moves = std::size_t(g.History.Done + g.History.Undone);
    bytes.reserve(4 + 2 * cells + TimedTrailerSizeWithoutCellsAndMoves + TimedTrailerBytesPerMove * moves);
    for (const int byte : {board.Cols, board.Rows, board.MoveCount / 256, board.MoveCount % 256})
        bytes.push_back(static_cast<unsigned char>(byte));
    bytes.insert(bytes.end(), board.Cells.begin(), board.Cells.begin() + board.Cols * board.Rows);
    AppendTrailer(g, board, bytes);
    return bytes;
}

void ReadGame(Game& g)
{
    SavedGame saved;
    NoteFailure(g, ReadSavedGame(g.GamePath, saved));
    if (g.FileFailed)
        return;
    LoadSavedGame(g, saved);
}

bool ReadGameAt(Game& g, const std::string& path)
{
    SavedGame saved;
    if (ReadSavedGame(path, saved).Kind != FileFailure::None)
        return false;
    LoadSavedGame(g, saved);
    return true;
}

bool WriteGame(Game& g)
{
    NoteFailure(g, NoFailure);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(g.GamePath, error);
    if (error && status.type() != std::filesystem::file_type::not_found) {
        NoteFailure(g, SaveFailure(error.value()));
        return false;
    }
    // A folder is no saved game to replace: there is nothing to ask.
    if (std::filesystem::is_directory(status)) {
        NoteFailure(g, {FileFailure::IsFolder, EISDIR});
        return false;
    }
    if (std::filesystem::exists(status) && !g.View.PlayerAgrees(Question::ReplaceSavedGame))
        return false;
    // What a save killed before its rename left beside this file goes with this one.
    RemoveStaleWritesOf(g.GamePath);
    // After a Yes the old file is not deleted first: it stays until the new one has taken its place.
    NoteFailure(g, SaveReplacing(GameFileBytes(g), g.GamePath));
    return !g.FileFailed;
}

bool WriteGameAt(const Game& g, const std::string& path)
{
    return WriteGameBytesAt(GameFileBytes(g), path);
}

bool WriteGameBytesAt(const std::vector<unsigned char>& bytes, const std::string& path)
{
    return SaveReplacing(bytes, path).Kind == FileFailure::None;
}

SaveByteCheck SetSaveByteCheck(SaveByteCheck check)
{
    const SaveByteCheck previous = ByteCheck;
    ByteCheck = check;
    return previous;
}

FileOpenCheck SetFileOpenCheck(FileOpenCheck check)
{
    const FileOpenCheck previous = OpenCheck;
    OpenCheck = check;
    return previous;
}
