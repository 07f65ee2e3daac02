#include "game_path.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* fromDialog;
    const char* gamePath;
    bool accepted;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << '"' << c.fromDialog << '"'; }

class PathRules : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathRules, GiveTheGamePathAndTheNameVerdict)
{
    const PathCase c = GetParam();
    const std::string gamePath = ApplyExtensionRule(c.fromDialog);
    EXPECT_EQ(gamePath, c.gamePath);
    EXPECT_EQ(NameLengthAccepted(gamePath), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(DialogTable, PathRules, ::testing::Values(
    PathCase{"/GAMES/SAVE1", "/GAMES/SAVE1.puz", true},
    PathCase{"/GAMES/SAVE1.TXT", "/GAMES/SAVE1.puz", true},
    PathCase{"/GAMES/SAVE1.PUZ", "/GAMES/SAVE1.puz", true},        // the ".puz" match is case-sensitive
    PathCase{"/GAMES/x.puzzle", "/GAMES/x.puzzle", true},          // it contains ".puz"
    PathCase{"/GAMES/A.B.D", "/GAMES/A.puz", true},
    PathCase{"/OLD.DIR/SAVE1", "/OLD.DIR/SAVE1.puz", true},        // a folder's "." is not the file's
    PathCase{"/home/ann.lee/SAVE1", "/home/ann.lee/SAVE1.puz", true},
    PathCase{"/GAMES/ABCDEFGH.puz", "/GAMES/ABCDEFGH.puz", true},  // 12 characters
    PathCase{"/GAMES/ABCDEFGHI.puz", "/GAMES/ABCDEFGHI.puz", false}, // 13 characters
    PathCase{"/GAMES/MY SAVED GAME", "/GAMES/MY SAVED GAME.puz", false}));

INSTANTIATE_TEST_SUITE_P(MoreNames, PathRules, ::testing::Values(
    PathCase{"/GAMES/GAME.TXT", "/GAMES/GAME.puz", true},          // Open then tests GAME.puz
    PathCase{"/a.puz/SAVE1", "/a.puz/SAVE1.puz", true},            // ".puz" in a folder does not count
    PathCase{"/home/ann.lee/.hidden", "/home/ann.lee/.puz", true},
    PathCase{"/GAMES/SAVE1  ", "/GAMES/SAVE1.puz", true},          // spaces trimmed before ".puz"
    PathCase{"/GAMES/MY GAME.", "/GAMES/MY GAME.puz", true},
    PathCase{"SAVE1", "SAVE1.puz", true},
    PathCase{"/GAMES/ABCDEFGHIJ.x", "/GAMES/ABCDEFGHIJ.puz", false}));

struct LengthCase {
    const char* path;
    bool accepted;
};

class NameLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(NameLength, CountsTheCharactersAfterTheLastSeparator)
{
    EXPECT_EQ(NameLengthAccepted(GetParam().path), GetParam().accepted) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Names, NameLength, ::testing::Values(
    LengthCase{"/GAMES/ABCDEFGHIJKL", true},                 // 12
    LengthCase{"/GAMES/ABCDEFGHIJKLM", false},               // 13
    LengthCase{"/A_VERY_LONG_FOLDER_NAME/ABCD.puz", true},   // folders do not count
    LengthCase{"ABCDEFGHIJKL", true},                        // no separator: the whole path is the name
    LengthCase{"ABCDEFGHIJKLM", false},
    LengthCase{"/GAMES/\xC3\x89T\xC3\x89_2026.puz", true},    // "ÉTÉ_2026.puz": 12 characters, 14 bytes
    LengthCase{"/GAMES/\xC3\x89T\xC3\x89_20266.puz", false}));

TEST(FileNamePart, IsEverythingAfterTheLastSeparator)
{
    EXPECT_EQ(FileNamePart("/home/ann.lee/SAVE1.puz"), "SAVE1.puz");
    EXPECT_EQ(FileNamePart("SAVE1.puz"), "SAVE1.puz");
    EXPECT_EQ(FileNamePart("/GAMES/"), "");
}

} // namespace
