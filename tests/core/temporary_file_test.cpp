// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary files of saves: names that never run out, and the leavings of killed writers cleared
// without touching a running writer's file.
#include "core/save_file.h"
#include "core/temporary_file.h"
#include "tests/core/save_file_support.h"
#include "tests/support/board_text.h"
#include "tests/support/ended_process.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TemporaryFileTest : ::testing::Test {
    ScratchFolder folder;
    RecordingView view;
    Game g{view};
    std::string target = folder.File("SAVE1.puz");
    pid_t ended = EndedProcess();

    void Put(const std::string& name) { WriteBytes(folder.File(name), {9, 9, 9}); }
};

// Ten of the names saves used to try in turn, and ten of a writer that was killed: none is in the
// way of a save, which clears the killed writer's own, and the clearing removes the rest.
TEST_F(TemporaryFileTest, StaleTemporariesNeitherStopASaveNorStay)
{
    Put("SAVE1.puz.tmp");
    for (int n = 1; n <= 9; ++n)
        Put("SAVE1.puz.tmp" + std::to_string(n));
    for (int n = 0; n < 10; ++n)
        Put("SAVE1.puz.tmp-" + std::to_string(ended) + "-" + std::to_string(n));
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    g.GamePath = target;

    WriteGame(g);

    ASSERT_FALSE(g.FileFailed);
    EXPECT_EQ(ReadBytes(target), (Bytes{3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 255, 8}));
    EXPECT_EQ(folder.Names().size(), 11u);

    EXPECT_EQ(RemoveStaleTemporaries(target), 10);

    EXPECT_EQ(folder.Names(), std::vector<std::string>{"SAVE1.puz"});
}

// A running process may be writing its temporary right now: this test's own, and its parent's.
// Names of other targets, names that only look alike, and anything but a regular file stay too.
TEST_F(TemporaryFileTest, ClearingLeavesWhatIsNotAStaleTemporaryOfTheTarget)
{
    const std::vector<std::string> kept{
        "OTHER.puz.tmp",
        "SAVE1.puz",
        "SAVE1.puz.tmp-" + std::to_string(getpid()) + "-3",
        "SAVE1.puz.tmp-" + std::to_string(getppid()) + "-0",
        "SAVE1.puz.tmp-x-1",
        "SAVE1.puz.tmp-" + std::to_string(ended) + "-",
        "SAVE1.puz.tmp-" + std::to_string(ended) + "-1.bak",
        "SAVE1.puz.tmp.bak",
        "SAVE1.puz.tmp7", // a folder
        "SAVE1.puz.tmpx",
        "SAVE1.puz2.tmp",
    };
    for (const std::string& name : kept)
        if (name != "SAVE1.puz.tmp7")
            Put(name);
    std::filesystem::create_directory(folder.File("SAVE1.puz.tmp7"));
    // The pattern tables' earlier names carry their writer's id first.
    Put("SAVE1.puz.tmp" + std::to_string(ended) + "-0-123456");

    EXPECT_EQ(RemoveStaleTemporaries(target), 1);

    std::vector<std::string> sorted = kept;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(folder.Names(), sorted);
}

