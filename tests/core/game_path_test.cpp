// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PathCase {
    std::string fromDialog;
    std::string gamePath;
};

void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << '"' << c.fromDialog << '"';
}

class PathRules : public ::testing::TestWithParam<PathCase> {};

// Every name is kept as typed, whatever its length: ".puz" is added unless the name already
// ends in it, in any case, and nothing is removed or replaced.
TEST_P(PathRules, GiveTheGamePath)
{
    const PathCase& c = GetParam();
    EXPECT_EQ(ApplyExtensionRule(c.fromDialog), c.gamePath);
}

INSTANTIATE_TEST_SUITE_P(DialogTable, PathRules,
    ::testing::Values(PathCase{"/GAMES/SAVE1", "/GAMES/SAVE1.puz"},
        PathCase{"/GAMES/SAVE1.TXT", "/GAMES/SAVE1.TXT.puz"}, // was cut to SAVE1.puz
        PathCase{"/GAMES/SAVE1.PUZ", "/GAMES/SAVE1.PUZ"},     // ".PUZ" is the extension too
        PathCase{"/GAMES/x.puzzle", "/GAMES/x.puzzle.puz"},   // was kept, and Open did not list it
        PathCase{"/GAMES/A.B.D", "/GAMES/A.B.D.puz"},         // was cut to A.puz
        PathCase{"/OLD.DIR/SAVE1", "/OLD.DIR/SAVE1.puz"},     // a folder's "." is not the file's
        PathCase{"/home/ann.lee/SAVE1", "/home/ann.lee/SAVE1.puz"},
        PathCase{"/GAMES/ABCDEFGH.puz", "/GAMES/ABCDEFGH.puz"},
        PathCase{"/GAMES/ABCDEFGHI.puz", "/GAMES/ABCDEFGHI.puz"},       // 13 characters: was refused
        PathCase{"/GAMES/MY SAVED GAME", "/GAMES/MY SAVED GAME.puz"})); // was refused

INSTANTIATE_TEST_SUITE_P(MoreNames, PathRules,
    ::testing::Values(PathCase{"/GAMES/GAME.TXT", "/GAMES/GAME.TXT.puz"}, // Open then reads GAME.TXT.puz
        PathCase{"/a.puz/SAVE1", "/a.puz/SAVE1.puz"},                     // ".puz" in a folder does not count
        PathCase{"/home/ann.lee/.hidden", "/home/ann.lee/.hidden.puz"},
        PathCase{"/GAMES/SAVE1  ", "/GAMES/SAVE1  .puz"}, // spaces typed are kept
        PathCase{"/GAMES/MY GAME.", "/GAMES/MY GAME..puz"}, PathCase{"SAVE1", "SAVE1.puz"},
        PathCase{"/GAMES/ABCDEFGHIJ.x", "/GAMES/ABCDEFGHIJ.x.puz"}));

INSTANTIATE_TEST_SUITE_P(AnyName, PathRules,
    ::testing::Values(PathCase{"/g/game", "/g/game.puz"}, PathCase{"/g/game.txt", "/g/game.txt.puz"},
        PathCase{"/g/my.game.v2", "/g/my.game.v2.puz"}, // was cut to my.puz, another game's name
        PathCase{"/g/a.puzzle", "/g/a.puzzle.puz"}, PathCase{"/g/SAVE1.PUZ", "/g/SAVE1.PUZ"},
        PathCase{"/g/Sunday.Puz", "/g/Sunday.Puz"}, PathCase{"/g/.puz", "/g/.puz"},
        PathCase{"/g/game.puz.bak", "/g/game.puz.bak.puz"}, PathCase{"/g/puz", "/g/puz.puz"},
        PathCase{"/GAMES/ABCDEFGHIJKLM", "/GAMES/ABCDEFGHIJKLM.puz"}, // 13 characters: was refused
        PathCase{"/GAMES/\xC3\x89T\xC3\x89_20266.puz",
            "/GAMES/\xC3\x89T\xC3\x89_20266.puz"}, // "ÉTÉ_20266.puz": was refused
        PathCase{"/g/\xD0\xB8\xD0\xB3\xD1\x80\xD0\xB0", "/g/\xD0\xB8\xD0\xB3\xD1\x80\xD0\xB0.puz"}, // "игра"
        PathCase{"/g/\xE9\x81\x8A\xE6\x88\xB2.PuZ", "/g/\xE9\x81\x8A\xE6\x88\xB2.PuZ"},             // "遊戲.PuZ"
        PathCase{"/g/" + std::string(200, 'n'), "/g/" + std::string(200, 'n') + ".puz"},
        PathCase{"/g/my saved game 2.v1", "/g/my saved game 2.v1.puz"}));

TEST(FileNamePart, IsEverythingAfterTheLastSeparator)
{
    EXPECT_EQ(FileNamePart("/home/ann.lee/SAVE1.puz"), "SAVE1.puz");
    EXPECT_EQ(FileNamePart("SAVE1.puz"), "SAVE1.puz");
    EXPECT_EQ(FileNamePart("/GAMES/"), "");
}

} // namespace
