// SPDX-License-Identifier: GPL-3.0-or-later
// Opening files to read: only a regular file is opened, and nothing the reader meets keeps it
// waiting, not even a pipe with no writer at its other end.
#include "core/regular_file.h"
#include "core/save_file.h"
#include "tests/core/save_file_support.h"
#include "tests/support/board_text.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

namespace {

using namespace std::chrono_literals;

// Runs the read on its own thread. Should it block, a writer opened at the pipe's other end
// releases it, so that the test fails rather than hangs.
template <typename Read>
auto WithinSeconds(const std::string& pipe, Read read)
{
    auto result = std::async(std::launch::async, read);
    if (result.wait_for(10s) != std::future_status::ready) {
        ADD_FAILURE() << "the read waited for a writer";
        const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        result.wait();
        close(writer);
    }
    return result.get();
}

TEST(RegularFile, APipeWithoutAWriterIsRefusedAtOnce)
{
    ScratchFolder folder;
    const std::string pipe = folder.File("GAME.puz");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    const RegularFileOpening opening = WithinSeconds(pipe, [&] { return OpenRegularFile(pipe); });

    EXPECT_FALSE(opening.File.IsOpen());
    EXPECT_EQ(opening.Failure, FileFailure::NotAFile);
    EXPECT_EQ(opening.SystemError, 0);
}

TEST(RegularFile, APipeInPlaceOfTheSavedGameIsRefusedAtOnce)
{
    ScratchFolder folder;
    RecordingView view;
    Game g{view};
    SetBoard(g, 3, 3, "1 2 3 / 4 5 6 / 7 0 8");
    g.GamePath = folder.File("GAME.puz");
    ASSERT_EQ(mkfifo(g.GamePath.c_str(), 0600), 0);
    const Game before = g;

    WithinSeconds(g.GamePath, [&] {
        ReadGame(g);
        return 0;
    });
    EXPECT_FALSE(WithinSeconds(g.GamePath, [&] { return ReadGameAt(g, g.GamePath); }));

    EXPECT_EQ(g.FileFailureKind, FileFailure::NotAFile);
    EXPECT_TRUE(SameGame(g, before));
}

// The descriptor reads as any other: blocking again, and closed on exec.
TEST(RegularFile, ARegularFileIsOpenedForReading)
{
    ScratchFolder folder;
    const std::string path = folder.File("GAME.puz");
    WriteBytes(path, {3, 3, 0, 1});

    const RegularFileOpening opening = OpenRegularFile(path);

    ASSERT_TRUE(opening.File.IsOpen());
    EXPECT_EQ(opening.Failure, FileFailure::None);
    EXPECT_EQ(fcntl(opening.File.Get(), F_GETFL) & (O_NONBLOCK | O_ACCMODE), O_RDONLY);
    EXPECT_NE(fcntl(opening.File.Get(), F_GETFD) & FD_CLOEXEC, 0);
    unsigned char bytes[8] = {};
    const ReadResult read = ReadUpTo(opening.File.Get(), bytes, sizeof bytes);
    EXPECT_EQ(read.Count, 4u);
    EXPECT_EQ(read.SystemError, 0);
    EXPECT_EQ(bytes[3], 1);
}

struct RefusedCase {
    const char* name;
    const char* path; // under the scratch folder unless it begins with '/'
    FileFailure failure;
    int systemError;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedOpening : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOpening, SaysWhy)
{
    const RefusedCase& c = GetParam();
    ScratchFolder folder;
    std::filesystem::create_directory(folder.File("DIR"));
    WriteBytes(folder.File("PLAIN"), {1});

    const RegularFileOpening opening = OpenRegularFile(*c.path == '/' ? std::string(c.path) : folder.File(c.path));

    EXPECT_FALSE(opening.File.IsOpen());
    EXPECT_EQ(opening.Failure, c.failure);
    EXPECT_EQ(opening.SystemError, c.systemError);
}

INSTANTIATE_TEST_SUITE_P(Paths, RefusedOpening,
    ::testing::Values(RefusedCase{"AFolder", "DIR", FileFailure::IsFolder, EISDIR},
        RefusedCase{"Missing", "NONE", FileFailure::NoSuchFile, ENOENT},
        RefusedCase{"UnderAFile", "PLAIN/GAME", FileFailure::NoSuchFile, ENOTDIR},
        RefusedCase{"ADevice", "/dev/null", FileFailure::NotAFile, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
