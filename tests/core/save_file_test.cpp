// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/deal.h"
#include "core/save_file.h"
#include "tests/core/save_file_support.h"
#include "tests/support/board_text.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Tiles in row order with the blank at cell index blankAt (0 = top left), in board-text notation.
std::string OrderedBoard(int cols, int rows, int blankAt)
{
    // Builds a single line of space-separated labels with no row separators; for example,
    // OrderedBoard(3, 3, 0) gives "0 1 2 3 4 5 6 7 8 " with a trailing space. Tiles are numbered
    // only over the non-blank cells, so no number is skipped wherever the blank falls.
    std::string text;
    int tile = 1;
    for (int cell = 0; cell < cols * rows; ++cell)
        text += (cell == blankAt ? std::string("0") : std::to_string(tile++)) + " ";
    return text;
}

// The file that board would be saved as.
Bytes OrderedFile(int cols, int rows, int blankAt, int high, int low)
{
    // The four header bytes are columns, rows, then the move count's high and low byte; the caller
    // splits the count itself. OrderedFile(3, 3, 0, 0, 9) gives {3, 3, 0, 9, 255, 1, 2, ... 8}: 4
    // + 9 = 13 bytes.
    Bytes bytes{static_cast<unsigned char>(cols), static_cast<unsigned char>(rows), static_cast<unsigned char>(high),
        static_cast<unsigned char>(low)};
    int tile = 1;
    // Cells go in row order with 255 standing for the blank, so this must match OrderedBoard's
    // numbering for the same blankAt.
    for (int cell = 0; cell < cols * rows; ++cell)
        bytes.push_back(cell == blankAt ? 255 : static_cast<unsigned char>(tile++));
    return bytes;
}

// Each test gets its own scratch folder, recording view and game. Members are destroyed in reverse
// order, so the game and view go before the folder is removed.
struct SaveFileTest : ::testing::Test {
    ScratchFolder folder;
    RecordingView view;
    // g is built from view, and members are initialised in declaration order, so view must stay
    // declared above g.
    Game g{view};

    // A 4 x 4 game in progress with auto-play on, so that a read which changed anything would show.
    void StartGame()
    {
        // Every value here differs from what a read of the test files would give: a scrambled
        // board with the blank bottom left, a nonzero count, auto-play on and a locked cell. A
        // read that changed anything therefore shows up in SameGame.
        SetBoard(g, 4, 4, "5 1 2 3 / 9 6 7 4 / 13 10 11 8 / 0 14 15 12");
        g.MoveCount = 17;
        g.ManualMode = false;
        g.Locked[1][1] = true;
    }

    // before must be a copy taken just before the read. SameGame leaves FileFailed out, so it is
    // checked here on its own.
    void ExpectGameKept(const Game& before)
    {
        EXPECT_TRUE(g.FileFailed);
        EXPECT_TRUE(SameGame(g, before)) << BoardText(g);
        EXPECT_TRUE(ViewUntouched(view));
    }

    // The failure is kept for the window to tell; the core itself shows no message about it.
    void ExpectFailure(FileFailure kind, int systemError)
    {
        // FileSystemError is the errno the failure came from, or 0 where the file was refused for
        // its content or kind.
        EXPECT_TRUE(g.FileFailed);
        EXPECT_EQ(g.FileFailureKind, kind);
        EXPECT_EQ(g.FileSystemError, systemError);
    }
};

// --- Writing ---

TEST_F(SaveFileTest, WritesTheThreeByThreeExampleByteForByte)
{
    // A 3 x 3 board one move from solved, with the blank in the middle of the bottom row.
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    // 300 = 1 * 256 + 44, so the header's high and low bytes are 1 and 44.
    g.MoveCount = 300;
    g.GamePath = folder.File("EXAMPLE.puz");

    WriteGame(g);

    EXPECT_FALSE(g.FileFailed);
    // No file exists at the path yet, so no replace question may be asked.
    EXPECT_TRUE(view.Questions == 0);
    EXPECT_EQ(ReadBytes(g.GamePath), (Bytes{3, 3, 1, 44, 1, 2, 3, 4, 5, 6, 7, 255, 8}));
    // Only the target remains, so any temporary file used on the way was renamed or removed.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"EXAMPLE.puz"});
}

struct MoveCountCase {
    // Held as a 16-bit signed value, so 32767 is the largest count the cases can give.
    std::int16_t moves;
    int high;
    int low;
};

// Mixing the fixture with WithParamInterface gives each case a fresh folder, view and game.
class MoveCountBytes : public SaveFileTest, public ::testing::WithParamInterface<MoveCountCase> {};