// In the player's folder a save removes only what a save of its own file, killed before its rename,
// left: TARGET.tmp-PID-N of a process that has ended. A name of any other form may be the player's.
TEST_F(TemporaryFileTest, ASaveClearsOnlyItsOwnFilesKilledWrites)
{
    const std::string gone = std::to_string(ended);
    const std::vector<std::string> kept{
        "OTHER.puz.tmp-" + gone + "-0",
        "SAVE1.puz",
        "SAVE1.puz.tmp",
        "SAVE1.puz.tmp-" + gone + "-",
        "SAVE1.puz.tmp-" + gone + "-0.bak",
        "SAVE1.puz.tmp-" + gone + "-1", // a folder
        "SAVE1.puz.tmp-" + std::to_string(getppid()) + "-0",
        "SAVE1.puz.tmp-x-0",
        "SAVE1.puz.tmp3",
        "SAVE1.puz.tmp" + gone + "-0-123456",
    };
    for (const std::string& name : kept)
        if (name != "SAVE1.puz.tmp-" + gone + "-1")
            Put(name);
    std::filesystem::create_directory(folder.File("SAVE1.puz.tmp-" + gone + "-1"));
    for (const char* count : {"0", "7", "123456789"})
        Put("SAVE1.puz.tmp-" + gone + "-" + count);
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    g.GamePath = target;
    view.AgreeToQuestions = true;

    WriteGame(g);

    ASSERT_FALSE(g.FileFailed);
    EXPECT_EQ(ReadBytes(target), (Bytes{3, 3, 0, 0, 1, 2, 3, 4, 5, 6, 7, 255, 8}));
    std::vector<std::string> sorted = kept;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(folder.Names(), sorted);
}

// A folder of the program's own, the tables' cache, is cleared of every target's leavings whose name
// ends as asked, in each form RemoveStaleTemporaries knows; a live writer's and other names stay.
TEST_F(TemporaryFileTest, AFolderIsClearedOfEveryTargetsStaleTemporaries)
{
    const std::string gone = std::to_string(ended);
    const std::vector<std::string> removed{
        "pattern-3x3-1-2-3-4.table.tmp",
        "pattern-4x4-1-2-3.table.tmp-" + gone + "-0",
        "pattern-4x4-5-6-7.table.tmp" + gone + "-0-123456",
        "pattern-4x4-5-6-7.table.tmp4",
    };
    const std::vector<std::string> kept{
        ".table.tmp-" + gone + "-0",
        "notes.txt.tmp-" + gone + "-0",
        "pattern-3x3-1-2-3-4.table",
        "pattern-3x3-5-6-7-8.table.tmp-" + std::to_string(getpid()) + "-0",
        "pattern-4x4-1-2-3.table.tmp-" + gone + "-0.bak",
        "pattern-4x4-1-2-3.tables.tmp-" + gone + "-0",
    };
    for (const std::vector<std::string>* names : {&removed, &kept})
        for (const std::string& name : *names)
            Put(name);

    EXPECT_EQ(RemoveStaleTemporariesIn(folder.Path.string(), ".table"), int(removed.size()));

    std::vector<std::string> sorted = kept;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(folder.Names(), sorted);
}

// The next names are taken already, as by an earlier process that had this one's id: each is
// passed over, and none is opened or changed.
TEST_F(TemporaryFileTest, TakenNamesArePassedOver)
{
    TemporaryFile first = CreateTemporaryBeside(target);
    ASSERT_TRUE(first.File.IsOpen()) << first.SystemError;
    const std::string stem = target + ".tmp-" + std::to_string(getpid()) + "-";
    ASSERT_EQ(first.Path.compare(0, stem.size(), stem), 0) << first.Path;
    const unsigned long n = std::stoul(first.Path.substr(stem.size()));
    for (unsigned long taken = n + 1; taken <= n + 50; ++taken)
        WriteBytes(stem + std::to_string(taken), {7});

    TemporaryFile next = CreateTemporaryBeside(target);

    ASSERT_TRUE(next.File.IsOpen()) << next.SystemError;
    EXPECT_EQ(next.Path, stem + std::to_string(n + 51));
    EXPECT_EQ(ReadBytes(stem + std::to_string(n + 50)), Bytes{7});
    EXPECT_TRUE(ReadBytes(next.Path).empty());
}

TEST_F(TemporaryFileTest, AFolderThatIsNotThereIsTheSystemsAnswer)
{
    const TemporaryFile temporary = CreateTemporaryBeside(folder.File("NOWHERE/SAVE1.puz"));

    EXPECT_FALSE(temporary.File.IsOpen());
    EXPECT_EQ(temporary.SystemError, ENOENT);
    EXPECT_EQ(RemoveStaleTemporaries(folder.File("NOWHERE/SAVE1.puz")), 0);
}

} // namespace
