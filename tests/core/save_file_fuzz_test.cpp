// SPDX-License-Identifier: GPL-3.0-or-later
// Random and damaged files fed to ReadGame: each one either loads a whole, valid game or is refused
// for the reason its bytes give, with the game record and the window exactly as they were. After
// the board, any bytes at all bring back the whole history of the game saved or none of it.
#include "core/game_start.h"
#include "core/history.h"
#include "core/move_bound.h"
#include "core/play_clock.h"
#include "core/save_file.h"
#include "tests/core/save_file_support.h"
#include "tests/support/board_text.h"
#include "tests/support/play_text.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>

namespace {

// Fewer files under the sanitizers, whose file I/O is many times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int FileCount = 6000;
constexpr int TrailerFileCount = 1500;
#else
constexpr int FileCount = 20000;
constexpr int TrailerFileCount = 5000;
#endif

using Random = std::mt19937;

int Below(Random& random, int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

// A file as the program writes it, of any size, sometimes with bytes after the last cell.
Bytes ValidFile(Random& random)
{
    const int cols = 3 + Below(random, 8);
    const int rows = 3 + Below(random, 8);
    const int moves = Below(random, 32768);
    Bytes bytes{static_cast<unsigned char>(cols), static_cast<unsigned char>(rows),
        static_cast<unsigned char>(moves / 256), static_cast<unsigned char>(moves % 256)};
    Bytes cells;
    for (int tile = 1; tile < cols * rows; ++tile)
        cells.push_back(static_cast<unsigned char>(tile));
    cells.push_back(255);
    std::shuffle(cells.begin(), cells.end(), random);
    bytes.insert(bytes.end(), cells.begin(), cells.end());
    if (Below(random, 4) == 0)
        for (int extra = Below(random, 8); extra > 0; --extra)
            bytes.push_back(static_cast<unsigned char>(Below(random, 256)));
    return bytes;
}

// Values near the edges of every rule: sizes, the high byte, tile numbers and the blank.
unsigned char TellingByte(Random& random)
{
    static constexpr unsigned char values[] = {0, 1, 2, 3, 9, 10, 11, 99, 100, 127, 128, 254, 255};
    return values[Below(random, int(std::size(values)))];
}

void Mutate(Random& random, Bytes& bytes)
{
    const int at = bytes.empty() ? 0 : Below(random, int(bytes.size()));
    switch (Below(random, 7)) {
    case 0: // flip one bit
        if (!bytes.empty())
            bytes[at] ^= static_cast<unsigned char>(1 << Below(random, 8));
        break;
    case 1:
        if (!bytes.empty())
            bytes[at] = TellingByte(random);
        break;
    case 2:
        bytes.insert(bytes.begin() + at, static_cast<unsigned char>(Below(random, 256)));
        break;
    case 3:
        if (!bytes.empty())
            bytes.erase(bytes.begin() + at);
        break;
    case 4:
        bytes.resize(Below(random, int(bytes.size()) + 1));
        break;
    case 5: // two cells change places: still one whole game
        if (bytes.size() > 5)
            std::swap(bytes[4 + Below(random, int(bytes.size()) - 4)], bytes[4 + Below(random, int(bytes.size()) - 4)]);
        break;
    default: // one cell copied over another
        if (bytes.size() > 5)
            bytes[4 + Below(random, int(bytes.size()) - 4)] = bytes[4 + Below(random, int(bytes.size()) - 4)];
        break;
    }
}

Bytes RandomFile(Random& random)
{
    Bytes bytes(Below(random, 112));
    for (auto& byte : bytes)
        byte = static_cast<unsigned char>(Below(random, 256));
    // Half the time give it a header that passes, so the cell checks are reached too.
    if (bytes.size() >= 2 && Below(random, 2) == 0) {
        bytes[0] = static_cast<unsigned char>(3 + Below(random, 8));
        bytes[1] = static_cast<unsigned char>(3 + Below(random, 8));
    }
    return bytes;
}

Bytes NextFile(Random& random)
{
    if (Below(random, 5) == 0)
        return RandomFile(random);
    Bytes bytes = ValidFile(random);
    for (int mutations = Below(random, 4); mutations > 0; --mutations)
        Mutate(random, bytes);
    return bytes;
}

// The reading rules over the raw bytes, written out once more to judge the reader by.
FileFailure Expected(const Bytes& bytes)
{
    if (bytes.empty())
        return FileFailure::Empty;
    if (bytes.size() < 2)
        return FileFailure::TooShort;
    const int cols = bytes[0];
    const int rows = bytes[1];
    if (cols < 3 || cols > 10 || rows < 3 || rows > 10)
        return FileFailure::NotAGame;
    if (bytes.size() < 4)
        return FileFailure::TooShort;
    if (bytes[2] > 127)
        return FileFailure::BadMoveCount;
    const std::size_t cells = std::size_t(cols * rows);
    if (bytes.size() < 4 + cells)
        return FileFailure::TooShort;
    Bytes sorted(bytes.begin() + 4, bytes.begin() + 4 + std::ptrdiff_t(cells));
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i + 1 < cells; ++i)
        if (sorted[i] != i + 1)
            return FileFailure::BadCells;
    return sorted.back() == 255 ? FileFailure::None : FileFailure::BadCells;
}

// What the loaded record must hold: the file's size, count and cells, the goal by its rule, and a
// board with every tile once and the blank once.
::testing::AssertionResult HoldsTheFile(const Game& g, const Bytes& bytes)
{
    const int cols = bytes[0];
    const int rows = bytes[1];
    if (cols < 3 || cols > 10 || rows < 3 || rows > 10 || g.NumCols != cols || g.NumRows != rows)
        return ::testing::AssertionFailure() << "size " << g.NumCols << " x " << g.NumRows;
    if (g.MoveCount != bytes[2] * 256 + bytes[3])
        return ::testing::AssertionFailure() << "move count " << g.MoveCount;
    std::array<int, 100> seen{};
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col) {
            const unsigned char cell = bytes[4 + (row - 1) * cols + (col - 1)];
            const Label& label = g.Board[row][col];
            if (label != (cell == 255 ? BlankLabel : Label::OfNumber(cell)))
                return ::testing::AssertionFailure() << "cell " << col << "," << row;
            const int number = label == BlankLabel ? 0 : label.TileNumber();
            if (number == 0 && label != BlankLabel)
                return ::testing::AssertionFailure() << "label \"0\" at " << col << "," << row;
            ++seen[number];
            const bool corner = row == rows && col == cols;
            if (g.Goal[row][col] != (corner ? BlankLabel : Label::OfNumber((row - 1) * cols + col)))
                return ::testing::AssertionFailure() << "goal " << col << "," << row;
        }
    for (int number = 0; number < cols * rows; ++number)
        if (seen[number] != 1)
            return ::testing::AssertionFailure() << "tile " << number << " seen " << seen[number] << " times";
    return ::testing::AssertionSuccess();
}

