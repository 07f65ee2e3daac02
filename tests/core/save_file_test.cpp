#include "board_text.h"
#include "recording_view.h"
#include "save_file.h"
#include "save_file_support.h"

#include <gtest/gtest.h>

// Found by argument-dependent lookup, so they stand beside ShownMessage in the global namespace.
bool operator==(const ShownMessage& a, const ShownMessage& b)
{
    return a.Text == b.Text && a.Title == b.Title && a.Style == b.Style;
}

void PrintTo(const ShownMessage& m, std::ostream* os) { *os << '"' << m.Text << "\" / \"" << m.Title << '"'; }

namespace {

// Tiles in row order with the blank at cell index blankAt (0 = top left), in board-text notation.
std::string OrderedBoard(int cols, int rows, int blankAt)
{
    std::string text;
    int tile = 1;
    for (int cell = 0; cell < cols * rows; ++cell)
        text += (cell == blankAt ? std::string("0") : std::to_string(tile++)) + " ";
    return text;
}

// The file that board would be saved as.
Bytes OrderedFile(int cols, int rows, int blankAt, int high, int low)
{
    Bytes bytes{static_cast<unsigned char>(cols), static_cast<unsigned char>(rows),
                static_cast<unsigned char>(high), static_cast<unsigned char>(low)};
    int tile = 1;
    for (int cell = 0; cell < cols * rows; ++cell)
        bytes.push_back(cell == blankAt ? 255 : static_cast<unsigned char>(tile++));
    return bytes;
}

const ShownMessage ErrorReading{"Error reading", "ALERT", MessageStyle::ExclamationOk};
const ShownMessage ErrorSaving{"Error saving", "ALERT", MessageStyle::ExclamationOk};
const ShownMessage Overwrite{"Save game exists. Overwrite?", "Replace", MessageStyle::QuestionYesNo};

struct SaveFileTest : ::testing::Test {
    ScratchFolder folder;
    RecordingView view;
    Game g{view};

    // A 4 x 4 game in progress with auto-play on, so that a read which changed anything would show.
    void StartGame()
    {
        SetBoard(g, 4, 4, "5 1 2 3 / 9 6 7 4 / 13 10 11 8 / 0 14 15 12");
        g.MoveCount = 17;
        g.ManualMode = false;
        g.Locked[1][1] = true;
        view.WindowWidth = 4320;
        view.WindowHeight = 3960;
    }

    void ExpectGameKept(const Game& before)
    {
        EXPECT_TRUE(g.FileFailed);
        EXPECT_TRUE(SameGame(g, before)) << BoardText(g);
        EXPECT_TRUE(ViewUntouched(view, 4320, 3960));
    }
};

// --- Writing ---

TEST_F(SaveFileTest, WritesTheThreeByThreeExampleByteForByte)
{
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    g.MoveCount = 300;
    g.GamePath = folder.File("EXAMPLE.puz");

    WriteGame(g);

    EXPECT_FALSE(g.FileFailed);
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(ReadBytes(g.GamePath), (Bytes{3, 3, 1, 44, 1, 2, 3, 4, 5, 6, 7, 255, 8}));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"EXAMPLE.puz"});
}

struct MoveCountCase {
    std::int16_t moves;
    int high;
    int low;
};

class MoveCountBytes : public SaveFileTest, public ::testing::WithParamInterface<MoveCountCase> {};

TEST_P(MoveCountBytes, AreStoredHighByteFirstAndReadBack)
{
    const MoveCountCase c = GetParam();
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    g.MoveCount = c.moves;
    g.GamePath = folder.File("MOVES.puz");

    WriteGame(g);
    const Bytes bytes = ReadBytes(g.GamePath);
    ASSERT_EQ(bytes.size(), 13u);
    EXPECT_EQ(bytes[2], c.high);
    EXPECT_EQ(bytes[3], c.low);

    RecordingView otherView;
    Game loaded{otherView};
    loaded.GamePath = g.GamePath;
    ReadGame(loaded);
    EXPECT_FALSE(loaded.FileFailed);
    EXPECT_EQ(loaded.MoveCount, c.moves);
}