TEST_P(MoveCountBytes, AreStoredHighByteFirstAndReadBack)
{
    // Each case holds a count and the two header bytes it must split into.
    const MoveCountCase c = GetParam();
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    g.MoveCount = c.moves;
    g.GamePath = folder.File("MOVES.puz");

    WriteGame(g);
    const Bytes bytes = ReadBytes(g.GamePath);
    // ASSERT rather than EXPECT, so that a short file stops the test before bytes[2] and bytes[3]
    // are read.
    ASSERT_EQ(bytes.size(), 13u);
    EXPECT_EQ(bytes[2], c.high);
    EXPECT_EQ(bytes[3], c.low);

    // A second game with its own view, so the count read back cannot come from g's own state.
    RecordingView otherView;
    Game loaded{otherView};
    loaded.GamePath = g.GamePath;
    ReadGame(loaded);
    EXPECT_FALSE(loaded.FileFailed);
    EXPECT_EQ(loaded.MoveCount, c.moves);
}

// Traced cases: 256 -> 1, 0; 400 = 256 + 144 -> 1, 144; 32767 = 127 * 256 + 255 -> 127, 255.
INSTANTIATE_TEST_SUITE_P(Counts, MoveCountBytes,
    ::testing::Values(MoveCountCase{0, 0, 0}, MoveCountCase{255, 0, 255}, MoveCountCase{256, 1, 0},
        MoveCountCase{300, 1, 44}, MoveCountCase{400, 1, 144}, MoveCountCase{32767, 127, 255}));

struct SizeCase {
    int cols;
    int rows;
    std::size_t length;
};

// The length is 4 header bytes plus one per cell: 3 x 3 -> 13, 10 x 10 -> 104, 4 x 7 -> 32, 10 x 3
// -> 34.
class FileLength : public SaveFileTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FileLength, IsFourPlusOneBytePerCellAndReadsBack)
{
    const SizeCase c = GetParam();
    // The blank sits in the top-left cell, so OrderedFile below must be given blankAt 0 as well.
    SetBoard(g, c.cols, c.rows, OrderedBoard(c.cols, c.rows, 0));
    g.MoveCount = 9;
    g.GamePath = folder.File("SIZE.puz");

    WriteGame(g);
    // A count of 9 fits in one byte: the high byte is 0 and the low byte is 9.
    EXPECT_EQ(ReadBytes(g.GamePath), OrderedFile(c.cols, c.rows, 0, 0, 9));
    EXPECT_EQ(ReadBytes(g.GamePath).size(), c.length);

    RecordingView otherView;
    Game loaded{otherView};
    loaded.GamePath = g.GamePath;
    ReadGame(loaded);
    EXPECT_FALSE(loaded.FileFailed);
    EXPECT_EQ(loaded.NumCols, c.cols);
    EXPECT_EQ(loaded.NumRows, c.rows);
    // BoardText compares every cell with the blank included, not just the size.
    EXPECT_EQ(BoardText(loaded), BoardText(g));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileLength,
    ::testing::Values(SizeCase{3, 3, 13}, SizeCase{10, 10, 104}, SizeCase{4, 7, 32}, SizeCase{10, 3, 34}));

class BlankByte : public SaveFileTest, public ::testing::WithParamInterface<int> {};

// A 4 x 3 board, so that a column-first layout would put the 255 elsewhere.
TEST_P(BlankByte, Is255WhereverTheBlankLies)
{
    // The blank's cell index in row order, from 0 to 11 on this 4 x 3 board.
    const int blankAt = GetParam();
    SetBoard(g, 4, 3, OrderedBoard(4, 3, blankAt));
    g.GamePath = folder.File("BLANK.puz");

    WriteGame(g);

    const Bytes bytes = ReadBytes(g.GamePath);
    EXPECT_EQ(bytes, OrderedFile(4, 3, blankAt, 0, 0));
    // BlankRow and BlankCol count from 1. For blankAt 6: row 2, column 3, so 4 + 1 * 4 + 2 = 10,
    // which is 4 + 6.
    EXPECT_EQ(bytes[4 + (g.BlankRow - 1) * 4 + (g.BlankCol - 1)], 255);
}

// Range excludes its end, so this covers cells 0 to 11, all twelve of them.
INSTANTIATE_TEST_SUITE_P(EveryCell, BlankByte, ::testing::Range(0, 12));