// Streamed only when an assertion fails.
std::string Where(int file, const Bytes& bytes)
{
    return "file " + std::to_string(file) + ": " + ::testing::PrintToString(bytes);
}

TEST(ReadGameFuzz, EveryFileLoadsWholeOrIsRefusedWithTheGameKept)
{
    ScratchFolder folder;
    const std::string path = folder.File("FUZZ.puz");
    Random random(20261213);
    int loaded = 0, notAGame = 0, damaged = 0;

    for (int file = 0; file < FileCount; ++file) {
        const Bytes bytes = NextFile(random);
        WriteBytes(path, bytes);

        RecordingView view;
        Game g{view};
        SetBoard(g, 4, 4, "5 1 2 3 / 9 6 7 4 / 13 10 11 8 / 0 14 15 12");
        g.MoveCount = 17;
        g.ManualMode = false;
        g.GamePath = path;
        const Game before = g;

        ReadGame(g);

        // The reader tells no one; the window says what the record holds.
        ASSERT_TRUE(view.Questions == 0) << Where(file, bytes);
        ASSERT_EQ(g.FileFailureKind, Expected(bytes)) << Where(file, bytes);
        ASSERT_EQ(g.FileFailed, g.FileFailureKind != FileFailure::None) << Where(file, bytes);
        ASSERT_EQ(g.FileSystemError, 0) << Where(file, bytes);
        if (!g.FileFailed) {
            ++loaded;
            ASSERT_TRUE(HoldsTheFile(g, bytes)) << Where(file, bytes);
            ASSERT_EQ(view.Layouts, 1) << Where(file, bytes);
            continue;
        }
        ASSERT_TRUE(SameGame(g, before)) << Where(file, bytes);
        ASSERT_TRUE(ViewUntouched(view)) << Where(file, bytes);
        ++(g.FileFailureKind == FileFailure::NotAGame ? notAGame : damaged);
    }

    std::printf("files %d: loaded %d, refused as not a game %d, refused as damaged %d\n", FileCount, loaded, notAGame,
        damaged);
    // The generator must reach every outcome, or the test proves little.
    EXPECT_GT(loaded, FileCount / 20);
    EXPECT_GT(notAGame, FileCount / 50);
    EXPECT_GT(damaged, FileCount / 20);
}