INSTANTIATE_TEST_SUITE_P(Counts, MoveCountBytes,
    ::testing::Values(MoveCountCase{0, 0, 0}, MoveCountCase{255, 0, 255}, MoveCountCase{256, 1, 0},
                      MoveCountCase{300, 1, 44}, MoveCountCase{400, 1, 144}, MoveCountCase{32767, 127, 255}));

struct SizeCase {
    int cols;
    int rows;
    std::size_t length;
};

class FileLength : public SaveFileTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FileLength, IsFourPlusOneBytePerCellAndReadsBack)
{
    const SizeCase c = GetParam();
    SetBoard(g, c.cols, c.rows, OrderedBoard(c.cols, c.rows, 0));
    g.MoveCount = 9;
    g.GamePath = folder.File("SIZE.puz");

    WriteGame(g);
    EXPECT_EQ(ReadBytes(g.GamePath), OrderedFile(c.cols, c.rows, 0, 0, 9));
    EXPECT_EQ(ReadBytes(g.GamePath).size(), c.length);

    RecordingView otherView;
    Game loaded{otherView};
    loaded.GamePath = g.GamePath;
    ReadGame(loaded);
    EXPECT_FALSE(loaded.FileFailed);
    EXPECT_EQ(loaded.NumCols, c.cols);
    EXPECT_EQ(loaded.NumRows, c.rows);
    EXPECT_EQ(BoardText(loaded), BoardText(g));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileLength,
    ::testing::Values(SizeCase{3, 3, 13}, SizeCase{10, 10, 104}, SizeCase{4, 7, 32}, SizeCase{10, 3, 34}));

class BlankByte : public SaveFileTest, public ::testing::WithParamInterface<int> {};

// A 4 x 3 board, so that a column-first layout would put the 255 elsewhere.
TEST_P(BlankByte, Is255WhereverTheBlankLies)
{
    const int blankAt = GetParam();
    SetBoard(g, 4, 3, OrderedBoard(4, 3, blankAt));
    g.GamePath = folder.File("BLANK.puz");

    WriteGame(g);

    const Bytes bytes = ReadBytes(g.GamePath);
    EXPECT_EQ(bytes, OrderedFile(4, 3, blankAt, 0, 0));
    EXPECT_EQ(bytes[4 + (g.BlankRow - 1) * 4 + (g.BlankCol - 1)], 255);
}

INSTANTIATE_TEST_SUITE_P(EveryCell, BlankByte, ::testing::Range(0, 12));

TEST_F(SaveFileTest, YesReplacesALongerFileWithOneOfExactlyTheNewLength)
{
    g.GamePath = folder.File("SAVE1.puz");
    WriteBytes(g.GamePath, OrderedFile(10, 10, 99, 0, 5));
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    g.MoveCount = 300;
    view.AnswerToQuestions = MessageAnswer::Yes;

    WriteGame(g);

    EXPECT_FALSE(g.FileFailed);
    EXPECT_EQ(view.Messages, std::vector<ShownMessage>{Overwrite});
    EXPECT_EQ(ReadBytes(g.GamePath), (Bytes{3, 3, 1, 44, 1, 2, 3, 4, 5, 6, 7, 255, 8}));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"SAVE1.puz"});
}

TEST_F(SaveFileTest, NoLeavesTheOldFileUntouched)
{
    g.GamePath = folder.File("SAVE1.puz");
    const Bytes old = OrderedFile(10, 10, 99, 0, 5);
    WriteBytes(g.GamePath, old);
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    view.AnswerToQuestions = MessageAnswer::No;

    WriteGame(g);

    EXPECT_FALSE(g.FileFailed);
    EXPECT_EQ(view.Messages, std::vector<ShownMessage>{Overwrite});
    EXPECT_EQ(ReadBytes(g.GamePath), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"SAVE1.puz"});
}

class UnusablePath : public SaveFileTest, public ::testing::WithParamInterface<const char*> {};

// A parent that is a file fails even for a user whom permissions do not stop.
TEST_P(UnusablePath, GivesErrorSaving)
{
    WriteBytes(folder.File("PLAIN"), {1, 2, 3});
    std::filesystem::create_directory(folder.File("DIR.puz"));
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    g.GamePath = folder.File(GetParam());
    view.AnswerToQuestions = MessageAnswer::Yes;

    WriteGame(g);

    EXPECT_TRUE(g.FileFailed);
    ASSERT_FALSE(view.Messages.empty());
    EXPECT_EQ(view.Messages.back(), ErrorSaving);
    EXPECT_EQ(ReadBytes(folder.File("PLAIN")), (Bytes{1, 2, 3}));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("DIR.puz")));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"DIR.puz", "PLAIN"}));
}