TEST_F(SaveFileTest, YesReplacesALongerFileWithOneOfExactlyTheNewLength)
{
    g.GamePath = folder.File("SAVE1.puz");
    // The old file is a 10 x 10 save of 104 bytes, blank in the last cell, count 5. If the new
    // save only overwrote it in place, 91 stale bytes would trail the new 13.
    WriteBytes(g.GamePath, OrderedFile(10, 10, 99, 0, 5));
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    g.MoveCount = 300;
    // The existing file brings up the replace question; this answers yes.
    view.AgreeToQuestions = true;

    // WriteGame reports through its return value whether the save took place.
    EXPECT_TRUE(WriteGame(g));

    EXPECT_FALSE(g.FileFailed);
    EXPECT_EQ(view.Questions, 1);
    EXPECT_EQ(ReadBytes(g.GamePath), (Bytes{3, 3, 1, 44, 1, 2, 3, 4, 5, 6, 7, 255, 8}));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"SAVE1.puz"});
}

TEST_F(SaveFileTest, NoLeavesTheOldFileUntouched)
{
    g.GamePath = folder.File("SAVE1.puz");
    const Bytes old = OrderedFile(10, 10, 99, 0, 5);
    WriteBytes(g.GamePath, old);
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    view.AgreeToQuestions = false;

    // Declined, the save has not happened, though nothing failed.
    EXPECT_FALSE(WriteGame(g));

    // Declining is not a failure, so FileFailed stays clear and the caller tells this apart by the
    // false return alone.
    EXPECT_FALSE(g.FileFailed);
    EXPECT_EQ(view.Questions, 1);
    EXPECT_EQ(ReadBytes(g.GamePath), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"SAVE1.puz"});
}

struct UnusablePathCase {
    const char* path;
    FileFailure failure;
    int systemError;
};

// gtest calls this overload to print the parameter in test output, so a case shows as its path.
void PrintTo(const UnusablePathCase& c, std::ostream* os)
{
    *os << c.path;
}

class UnusablePath : public SaveFileTest, public ::testing::WithParamInterface<UnusablePathCase> {};

// A parent that is a file fails even for a user whom permissions do not stop. A folder of the
// name is no saved game to replace: no question is asked.
TEST_P(UnusablePath, FailsWithTheReason)
{
    const UnusablePathCase& c = GetParam();
    // Both decoys are made for every case, so the closing checks can prove that no case touched
    // them.
    WriteBytes(folder.File("PLAIN"), {1, 2, 3});
    std::filesystem::create_directory(folder.File("DIR.puz"));
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    g.GamePath = folder.File(c.path);
    // Agreeing in advance shows that no question comes up, since Questions is checked to stay 0.
    view.AgreeToQuestions = true;

    EXPECT_FALSE(WriteGame(g));

    ExpectFailure(c.failure, c.systemError);
    EXPECT_TRUE(view.Questions == 0);
    EXPECT_EQ(ReadBytes(folder.File("PLAIN")), (Bytes{1, 2, 3}));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("DIR.puz")));
    // The list holds no third name, so a failed save leaves no file of its own behind.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"DIR.puz", "PLAIN"}));
}

// The two folder cases share NoSuchFolder but keep their own errno: a missing part gives ENOENT, a
// part that is a plain file gives ENOTDIR.
INSTANTIATE_TEST_SUITE_P(Paths, UnusablePath,
    ::testing::Values(UnusablePathCase{"MISSING/SAVE1.puz", FileFailure::NoSuchFolder, ENOENT},
        UnusablePathCase{"PLAIN/SAVE1.puz", FileFailure::NoSuchFolder, ENOTDIR},
        UnusablePathCase{"DIR.puz", FileFailure::IsFolder, EISDIR},
        // 300 bytes: more than any Linux file system takes in one name.
        UnusablePathCase{
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
            "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA.puz",
            FileFailure::OtherError, ENAMETOOLONG}));

// The kernel's process folder takes no new file from anyone, root included, unlike a folder
// whose write permission has merely been taken away.
TEST_F(SaveFileTest, AnUnwritableFolderGivesErrorSaving)
{
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    // The folder exists, so this reaches the creation of the file rather than stopping at a
    // missing folder.
    g.GamePath = "/proc/SAVE1.puz";

    WriteGame(g);

    EXPECT_TRUE(g.FileFailed);
    // Only some failure kind and some nonzero errno are required here; the test does not pin which
    // ones.
    EXPECT_NE(g.FileFailureKind, FileFailure::None);
    EXPECT_NE(g.FileSystemError, 0);
    EXPECT_TRUE(view.Questions == 0);
    EXPECT_FALSE(std::filesystem::exists("/proc/SAVE1.puz"));
    // Neither the target nor a temporary beside it under that name was created.
    EXPECT_FALSE(std::filesystem::exists("/proc/SAVE1.puz.tmp"));
}

// The system's refusals that a test cannot bring about for every user, root included, come
// through the open seam; each keeps the old file and leaves no file of the save's own.
struct RefusedOpenCase {
    // The name doubles as the gtest case name through the name generator below.
    const char* name;
    int error;
    FileFailure failure;
};

