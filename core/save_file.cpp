#include "save_file.h"

#include "board.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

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

enum class ReadResult { Read, Refused, Failed };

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

// Reads and checks the whole file. The stream closes when this returns, before any message is shown.
ReadResult ReadSavedGame(const std::string& path, SavedGame& saved)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return ReadResult::Failed;

    char header[2];
    if (!file.read(header, 2))
        return ReadResult::Failed;
    saved.Cols = static_cast<unsigned char>(header[0]);
    saved.Rows = static_cast<unsigned char>(header[1]);
    // Boards of 1 or 2 columns or rows are never saved, and the solver cannot work on them.
    if (saved.Cols < MinSide || saved.Cols > MaxSide || saved.Rows < MinSide || saved.Rows > MaxSide)
        return ReadResult::Refused;

    char count[2];
    if (!file.read(count, 2))
        return ReadResult::Failed;
    const int high = static_cast<unsigned char>(count[0]);
    const int low = static_cast<unsigned char>(count[1]);
    if (high > 127)
        return ReadResult::Failed;
    saved.MoveCount = std::int16_t(high * 256 + low);

    // A short file or damaged cells would break the board invariant that play and the solver rely on.
    if (!file.read(reinterpret_cast<char*>(saved.Cells.data()), saved.Cols * saved.Rows))
        return ReadResult::Failed;
    return CellsAreOneGame(saved) ? ReadResult::Read : ReadResult::Failed;
}

SaveByteCheck ByteCheck = nullptr;

bool PutByte(std::FILE* file, int byte, const std::string& tempPath, int& written)
{
    if (std::fputc(byte, file) == EOF)
        return false;
    ++written;
    return ByteCheck == nullptr || ByteCheck(tempPath, written);
}

// The header, then the cells in row order with the blank as 255.
bool PutGame(const Game& g, std::FILE* file, const std::string& tempPath)
{
    int written = 0;
    bool ok = PutByte(file, g.NumCols, tempPath, written) && PutByte(file, g.NumRows, tempPath, written)
        && PutByte(file, g.MoveCount / 256, tempPath, written) && PutByte(file, g.MoveCount % 256, tempPath, written);
    for (int row = 1; ok && row <= g.NumRows; ++row)
        for (int col = 1; ok && col <= g.NumCols; ++col) {
            const Label& label = g.Board[row][col];
            ok = PutByte(file, label == BlankLabel ? BlankByte : label.TileNumber(), tempPath, written);
        }
    return ok;
}

// A new file beside the target; "x" never opens a file that is already there, such as a
// temporary file left by a save that was cut off.
std::FILE* CreateTemporary(const std::string& path, std::string& tempPath)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        tempPath = path + ".tmp" + (attempt == 0 ? std::string() : std::to_string(attempt));
        if (std::FILE* file = std::fopen(tempPath.c_str(), "wbx"))
            return file;
    }
    return nullptr;
}

// Writes the game beside the target and renames it over the old file only once it is complete
// and closed, so a save that fails part-way never loses the game saved before.
bool SaveReplacing(const Game& g, const std::string& path)
{
    std::string tempPath;
    std::FILE* file = CreateTemporary(path, tempPath);
    if (file == nullptr)
        return false;
    bool saved = PutGame(g, file, tempPath);
    saved = std::fclose(file) == 0 && saved;
    std::error_code error;
    if (saved)
        std::filesystem::rename(tempPath, path, error);
    if (!saved || error) {
        std::filesystem::remove(tempPath, error);
        return false;
    }
    return true;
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
    g.FileFailed = false;
    SavedGame saved;
    const ReadResult result = ReadSavedGame(g.GamePath, saved);
    if (result == ReadResult::Failed)
        g.View.ShowMessageBox("Error reading", "ALERT", MessageStyle::ExclamationOk);
    if (result != ReadResult::Read) {
        g.FileFailed = true;
        return;
    }
    LoadSavedGame(g, saved);
}

bool ReadGameQuietly(Game& g, const std::string& path)
{
    SavedGame saved;
    if (ReadSavedGame(path, saved) != ReadResult::Read)
        return false;
    LoadSavedGame(g, saved);
    return true;
}

void WriteGame(Game& g)
{
    g.FileFailed = false;
    std::error_code error;
    const bool exists = std::filesystem::exists(g.GamePath, error);
    if (!error && exists
        && g.View.ShowMessageBox("Save game exists. Overwrite?", "Replace", MessageStyle::QuestionYesNo)
            != MessageAnswer::Yes)
        return;
    // After a Yes the old file is not deleted first: it stays until the new one has taken its place.
    if (error || !SaveReplacing(g, g.GamePath)) {
        g.View.ShowMessageBox("Error saving", "ALERT", MessageStyle::ExclamationOk);
        g.FileFailed = true;
    }
}

bool WriteGameQuietly(const Game& g, const std::string& path)
{
    return SaveReplacing(g, path);
}

SaveByteCheck SetSaveByteCheck(SaveByteCheck check)
{
    const SaveByteCheck previous = ByteCheck;
    ByteCheck = check;
    return previous;
}