INSTANTIATE_TEST_SUITE_P(Paths, UnusablePath,
    ::testing::Values("MISSING/SAVE1.puz", "PLAIN/SAVE1.puz", "DIR.puz"));

// The kernel's process folder takes no new file from anyone, root included, unlike a folder
// whose write permission has merely been taken away.
TEST_F(SaveFileTest, AnUnwritableFolderGivesErrorSaving)
{
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    g.GamePath = "/proc/SAVE1.puz";

    WriteGame(g);

    EXPECT_TRUE(g.FileFailed);
    EXPECT_EQ(view.Messages, std::vector<ShownMessage>{ErrorSaving});
    EXPECT_FALSE(std::filesystem::exists("/proc/SAVE1.puz"));
    EXPECT_FALSE(std::filesystem::exists("/proc/SAVE1.puz.tmp"));
}

// --- A save cut off part-way ---

struct CutOff {
    static inline int FailAt = 0;
    static inline std::string SeenTemp;
    static inline bool TempExisted = false;

    static bool Check(const std::string& tempPath, int bytesWritten)
    {
        SeenTemp = tempPath;
        TempExisted = std::filesystem::exists(tempPath);
        return bytesWritten < FailAt;
    }
};

class CutOffSave : public SaveFileTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { previous = SetSaveByteCheck(&CutOff::Check); }
    void TearDown() override { SetSaveByteCheck(previous); }
    SaveByteCheck previous = nullptr;
};

TEST_P(CutOffSave, KeepsTheOldFileAndLeavesNoTemporaryFile)
{
    CutOff::FailAt = GetParam();
    g.GamePath = folder.File("SAVE1.puz");
    const Bytes old = OrderedFile(10, 10, 42, 3, 7);
    WriteBytes(g.GamePath, old);
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    view.AnswerToQuestions = MessageAnswer::Yes;

    WriteGame(g);

    EXPECT_TRUE(g.FileFailed);
    EXPECT_EQ(view.Messages, (std::vector<ShownMessage>{Overwrite, ErrorSaving}));
    EXPECT_EQ(ReadBytes(g.GamePath), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"SAVE1.puz"});
    // The bytes did go somewhere: to a file of its own beside the target.
    EXPECT_TRUE(CutOff::TempExisted);
    EXPECT_EQ(std::filesystem::path(CutOff::SeenTemp).parent_path(), folder.Path);
    EXPECT_NE(CutOff::SeenTemp, g.GamePath);
}

// After the first byte, inside the header, at the first cell, and at the very last byte.
INSTANTIATE_TEST_SUITE_P(FailingByte, CutOffSave, ::testing::Values(1, 3, 5, 13));

TEST_F(SaveFileTest, ACutOffFirstSaveLeavesNoFileAtAll)
{
    const SaveByteCheck previous = SetSaveByteCheck([](const std::string&, int written) { return written < 7; });
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    g.GamePath = folder.File("NEW.puz");

    WriteGame(g);
    SetSaveByteCheck(previous);

    EXPECT_TRUE(g.FileFailed);
    EXPECT_EQ(view.Messages, std::vector<ShownMessage>{ErrorSaving});
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(SaveFileTest, AStaleTemporaryFileIsNeitherUsedNorHarmed)
{
    g.GamePath = folder.File("SAVE1.puz");
    WriteBytes(g.GamePath + ".tmp", {9, 9, 9});
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");

    WriteGame(g);

    EXPECT_FALSE(g.FileFailed);
    EXPECT_EQ(ReadBytes(g.GamePath).size(), 13u);
    EXPECT_EQ(ReadBytes(g.GamePath + ".tmp"), (Bytes{9, 9, 9}));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"SAVE1.puz", "SAVE1.puz.tmp"}));
}