// A Best that the board in play allows, as the reader takes only such a one: at least the bound of
// its tiles, and of their distances' parity.
int PossibleBest(const Game& g)
{
    std::array<std::uint8_t, 100> tiles{};
    for (int row = 1; row <= g.NumRows; ++row)
        for (int col = 1; col <= g.NumCols; ++col) {
            const Label& label = g.Board[row][col];
            tiles[std::size_t((row - 1) * g.NumCols + col - 1)] = label == BlankLabel
                                                                      ? 0
                                                                      : std::uint8_t(label.TileNumber());
        }
    return MovesLowerBound(g.NumCols, g.NumRows, std::span(tiles).first(std::size_t(g.NumCols * g.NumRows)));
}

// The clock of the games played here, which the play moves on between moves: a save reads the
// time it was left at.
std::uint64_t FuzzNow = 0;
std::uint64_t ReadFuzzClock()
{
    return FuzzNow;
}

// A game in play as a player leaves it: any size and board, a count that is sometimes near its
// top, Best known or not, and a few dozen moves, undos and redos a random time apart, from a few
// milliseconds to well over the 16 bits a time might have been cut to.
void PlayRandomGame(Random& random, Game& g)
{
    g.Clock.Read = ReadFuzzClock;
    g.NumCols = std::int16_t(3 + Below(random, 8));
    g.NumRows = std::int16_t(3 + Below(random, 8));
    SetGoal(g);
    g.Board = g.Goal;
    g.BlankCol = g.NumCols;
    g.BlankRow = g.NumRows;
    for (int step = Below(random, 200); step > 0; --step)
        Slide(g, "LRUD"[Below(random, 4)]);
    ClearHistory(g);
    ResetClock(g.Clock);
    g.MoveCount = std::int16_t(Below(random, 3) == 0 ? 32767 - Below(random, 20) : Below(random, 1000));
    MakeBoardTheStart(g);
    g.StartBest = std::int16_t(Below(random, 2) == 0 ? -1 : PossibleBest(g) + 2 * Below(random, 200));
    static constexpr char actions[] = {'L', 'R', 'U', 'D', 'u', 'u', 'r'};
    for (int action = Below(random, 40); action > 0; --action) {
        const char what = actions[Below(random, int(std::size(actions)))];
        FuzzNow += std::uint64_t(Below(random, 4) == 0 ? Below(random, 200000) : Below(random, 2000));
        if (what == 'u')
            UndoMove(g);
        else if (what == 'r')
            RedoMove(g);
        else
            Slide(g, what);
    }
}

// Damage after the board, and changes to the board part that keep it a game: the history saved
// belongs to the original board part only.
void MutateTrailer(Random& random, Bytes& bytes, std::size_t trailerAt)
{
    const std::size_t trailer = bytes.size() - trailerAt;
    const std::size_t at = trailerAt + (trailer == 0 ? 0 : std::size_t(Below(random, int(trailer))));
    switch (Below(random, 9)) {
    case 0:
        if (trailer > 0)
            bytes[at] ^= static_cast<unsigned char>(1 << Below(random, 8));
        break;
    case 1:
        if (trailer > 0)
            bytes[at] = "LRUDTVHS\x01\x02\xff"[Below(random, 11)];
        break;
    case 2:
        bytes.insert(bytes.begin() + std::ptrdiff_t(at), static_cast<unsigned char>(Below(random, 256)));
        break;
    case 3:
        if (trailer > 0)
            bytes.erase(bytes.begin() + std::ptrdiff_t(at));
        break;
    case 4:
        bytes.resize(trailerAt + std::size_t(Below(random, int(trailer) + 1)));
        break;
    case 5: // bytes after the trailer
        for (int extra = 1 + Below(random, 8); extra > 0; --extra)
            bytes.push_back(static_cast<unsigned char>(Below(random, 256)));
        break;
    case 6: { // another trailer altogether, that at least looks like one
        bytes.resize(trailerAt);
        const Bytes magicAndVersion{'T', 'V', 'H', 'S', static_cast<unsigned char>(1 + Below(random, 2))};
        bytes.insert(bytes.end(), magicAndVersion.begin(), magicAndVersion.end());
        for (int extra = Below(random, int(trailerAt) + 40); extra > 0; --extra)
            bytes.push_back(Below(random, 2) == 0 ? bytes[std::size_t(4 + Below(random, int(trailerAt) - 4))]
                                                  : static_cast<unsigned char>(Below(random, 256)));
        break;
    }
    case 7: // two cells of the board part change places
        std::swap(bytes[std::size_t(4 + Below(random, int(trailerAt) - 4))],
            bytes[std::size_t(4 + Below(random, int(trailerAt) - 4))]);
        break;
    default: // another count in the board part
        bytes[3] = static_cast<unsigned char>(Below(random, 256));
        break;
    }
}

