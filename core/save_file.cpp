// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_file.h"

#include "board.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

constexpr int MinSide = 3;
constexpr int MaxSide = 10;
constexpr unsigned char BlankByte = 255;

// A file's content once it has been read and checked, before any of it reaches the game record.
struct SavedGame {
    int Cols = 0;
    int Rows = 0;
    std::int16_t MoveCount = 0;
    std::array<unsigned char, MaxSide * MaxSide> Cells{};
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

// Asks the test seam, then the system, to open the file.
std::FILE* OpenFile(const std::string& path, const char* mode, bool forWriting)
{
    if (OpenCheck != nullptr)
        if (const int error = OpenCheck(path, forWriting); error != 0) {
            errno = error;
            return nullptr;
        }
    return std::fopen(path.c_str(), mode);
}

// Only a plain file is opened: a pipe would keep the reader waiting for ever, and a device could
// feed it without end.
Failure ReadableFile(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error)
        return ReadFailure(error.value());
    if (std::filesystem::is_directory(status))
        return {FileFailure::IsFolder, EISDIR};
    if (!std::filesystem::is_regular_file(status))
        return {FileFailure::NotAFile, 0};
    return NoFailure;
}

// Reads exactly count bytes. A file that ends first is cut short, or empty when nothing came
// before, unless the system failed.
Failure ReadExactly(std::FILE* file, unsigned char* bytes, std::size_t count, bool atStart = false)
{
    const std::size_t read = std::fread(bytes, 1, count, file);
    if (read == count)
        return NoFailure;
    if (std::ferror(file))
        return ReadFailure(errno);
    return {atStart && read == 0 ? FileFailure::Empty : FileFailure::TooShort, 0};
}

// True when the cells hold each tile 1..N-1 once and the blank once, as every saved game does.
bool CellsAreOneGame(const SavedGame& saved)
{
    const int cells = saved.Cols * saved.Rows;
    std::array<bool, MaxSide * MaxSide> seen{};
    // seen[0] stands for the blank; a byte of 0 is no tile and must not pass for it.
    for (int i = 0; i < cells; ++i) {
        const int cell = saved.Cells[i];
        const int number = cell == BlankByte ? 0 : cell;
        if (cell == 0 || number >= cells || seen[number])
            return false;
        seen[number] = true;
    }
    return true;
}

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Reads and checks the whole file. It is closed when this returns, before any message is shown.
Failure ReadSavedGame(const std::string& path, SavedGame& saved)
{
    if (const Failure failure = ReadableFile(path); failure.Kind != FileFailure::None)
        return failure;
    const FileHandle file(OpenFile(path, "rb", false), &std::fclose);
    if (!file)
        return ReadFailure(errno);

    unsigned char header[2];
    if (const Failure failure = ReadExactly(file.get(), header, 2, true); failure.Kind != FileFailure::None)
        return failure;
    saved.Cols = header[0];
    saved.Rows = header[1];
    // Boards of 1 or 2 columns or rows are never saved, and the solver cannot work on them.
    if (saved.Cols < MinSide || saved.Cols > MaxSide || saved.Rows < MinSide || saved.Rows > MaxSide)
        return {FileFailure::NotAGame, 0};

    unsigned char count[2];
    if (const Failure failure = ReadExactly(file.get(), count, 2); failure.Kind != FileFailure::None)
        return failure;
    // A high byte above 127 makes a count beyond the 16-bit move counter.
    if (count[0] > 127)
        return {FileFailure::BadMoveCount, 0};
    saved.MoveCount = std::int16_t(count[0] * 256 + count[1]);

    // A short file or damaged cells would break the board invariant that play and the solver rely on.
    if (const Failure failure = ReadExactly(file.get(), saved.Cells.data(), std::size_t(saved.Cols * saved.Rows));
        failure.Kind != FileFailure::None)
        return failure;
    return CellsAreOneGame(saved) ? NoFailure : Failure{FileFailure::BadCells, 0};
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

// The header, then the cells in row order with the blank as 255. Stops at the first byte that
// fails and returns its error number, or 0.
int PutGame(const Game& g, std::FILE* file, const std::string& tempPath)
{
    int written = 0;
    int error = 0;
    const auto put = [&](int byte) {
        if (error == 0)
            error = PutByte(file, byte, tempPath, written);
    };
    put(g.NumCols);
    put(g.NumRows);
    put(g.MoveCount / 256);
    put(g.MoveCount % 256);
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col) {
            const Label& label = g.Board[row][col];
            put(label == BlankLabel ? BlankByte : label.TileNumber());
        }
    return error;
}

// A new file beside the target; "x" never opens a file that is already there, such as a
// temporary file left by a save that was cut off. Null, with errno saying why, when none is made.
std::FILE* CreateTemporary(const std::string& path, std::string& tempPath)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        tempPath = path + ".tmp" + (attempt == 0 ? std::string() : std::to_string(attempt));
        if (std::FILE* file = OpenFile(tempPath, "wbx", true))
            return file;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

// Writes the game beside the target and renames it over the old file only once it is complete
// and closed, so a save that fails part-way never loses the game saved before.
Failure SaveReplacing(const Game& g, const std::string& path)
{
    std::string tempPath;
    std::FILE* file = CreateTemporary(path, tempPath);
    if (file == nullptr)
        return SaveFailure(errno);
    int error = PutGame(g, file, tempPath);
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
    g.NumCols = std::int16_t(saved.Cols);
    g.NumRows = std::int16_t(saved.Rows);
    SetupLayout(g);
    g.MoveCount = saved.MoveCount;
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col) {
            const unsigned char cell = saved.Cells[(row - 1) * saved.Cols + (col - 1)];
            g.Board[row][col] = cell == BlankByte ? BlankLabel : Label::OfNumber(cell);
            g.Goal[row][col] = Label::OfNumber((row - 1) * g.NumCols + col);
        }
    g.Goal[g.NumRows][g.NumCols] = BlankLabel;
}

} // namespace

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

void WriteGame(Game& g)
{
    NoteFailure(g, NoFailure);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(g.GamePath, error);
    if (error && status.type() != std::filesystem::file_type::not_found) {
        NoteFailure(g, SaveFailure(error.value()));
        return;
    }
    // A folder is no saved game to replace: there is nothing to ask.
    if (std::filesystem::is_directory(status)) {
        NoteFailure(g, {FileFailure::IsFolder, EISDIR});
        return;
    }
    if (std::filesystem::exists(status)
        && !g.View.PlayerAgrees(Question::ReplaceSavedGame))
        return;
    // After a Yes the old file is not deleted first: it stays until the new one has taken its place.
    NoteFailure(g, SaveReplacing(g, g.GamePath));
}

bool WriteGameAt(const Game& g, const std::string& path)
{
    return SaveReplacing(g, path).Kind == FileFailure::None;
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