// The writer of the program's own file: an old file goes without a question, GamePath stays the
// player's, and what it writes reads back as Open would bring it.
TEST_F(SaveFileTest, TheQuietWriterReplacesWithoutAskingAndReadsBackQuietly)
{
    const std::string path = folder.File("kept-game.puz");
    WriteBytes(path, Bytes(40, 7));
    SetBoard(g, 4, 3, "1 2 3 4 / 5 6 0 7 / 9 10 11 8");
    g.MoveCount = 400;
    g.GamePath = folder.File("MINE.puz");

    EXPECT_TRUE(WriteGameQuietly(g, path));

    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(ReadBytes(path), (Bytes{4, 3, 1, 144, 1, 2, 3, 4, 5, 6, 255, 7, 9, 10, 11, 8}));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"kept-game.puz"}));
    StartGame();
    EXPECT_TRUE(ReadGameQuietly(g, path));
    EXPECT_EQ(BoardText(g), "1 2 3 4 / 5 6 0 7 / 9 10 11 8");
    EXPECT_EQ(g.MoveCount, 400);
    EXPECT_EQ(g.GamePath, folder.File("MINE.puz"));
    EXPECT_TRUE(g.ManualMode);
    EXPECT_EQ(view.WindowWidth, 4 * 360 + 2880);
    EXPECT_TRUE(view.Messages.empty());
}

TEST_F(SaveFileTest, TheQuietWriterFailsWithoutAWord)
{
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");

    EXPECT_FALSE(WriteGameQuietly(g, folder.File("no-such-folder/kept-game.puz")));

    EXPECT_TRUE(view.Messages.empty());
    EXPECT_TRUE(folder.Names().empty());
}

// --- Reading ---

TEST_F(SaveFileTest, ReadsTheExampleAndLaysTheWindowOut)
{
    StartGame();
    g.FileFailed = true;
    g.GamePath = folder.File("EXAMPLE.puz");
    WriteBytes(g.GamePath, {3, 3, 1, 44, 1, 2, 3, 4, 5, 6, 7, 255, 8});

    ReadGame(g);

    EXPECT_FALSE(g.FileFailed);
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(g.NumCols, 3);
    EXPECT_EQ(g.NumRows, 3);
    EXPECT_EQ(g.MoveCount, 300);
    EXPECT_EQ(BoardText(g), "1 2 3 / 4 5 6 / 7 0 8");
    // SetupLayout ran for the new size: auto-play off, tiles hidden, window sized.
    EXPECT_TRUE(g.ManualMode);
    EXPECT_EQ(view.TileButtonHides, 1);
    EXPECT_EQ(view.AutoButtonResets, 1);
    EXPECT_EQ(view.WindowWidth, 3 * 360 + 2880);
    EXPECT_EQ(view.WindowHeight, 3 * 360 + 2520);
}

TEST_F(SaveFileTest, IgnoresBytesBeyondTheLastCell)
{
    g.GamePath = folder.File("LONG.puz");
    WriteBytes(g.GamePath, {3, 3, 0, 12, 8, 7, 6, 5, 4, 3, 2, 1, 255, 0, 0, 255, 11, 1});

    ReadGame(g);

    EXPECT_FALSE(g.FileFailed);
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(g.MoveCount, 12);
    EXPECT_EQ(BoardText(g), "8 7 6 / 5 4 3 / 2 1 0");
}

struct GoalCase {
    int cols;
    int rows;
    const char* goal;
};

class GoalOnLoad : public SaveFileTest, public ::testing::WithParamInterface<GoalCase> {};

// The goal follows from the size alone, whatever the cells hold and whatever goal was there before.
TEST_P(GoalOnLoad, IsRebuiltFromTheSize)
{
    const GoalCase c = GetParam();
    StartGame();
    for (auto& row : g.Goal)
        row.fill(NoTileLabel);
    g.GamePath = folder.File("GOAL.puz");
    Bytes bytes = OrderedFile(c.cols, c.rows, 0, 0, 1);
    std::reverse(bytes.begin() + 4, bytes.end());
    WriteBytes(g.GamePath, bytes);

    ReadGame(g);

    ASSERT_FALSE(g.FileFailed);
    Game goal{view};
    goal.NumCols = g.NumCols;
    goal.NumRows = g.NumRows;
    goal.Board = g.Goal;
    EXPECT_EQ(BoardText(goal), c.goal);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GoalOnLoad,
    ::testing::Values(GoalCase{3, 3, "1 2 3 / 4 5 6 / 7 8 0"},
                      GoalCase{5, 3, "1 2 3 4 5 / 6 7 8 9 10 / 11 12 13 14 0"},
                      GoalCase{3, 4, "1 2 3 / 4 5 6 / 7 8 9 / 10 11 0"}));