void PrintTo(const RefusedOpenCase& c, std::ostream* os)
{
    *os << c.name;
}

// Check must fit the FileOpenCheck pointer, so the error it hands back is kept in a static that
// each test sets.
struct OpenRefusal {
    static inline int Error = 0;
    // It ignores both arguments and returns the chosen errno for every open while installed.
    static int Check(const std::string&, bool) { return Error; }
};

class RefusedSave : public SaveFileTest, public ::testing::WithParamInterface<RefusedOpenCase> {
protected:
    // SetFileOpenCheck hands back the check it replaces; TearDown puts it back so that later tests
    // open files normally.
    void SetUp() override { previous = SetFileOpenCheck(&OpenRefusal::Check); }
    void TearDown() override { SetFileOpenCheck(previous); }
    FileOpenCheck previous = nullptr;
};

TEST_P(RefusedSave, KeepsTheOldFileAndTellsWhy)
{
    const RefusedOpenCase& c = GetParam();
    OpenRefusal::Error = c.error;
    g.GamePath = folder.File("SAVE1.puz");
    // A 4 x 4 save of 20 bytes, so that a partial overwrite would show as a changed file.
    const Bytes old = OrderedFile(4, 4, 15, 0, 9);
    WriteBytes(g.GamePath, old);
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    view.AgreeToQuestions = true;

    WriteGame(g);

    ExpectFailure(c.failure, c.error);
    // The question comes before the refused open, because the target already exists.
    EXPECT_EQ(view.Questions, 1);
    EXPECT_EQ(ReadBytes(g.GamePath), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"SAVE1.puz"});
}

// Two errnos map to each of NoPermission and DiskFull; a read-only disk and an I/O error both fall
// under OtherError.
INSTANTIATE_TEST_SUITE_P(Errors, RefusedSave,
    ::testing::Values(RefusedOpenCase{"PermissionDenied", EACCES, FileFailure::NoPermission},
        RefusedOpenCase{"NotPermitted", EPERM, FileFailure::NoPermission},
        RefusedOpenCase{"DiskFull", ENOSPC, FileFailure::DiskFull},
        RefusedOpenCase{"QuotaUsedUp", EDQUOT, FileFailure::DiskFull},
        RefusedOpenCase{"ReadOnlyDisk", EROFS, FileFailure::OtherError},
        RefusedOpenCase{"InputOutputError", EIO, FileFailure::OtherError}),
    [](const auto& info) { return std::string(info.param.name); });

// --- A save cut off part-way ---

struct CutOff {
    // Statics, because a plain function pointer cannot carry state. They are reset per case only
    // through FailAt, while SeenTemp and TempExisted are overwritten on each call.
    static inline int FailAt = 0;
    static inline std::string SeenTemp;
    static inline bool TempExisted = false;

    // This records the path being written and whether it already exists on disk. It returns true
    // while fewer than FailAt bytes have been written, so FailAt 5 lets bytes 1 to 4 through and
    // turns down the call made after the fifth.
    static bool Check(const std::string& tempPath, int bytesWritten)
    {
        SeenTemp = tempPath;
        TempExisted = std::filesystem::exists(tempPath);
        return bytesWritten < FailAt;
    }
};

class CutOffSave : public SaveFileTest, public ::testing::WithParamInterface<int> {
protected:
    // Installs the byte check for the case and restores the one it replaced afterwards, as
    // RefusedSave does with the open check.
    void SetUp() override { previous = SetSaveByteCheck(&CutOff::Check); }
    void TearDown() override { SetSaveByteCheck(previous); }
    SaveByteCheck previous = nullptr;
};

TEST_P(CutOffSave, KeepsTheOldFileAndLeavesNoTemporaryFile)
{
    CutOff::FailAt = GetParam();
    g.GamePath = folder.File("SAVE1.puz");
    // A 104-byte 10 x 10 save with the blank in cell 42 and a count of 3 * 256 + 7 = 775.
    const Bytes old = OrderedFile(10, 10, 42, 3, 7);
    WriteBytes(g.GamePath, old);
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    view.AgreeToQuestions = true;

    WriteGame(g);

    // The seam stops the save as a full disk would.
    ExpectFailure(FileFailure::DiskFull, ENOSPC);
    EXPECT_EQ(view.Questions, 1);
    EXPECT_EQ(ReadBytes(g.GamePath), old);
    // The temporary was removed after the cut, so only the untouched target is left.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"SAVE1.puz"});
    // The bytes did go somewhere: to a file of its own beside the target.
    EXPECT_TRUE(CutOff::TempExisted);
    // The temporary lies in the same folder as the target and under a different name.
    EXPECT_EQ(std::filesystem::path(CutOff::SeenTemp).parent_path(), folder.Path);
    EXPECT_NE(CutOff::SeenTemp, g.GamePath);
}