// The history the saved game had, in every part that undo and redo read.
::testing::AssertionResult HoldsTheWholeHistory(const Game& loaded, const Game& saved)
{
    const MoveHistory& a = loaded.History;
    const MoveHistory& b = saved.History;
    if (a.Done != b.Done || a.Undone != b.Undone)
        return ::testing::AssertionFailure() << "moves " << a.Done << " + " << a.Undone;
    for (int i = 0; i < a.Done + a.Undone; ++i) {
        const PastMove& mine = a.Moves[std::size_t((a.Oldest + i) % HistoryCapacity)];
        const PastMove& theirs = b.Moves[std::size_t((b.Oldest + i) % HistoryCapacity)];
        if (mine.Way != theirs.Way || (i < a.Done && mine.Counted != theirs.Counted) || mine.TimeMs != theirs.TimeMs)
            return ::testing::AssertionFailure() << "move " << i;
    }
    if (ElapsedMs(loaded.Clock) != ElapsedMs(saved.Clock) || loaded.Clock.Started != saved.Clock.Started
        || loaded.Clock.Running)
        return ::testing::AssertionFailure() << "clock " << ElapsedMs(loaded.Clock);
    if (loaded.Board != saved.Board || loaded.MoveCount != saved.MoveCount)
        return ::testing::AssertionFailure() << "board " << BoardText(loaded);
    if (loaded.StartBoard != saved.StartBoard || loaded.StartMoveCount != saved.StartMoveCount
        || loaded.StartBest != saved.StartBest)
        return ::testing::AssertionFailure() << "start";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult HoldsNoHistory(const Game& loaded)
{
    if (CanUndo(loaded) || CanRedo(loaded))
        return ::testing::AssertionFailure() << "moves " << loaded.History.Done << " + " << loaded.History.Undone;
    if (loaded.StartBoard != loaded.Board || loaded.StartMoveCount != loaded.MoveCount || loaded.StartBest != -1)
        return ::testing::AssertionFailure() << "start";
    if (loaded.Clock.Started || ElapsedMs(loaded.Clock) != 0)
        return ::testing::AssertionFailure() << "clock " << ElapsedMs(loaded.Clock);
    return ::testing::AssertionSuccess();
}

TEST(ReadGameFuzz, AnyBytesAfterTheBoardGiveTheWholeHistoryOrNone)
{
    ScratchFolder folder;
    const std::string path = folder.File("FUZZ.puz");
    Random random(20261214);
    int whole = 0, none = 0;

    for (int file = 0; file < TrailerFileCount; ++file) {
        RecordingView savedView;
        Game saved{savedView};
        PlayRandomGame(random, saved);
        ASSERT_TRUE(WriteGameAt(saved, path));
        Bytes bytes = ReadBytes(path);
        const std::size_t trailerAt = 4 + std::size_t(saved.NumCols * saved.NumRows);
        for (int mutations = Below(random, 4); mutations > 0; --mutations)
            MutateTrailer(random, bytes, trailerAt);
        WriteBytes(path, bytes);

        RecordingView view;
        Game g{view};
        g.GamePath = path;
        ReadGame(g);

        ASSERT_FALSE(g.FileFailed) << Where(file, bytes);
        ASSERT_TRUE(HoldsTheFile(g, bytes)) << Where(file, bytes);
        ASSERT_EQ(view.TileMoves, 0) << Where(file, bytes);
        if (CanUndo(g) || CanRedo(g) || g.StartBest != -1 || g.Clock.Started) {
            ++whole;
            ASSERT_TRUE(HoldsTheWholeHistory(g, saved)) << Where(file, bytes);
        } else {
            ++none;
            ASSERT_TRUE(HoldsNoHistory(g)) << Where(file, bytes);
        }
    }

    std::printf("files %d: whole history %d, none %d\n", TrailerFileCount, whole, none);
    EXPECT_GT(whole, TrailerFileCount / 10);
    EXPECT_GT(none, TrailerFileCount / 2);
}

} // namespace