struct RefusedCase {
    const char* name;
    Bytes bytes;
    bool errorReading;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedFile : public SaveFileTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFile, KeepsTheGameAndTheWindow)
{
    const RefusedCase& c = GetParam();
    StartGame();
    g.GamePath = folder.File("BAD.puz");
    WriteBytes(g.GamePath, c.bytes);
    const Game before = g;

    ReadGame(g);

    ExpectGameKept(before);
    if (c.errorReading)
        EXPECT_EQ(view.Messages, std::vector<ShownMessage>{ErrorReading});
    else
        EXPECT_TRUE(view.Messages.empty());
}

// The quiet read refuses the same files, always without a word, and leaves FileFailed to Open.
TEST_P(RefusedFile, IsRefusedQuietlyToo)
{
    StartGame();
    const std::string path = folder.File("KEPT.puz");
    WriteBytes(path, GetParam().bytes);
    const Game before = g;

    EXPECT_FALSE(ReadGameQuietly(g, path));

    EXPECT_FALSE(g.FileFailed);
    EXPECT_TRUE(SameGame(g, before)) << BoardText(g);
    EXPECT_TRUE(ViewUntouched(view, 4320, 3960));
    EXPECT_TRUE(view.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Silently, RefusedFile, ::testing::Values(
    RefusedCase{"FirstByte0", {0, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 255}, false},
    RefusedCase{"FirstByte11", {11, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 255}, false},
    RefusedCase{"SecondByte0", {3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 255}, false},
    RefusedCase{"SecondByte11", {3, 11, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 255}, false},
    RefusedCase{"OneColumn", {1, 3, 0, 0, 1, 2, 255}, false},
    RefusedCase{"TwoColumns", {2, 3, 0, 0, 1, 2, 3, 4, 5, 255}, false},
    RefusedCase{"OneRow", {3, 1, 0, 0, 1, 2, 255}, false},
    RefusedCase{"TwoRows", {3, 2, 0, 0, 1, 2, 3, 4, 5, 255}, false},
    RefusedCase{"HeaderOnlyTwoBytes", {0, 3}, false}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(WithErrorReading, RefusedFile, ::testing::Values(
    RefusedCase{"HighByte128", {3, 3, 128, 0, 1, 2, 3, 4, 5, 6, 7, 8, 255}, true},
    RefusedCase{"HighByte255", {3, 3, 255, 255, 1, 2, 3, 4, 5, 6, 7, 8, 255}, true},
    RefusedCase{"EmptyFile", {}, true},
    RefusedCase{"OneByte", {3}, true},
    RefusedCase{"NoLowByte", {3, 3, 0}, true},
    RefusedCase{"OneCellShort", {3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
    RefusedCase{"NoCells", {10, 10, 0, 0}, true},
    RefusedCase{"DuplicateTile", {3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 255}, true},
    RefusedCase{"Missing255", {3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
    RefusedCase{"Two255", {3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 255, 255}, true},
    RefusedCase{"TileZero", {3, 3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 255}, true},
    RefusedCase{"ZeroForTheBlank", {3, 3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
    RefusedCase{"TileTooLarge", {3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 9, 255}, true},
    RefusedCase{"Tile100", {3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 100, 255}, true},
    RefusedCase{"Tile254", {3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 254, 255}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFileTest, AMissingFileGivesErrorReading)
{
    StartGame();
    g.GamePath = folder.File("NONE.puz");
    const Game before = g;

    ReadGame(g);

    ExpectGameKept(before);
    EXPECT_EQ(view.Messages, std::vector<ShownMessage>{ErrorReading});
}

TEST_F(SaveFileTest, AFolderGivesErrorReading)
{
    StartGame();
    g.GamePath = folder.Path.string();
    const Game before = g;

    ReadGame(g);

    ExpectGameKept(before);
    EXPECT_EQ(view.Messages, std::vector<ShownMessage>{ErrorReading});
}

} // namespace