// After the first byte, inside the header, at the first cell, and at the very last byte.
INSTANTIATE_TEST_SUITE_P(FailingByte, CutOffSave, ::testing::Values(1, 3, 5, 13));

TEST_F(SaveFileTest, ACutOffFirstSaveLeavesNoFileAtAll)
{
    // A lambda without captures converts to the SaveByteCheck function pointer. It stops a 13-byte
    // save after byte 7.
    const SaveByteCheck previous = SetSaveByteCheck([](const std::string&, int written) { return written < 7; });
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    g.GamePath = folder.File("NEW.puz");

    WriteGame(g);
    // The previous check is restored right after the save, before any assertions, so the seam
    // cannot outlive this test.
    SetSaveByteCheck(previous);

    ExpectFailure(FileFailure::DiskFull, ENOSPC);
    EXPECT_TRUE(view.Questions == 0);
    // No old file existed, so a cut-off save must leave neither a target nor a temporary.
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(SaveFileTest, AStaleTemporaryFileIsNeitherUsedNorHarmed)
{
    g.GamePath = folder.File("SAVE1.puz");
    // A file already sits under GamePath plus .tmp, and its three bytes are not a save.
    WriteBytes(g.GamePath + ".tmp", {9, 9, 9});
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");

    WriteGame(g);

    EXPECT_FALSE(g.FileFailed);
    EXPECT_EQ(ReadBytes(g.GamePath).size(), 13u);
    // Its bytes are still the three written above, so the save neither wrote through this file nor
    // removed it.
    EXPECT_EQ(ReadBytes(g.GamePath + ".tmp"), (Bytes{9, 9, 9}));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"SAVE1.puz", "SAVE1.puz.tmp"}));
}

// The writer of the program's own file: an old file goes without a question, GamePath stays the
// player's, and what it writes reads back as Open would bring it.
TEST_F(SaveFileTest, TheProgramsOwnFileIsReplacedWithoutAQuestionAndReadsBack)
{
    const std::string path = folder.File("kept-game.puz");
    // Forty bytes of 7 are not a valid save, yet they are replaced without a question.
    WriteBytes(path, Bytes(40, 7));
    SetBoard(g, 4, 3, "1 2 3 4 / 5 6 0 7 / 9 10 11 8");
    // 400 = 1 * 256 + 144, which gives the header bytes 1 and 144 below.
    g.MoveCount = 400;
    g.GamePath = folder.File("MINE.puz");

    EXPECT_TRUE(WriteGameAt(g, path));

    EXPECT_TRUE(view.Questions == 0);
    EXPECT_EQ(ReadBytes(path), (Bytes{4, 3, 1, 144, 1, 2, 3, 4, 5, 6, 255, 7, 9, 10, 11, 8}));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"kept-game.puz"}));
    // The board is replaced between the write and the read, so everything checked next must come
    // from the file.
    StartGame();
    EXPECT_TRUE(ReadGameAt(g, path));
    EXPECT_EQ(BoardText(g), "1 2 3 4 / 5 6 0 7 / 9 10 11 8");
    EXPECT_EQ(g.MoveCount, 400);
    // ReadGameAt leaves the player's GamePath alone, just as WriteGameAt did.
    EXPECT_EQ(g.GamePath, folder.File("MINE.puz"));
    // StartGame turned auto-play on, so manual mode here shows that the read laid the board out.
    EXPECT_TRUE(g.ManualMode);
    EXPECT_EQ(view.LaidOutCols, 4);
    EXPECT_TRUE(view.Questions == 0);
}

TEST_F(SaveFileTest, TheProgramsOwnFileFailsWithoutAWord)
{
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");

    // The folder part is missing, so the open fails and the function returns false.
    EXPECT_FALSE(WriteGameAt(g, folder.File("no-such-folder/kept-game.puz")));

    // The program's own file records no failure for the window to report.
    EXPECT_FALSE(g.FileFailed);
    EXPECT_TRUE(view.Questions == 0);
    EXPECT_TRUE(folder.Names().empty());
}

// --- Reading ---

TEST_F(SaveFileTest, ReadsTheExampleAndLaysTheWindowOut)
{
    StartGame();
    // Set beforehand, so that only a successful read clearing it can pass the check below.
    g.FileFailed = true;
    g.GamePath = folder.File("EXAMPLE.puz");
    WriteBytes(g.GamePath, {3, 3, 1, 44, 1, 2, 3, 4, 5, 6, 7, 255, 8});

    ReadGame(g);

    EXPECT_FALSE(g.FileFailed);
    EXPECT_TRUE(view.Questions == 0);
    EXPECT_EQ(g.NumCols, 3);
    EXPECT_EQ(g.NumRows, 3);
    EXPECT_EQ(g.MoveCount, 300);
    EXPECT_EQ(BoardText(g), "1 2 3 / 4 5 6 / 7 0 8");
    // SetupLayout ran for the new size: auto-play off, the view laid out for it.
    EXPECT_TRUE(g.ManualMode);
    EXPECT_EQ(view.Layouts, 1);
    EXPECT_EQ(view.LaidOutCols, 3);
    EXPECT_EQ(view.LaidOutRows, 3);
}

// A file does not say which deal its board came from, so the board has no code; a read that
// fails keeps the game, code and all.
TEST_F(SaveFileTest, ABoardReadFromAFileHasNoDealCode)
{
    g.NumCols = 4;
    g.NumRows = 3;
    // Deals board 77 at the 4 x 3 size set above, which gives the board a deal code.
    NewBoard(g, 77);
    const std::string code = DealCodeOf(g);
    // The exact code is fixed here so the later checks compare against a known value.
    ASSERT_EQ(code, "4x3-0000002D");
    ASSERT_TRUE(WriteGameAt(g, folder.File("dealt.puz")));

    // The file is missing, so the read fails and the dealt board and its code stay.
    EXPECT_FALSE(ReadGameAt(g, folder.File("missing.puz")));
    EXPECT_EQ(DealCodeOf(g), code);
    EXPECT_TRUE(ReadGameAt(g, folder.File("dealt.puz")));
    EXPECT_EQ(DealCodeOf(g), "");
}

TEST_F(SaveFileTest, IgnoresBytesBeyondTheLastCell)
{
    g.GamePath = folder.File("LONG.puz");
    // Header 3 x 3 with count 0 * 256 + 12, then nine cells with the blank last. The five bytes
    // after them, a second 255 included, are never looked at.
    WriteBytes(g.GamePath, {3, 3, 0, 12, 8, 7, 6, 5, 4, 3, 2, 1, 255, 0, 0, 255, 11, 1});

    ReadGame(g);

    EXPECT_FALSE(g.FileFailed);
    EXPECT_TRUE(view.Questions == 0);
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
    // The goal is wiped first, so a goal that was merely kept would fail the comparison.
    for (auto& row : g.Goal)
        row.fill(NoTileLabel);
    g.GamePath = folder.File("GOAL.puz");
    Bytes bytes = OrderedFile(c.cols, c.rows, 0, 0, 1);
    // Reversing only the cells moves the blank from the first cell to the last and runs the tiles
    // downwards. For 3 x 3: 8 7 6 / 5 4 3 / 2 1 0.
    std::reverse(bytes.begin() + 4, bytes.end());
    WriteBytes(g.GamePath, bytes);

    ReadGame(g);

    ASSERT_FALSE(g.FileFailed);
    // A spare game just to print the rebuilt goal through BoardText, which reads Board and the
    // size.
    Game goal{view};
    goal.NumCols = g.NumCols;
    goal.NumRows = g.NumRows;
    goal.Board = g.Goal;
    EXPECT_EQ(BoardText(goal), c.goal);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GoalOnLoad,
    ::testing::Values(GoalCase{3, 3, "1 2 3 / 4 5 6 / 7 8 0"}, GoalCase{5, 3, "1 2 3 4 5 / 6 7 8 9 10 / 11 12 13 14 0"},
        GoalCase{3, 4, "1 2 3 / 4 5 6 / 7 8 9 / 10 11 0"}));

struct RefusedCase {
    const char* name;
    Bytes bytes;
    FileFailure failure;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedFile : public SaveFileTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFile, KeepsTheGameAndTheWindowAndSaysWhy)
{
    const RefusedCase& c = GetParam();
    StartGame();
    g.GamePath = folder.File("BAD.puz");
    WriteBytes(g.GamePath, c.bytes);
    // A full copy taken after the file is written and before the read.
    const Game before = g;

    ReadGame(g);

    ExpectGameKept(before);
    // Refusals for content carry no errno, so 0 is expected.
    ExpectFailure(c.failure, 0);
    EXPECT_TRUE(view.Questions == 0);
}

// The read of the program's own file refuses the same files, and leaves the failure fields to the
// player's files.
TEST_P(RefusedFile, IsRefusedByTheReadOfTheProgramsOwnFileToo)
{
    StartGame();
    const std::string path = folder.File("KEPT.puz");
    WriteBytes(path, GetParam().bytes);
    const Game before = g;

    // ReadGameAt reports refusal through its return value alone.
    EXPECT_FALSE(ReadGameAt(g, path));

    EXPECT_FALSE(g.FileFailed);
    EXPECT_EQ(g.FileFailureKind, FileFailure::None);
    EXPECT_TRUE(SameGame(g, before)) << BoardText(g);
    EXPECT_TRUE(ViewUntouched(view));
    EXPECT_TRUE(view.Questions == 0);
}

// Sizes of 0, 1, 2 or 11 in either byte are refused, so only 3 to 10 are allowed. {0, 3} is
// NotAGame rather than TooShort: the size bytes are judged as soon as both exist, before the
// length is.
INSTANTIATE_TEST_SUITE_P(NotAGame, RefusedFile,
    ::testing::Values(RefusedCase{"FirstByte0", {0, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 255}, FileFailure::NotAGame},
        RefusedCase{"FirstByte11", {11, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 255}, FileFailure::NotAGame},
        RefusedCase{"SecondByte0", {3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 255}, FileFailure::NotAGame},
        RefusedCase{"SecondByte11", {3, 11, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 255}, FileFailure::NotAGame},
        RefusedCase{"OneColumn", {1, 3, 0, 0, 1, 2, 255}, FileFailure::NotAGame},
        RefusedCase{"TwoColumns", {2, 3, 0, 0, 1, 2, 3, 4, 5, 255}, FileFailure::NotAGame},
        RefusedCase{"OneRow", {3, 1, 0, 0, 1, 2, 255}, FileFailure::NotAGame},
        RefusedCase{"TwoRows", {3, 2, 0, 0, 1, 2, 3, 4, 5, 255}, FileFailure::NotAGame},
        RefusedCase{"ZeroByZero", {0, 0, 0, 0}, FileFailure::NotAGame},
        RefusedCase{"HeaderOnlyTwoBytes", {0, 3}, FileFailure::NotAGame}),
    [](const auto& info) { return std::string(info.param.name); });

// A high byte of 128 or more is refused as BadMoveCount. A zero-length file is Empty, while any
// shorter-than-needed file is TooShort. Cell checks refuse duplicates, a 0, a tile above cols *
// rows - 1 (8 here), and any count of 255 other than one.
INSTANTIATE_TEST_SUITE_P(Damaged, RefusedFile,
    ::testing::Values(
        RefusedCase{"HighByte128", {3, 3, 128, 0, 1, 2, 3, 4, 5, 6, 7, 8, 255}, FileFailure::BadMoveCount},
        RefusedCase{"HighByte255", {3, 3, 255, 255, 1, 2, 3, 4, 5, 6, 7, 8, 255}, FileFailure::BadMoveCount},
        RefusedCase{"EmptyFile", {}, FileFailure::Empty}, RefusedCase{"OneByte", {3}, FileFailure::TooShort},
        RefusedCase{"NoLowByte", {3, 3, 0}, FileFailure::TooShort},
        RefusedCase{"OneCellShort", {3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, FileFailure::TooShort},
        RefusedCase{"NoCells", {10, 10, 0, 0}, FileFailure::TooShort},
        RefusedCase{"DuplicateTile", {3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 255}, FileFailure::BadCells},
        RefusedCase{"Missing255", {3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, FileFailure::BadCells},
        RefusedCase{"Two255", {3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 255, 255}, FileFailure::BadCells},
        RefusedCase{"TileZero", {3, 3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 255}, FileFailure::BadCells},
        RefusedCase{"ZeroForTheBlank", {3, 3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, FileFailure::BadCells},
        RefusedCase{"TileTooLarge", {3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 9, 255}, FileFailure::BadCells},
        RefusedCase{"Tile100", {3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 100, 255}, FileFailure::BadCells},
        RefusedCase{"Tile254", {3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 254, 255}, FileFailure::BadCells}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFileTest, AMissingFileIsNamedAsMissing)
{
    StartGame();
    // Nothing is written at this path, so the open finds no file.
    g.GamePath = folder.File("NONE.puz");
    const Game before = g;

    ReadGame(g);

    ExpectGameKept(before);
    // A missing file carries the errno from the open, ENOENT.
    ExpectFailure(FileFailure::NoSuchFile, ENOENT);
    EXPECT_TRUE(view.Questions == 0);
}

struct UnreadableCase {
    const char* name;
    const char* path; // "" for the scratch folder itself
    FileFailure failure;
    int systemError;
};

void PrintTo(const UnreadableCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnreadablePath : public SaveFileTest, public ::testing::WithParamInterface<UnreadableCase> {};

// None of these is opened: a pipe would keep the reader waiting for ever, a device could feed it
// without end.
TEST_P(UnreadablePath, IsNotOpened)
{
    const UnreadableCase& c = GetParam();
    StartGame();
    WriteBytes(folder.File("PLAIN"), {3, 3, 1, 44, 1, 2, 3, 4, 5, 6, 7, 255, 8});
    // Creates a named pipe with owner read and write, beside the plain file, for the APipe case.
    ASSERT_EQ(mkfifo(folder.File("PIPE.puz").c_str(), 0600), 0);
    // An empty path stands for the scratch folder itself, a path starting with / is used as it is,
    // and anything else lies inside the folder.
    g.GamePath = *c.path == '\0' ? folder.Path.string() : *c.path == '/' ? c.path : folder.File(c.path);
    const Game before = g;

    ReadGame(g);

    ExpectGameKept(before);
    ExpectFailure(c.failure, c.systemError);
    EXPECT_TRUE(view.Questions == 0);
}

// Reading below a plain file gives NoSuchFile with ENOTDIR, while a save there gives NoSuchFolder.
// A pipe or device is refused as NotAFile with no errno.
INSTANTIATE_TEST_SUITE_P(Paths, UnreadablePath,
    ::testing::Values(UnreadableCase{"AFolder", "", FileFailure::IsFolder, EISDIR},
        UnreadableCase{"UnderAFile", "PLAIN/GAME.puz", FileFailure::NoSuchFile, ENOTDIR},
        UnreadableCase{"APipe", "PIPE.puz", FileFailure::NotAFile, 0},
        UnreadableCase{"ADevice", "/dev/zero", FileFailure::NotAFile, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Refusals that permissions give only to a user other than root come through the open seam.
class RefusedRead : public SaveFileTest, public ::testing::WithParamInterface<RefusedOpenCase> {
protected:
    // The same install-and-restore of the open check as in RefusedSave, here for reads.
    void SetUp() override { previous = SetFileOpenCheck(&OpenRefusal::Check); }
    void TearDown() override { SetFileOpenCheck(previous); }
    FileOpenCheck previous = nullptr;
};

TEST_P(RefusedRead, KeepsTheGameAndTellsWhy)
{
    const RefusedOpenCase& c = GetParam();
    // Every open in this test now returns this errno, though the file on disk is a valid save.
    OpenRefusal::Error = c.error;
    StartGame();
    g.GamePath = folder.File("GAME.puz");
    WriteBytes(g.GamePath, {3, 3, 1, 44, 1, 2, 3, 4, 5, 6, 7, 255, 8});
    const Game before = g;

    ReadGame(g);

    ExpectGameKept(before);
    ExpectFailure(c.failure, c.error);
    EXPECT_TRUE(view.Questions == 0);
}

// Only errors that an open for reading can give are listed; a full disk does not apply to a read.
INSTANTIATE_TEST_SUITE_P(Errors, RefusedRead,
    ::testing::Values(RefusedOpenCase{"PermissionDenied", EACCES, FileFailure::NoPermission},
        RefusedOpenCase{"NotPermitted", EPERM, FileFailure::NoPermission},
        RefusedOpenCase{"InputOutputError", EIO, FileFailure::OtherError}),
    [](const auto& info) { return std::string(info.param.name); });

// The real refusal, where the tests run as a user whom permissions stop.
TEST_F(SaveFileTest, AFileWithoutReadPermissionSaysSo)
{
    // geteuid is 0 only for root, who is not stopped by file permissions.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads any file; RefusedRead covers this through the open seam";
    StartGame();
    g.GamePath = folder.File("LOCKED.puz");
    WriteBytes(g.GamePath, {3, 3, 1, 44, 1, 2, 3, 4, 5, 6, 7, 255, 8});
    // Removes every permission bit, so a user other than root gets EACCES on the open.
    std::filesystem::permissions(g.GamePath, std::filesystem::perms::none);
    const Game before = g;

    ReadGame(g);

    ExpectGameKept(before);
    ExpectFailure(FileFailure::NoPermission, EACCES);
}

TEST_F(SaveFileTest, ASuccessfulReadClearsTheLastFailure)
{
    g.GamePath = folder.File("NONE.puz");
    ReadGame(g);
    // The first read fails and sets a failure, which the second read must clear.
    ASSERT_EQ(g.FileFailureKind, FileFailure::NoSuchFile);
    g.GamePath = folder.File("GAME.puz");
    WriteBytes(g.GamePath, {3, 3, 1, 44, 1, 2, 3, 4, 5, 6, 7, 255, 8});

    ReadGame(g);

    EXPECT_FALSE(g.FileFailed);
    EXPECT_EQ(g.FileFailureKind, FileFailure::None);
    // A successful read resets all three failure fields, the errno included.
    EXPECT_EQ(g.FileSystemError, 0);
}

} // namespace
