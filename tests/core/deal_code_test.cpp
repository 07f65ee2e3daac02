// SPDX-License-Identifier: GPL-3.0-or-later
// Deal codes: written and read back, refused with their reason, and dealt as the same board always.
#include "core/deal.h"
#include "core/deal_code.h"
#include "core/game_start.h"
#include "tests/support/board_text.h"
#include "tests/support/play_text.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct PinnedCode {
    const char* code;
    int attempts;
    const char* board;
};

class PinnedCodes : public ::testing::TestWithParam<PinnedCode> {
protected:
    RecordingView view;
    Game g{view};
};

// Written out in full, so that any change to the generator, however small, fails here: a code
// shared once must deal its board in every later version.
TEST_P(PinnedCodes, DealTheirBoardForever)
{
    const CodeReading reading = ReadDealCode(GetParam().code);
    ASSERT_EQ(reading.Fault, CodeFault::None);
    g.NumCols = std::int16_t(reading.Code.Cols);
    g.NumRows = std::int16_t(reading.Code.Rows);
    NewBoard(g, reading.Code.Seed);
    EXPECT_EQ(BoardText(g), GetParam().board);
    EXPECT_EQ(view.WorkingNoticeShows, GetParam().attempts);
    EXPECT_EQ(DealCodeOf(g), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Codes, PinnedCodes,
    ::testing::Values(PinnedCode{"3x3-00000000", 1, "7 2 1 / 6 3 4 / 5 8 0"},
        PinnedCode{"3x3-K7Q2M9AB", 1, "2 4 6 / 8 5 1 / 3 7 0"}, PinnedCode{"3x3-000E9RFD", 4, "4 2 6 / 5 3 7 / 8 1 0"},
        PinnedCode{"4x4-K7Q2M9AB", 1, "15 13 1 9 / 14 7 10 4 / 6 8 11 12 / 3 5 2 0"},
        PinnedCode{"4x4-00002BYH", 3, "6 12 5 1 / 13 2 10 14 / 4 3 9 11 / 8 7 15 0"},
        PinnedCode{"5x3-7ZQ4HN2C", 1, "4 13 9 11 6 / 12 8 5 1 3 / 10 14 7 2 0"},
        PinnedCode{"3x10-0000000Z", 1,
            "12 20 13 / 14 9 19 / 28 2 15 / 5 7 11 / 29 22 6 / 4 1 18 / 26 3 27 / 17 23 24 / 10 16 21 / 8 25 0"},
        PinnedCode{"10x10-ZZZZZZZZ", 1,
            "34 77 92 63 68 29 26 33 6 66 / 42 76 50 60 5 45 94 95 12 65 / 38 3 52 80 71 64 36 84 72 17 / "
            "2 54 61 46 20 9 30 67 82 91 / 53 90 87 43 47 62 28 24 32 88 / 37 19 7 1 59 86 51 98 4 99 / "
            "74 40 75 8 79 44 31 22 70 27 / 48 10 93 18 39 16 25 13 57 83 / 78 96 41 55 14 56 11 69 89 49 / "
            "85 58 21 81 35 15 97 23 73 0"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct Malformed {
    const char* text;
    CodeFault fault;
    char letter;
    std::size_t position;
    int length;
};

class MalformedCodes : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedCodes, AreRefusedWithTheirReason)
{
    const CodeReading reading = ReadDealCode(GetParam().text);
    EXPECT_EQ(reading.Fault, GetParam().fault);
    if (GetParam().fault == CodeFault::UnknownLetter) {
        EXPECT_EQ(reading.Letter, GetParam().letter);
        EXPECT_EQ(reading.Position, GetParam().position);
    }
    if (GetParam().fault == CodeFault::WrongLength) {
        EXPECT_EQ(reading.Length, GetParam().length);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, MalformedCodes,
    ::testing::Values(Malformed{"", CodeFault::NotACode, 0, 0, 0}, Malformed{"   ", CodeFault::NotACode, 0, 0, 0},
        Malformed{"hello", CodeFault::NotACode, 0, 0, 0}, Malformed{"4x4K7Q2M9AB", CodeFault::NotACode, 0, 0, 0},
        Malformed{"4*4-K7Q2M9AB", CodeFault::NotACode, 0, 0, 0}, Malformed{"x4-K7Q2M9AB", CodeFault::NotACode, 0, 0, 0},
        Malformed{"4x-K7Q2M9AB", CodeFault::NotACode, 0, 0, 0},
        Malformed{"4x4x4-K7Q2M9AB", CodeFault::NotACode, 0, 0, 0},
        Malformed{"-4x4-K7Q2M9AB", CodeFault::NotACode, 0, 0, 0},
        Malformed{"4 x 4-K7Q2M9AB", CodeFault::NotACode, 0, 0, 0},
        Malformed{"2x4-K7Q2M9AB", CodeFault::SizeOutOfRange, 0, 0, 0},
        Malformed{"4x11-K7Q2M9AB", CodeFault::SizeOutOfRange, 0, 0, 0},
        Malformed{"0x0-K7Q2M9AB", CodeFault::SizeOutOfRange, 0, 0, 0},
        Malformed{"99999999999x3-K7Q2M9AB", CodeFault::SizeOutOfRange, 0, 0, 0},
        Malformed{"4x4-K7Q2M9AU", CodeFault::UnknownLetter, 'U', 11, 0},
        Malformed{"  4x4-K7Q2!9AB", CodeFault::UnknownLetter, '!', 10, 0},
        Malformed{"4x4-K7Q2 M9AB", CodeFault::UnknownLetter, ' ', 8, 0},
        Malformed{"4x4-K7-Q2M9AB", CodeFault::UnknownLetter, '-', 6, 0},
        Malformed{"4x4-\xc3\xa9", CodeFault::UnknownLetter, '\xc3', 4, 0},
        Malformed{"4x4-K7Q2M9A", CodeFault::WrongLength, 0, 0, 7},
        Malformed{"4x4-K7Q2M9ABC", CodeFault::WrongLength, 0, 0, 9},
        Malformed{"4x4-", CodeFault::WrongLength, 0, 0, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct Alias {
    const char* text;
    const char* written;
};

class CodeAliases : public ::testing::TestWithParam<Alias> {};

// Any case, X for x, and the letters Crockford reads as digits; spaces around the code.
TEST_P(CodeAliases, ReadAsTheCodeWrittenInFull)
{
    const CodeReading reading = ReadDealCode(GetParam().text);
    ASSERT_EQ(reading.Fault, CodeFault::None);
    EXPECT_EQ(WriteDealCode(reading.Code), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Texts, CodeAliases,
    ::testing::Values(Alias{"4x4-K7Q2M9AB", "4x4-K7Q2M9AB"}, Alias{"4X4-k7q2m9ab", "4x4-K7Q2M9AB"},
        Alias{" \t4x4-K7Q2M9AB \n", "4x4-K7Q2M9AB"}, Alias{"3x3-OoOoOoOo", "3x3-00000000"},
        Alias{"3x3-IiLl0000", "3x3-11110000"}, Alias{"10X3-zzzzzzzz", "10x3-ZZZZZZZZ"},
        Alias{"05x03-00000001", "5x3-00000001"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(DealCodes, RoundTripOverTheEdgeSeeds)
{
    for (const std::uint64_t seed : {std::uint64_t(0), std::uint64_t(1), std::uint64_t(31), std::uint64_t(32),
             std::uint64_t(0x5555555555), SeedCount - 2, SeedCount - 1}) {
        for (const auto& [cols, rows] : {std::pair{3, 3}, {10, 10}, {3, 10}, {10, 3}}) {
            const DealCode code{cols, rows, seed};
            const std::string text = WriteDealCode(code);
            const CodeReading reading = ReadDealCode(text);
            EXPECT_EQ(reading.Fault, CodeFault::None) << text;
            EXPECT_EQ(reading.Code, code) << text;
            EXPECT_EQ(text.size() - text.find('-') - 1, std::size_t(SeedDigits)) << text;
        }
    }
    EXPECT_EQ(WriteDealCode({3, 3, 0}), "3x3-00000000");
    EXPECT_EQ(WriteDealCode({10, 10, SeedCount - 1}), "10x10-ZZZZZZZZ");
    EXPECT_EQ(WriteDealCode({4, 3, 32}), "4x3-00000010");
}

// Bounds the draw of a number below n: every value comes, none beyond, the same stream the same.
TEST(DealCodes, TheStreamDrawsEveryNumberBelowItsBound)
{
    DealStream stream(3, 3, 42);
    DealStream again(3, 3, 42);
    for (const std::uint32_t n : {1u, 2u, 3u, 7u, 99u}) {
        std::vector<bool> seen(n);
        for (int draw = 0; draw < 2000; ++draw) {
            const std::uint32_t value = stream.Below(n);
            ASSERT_LT(value, n);
            ASSERT_EQ(again.Below(n), value);
            seen[value] = true;
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0) << "below " << n;
    }
}

struct DealCodeTest : ::testing::Test {
    RecordingView view;
    Game g{view};
};

// The first three cells of a solvable 3 x 3 board hold each of the 8 x 7 x 6 ordered triples of
// tiles equally often: 60 of the 120 ways to lay the other five keep the parity. Seeds in a row,
// so the count is the same on every run; the bound is chi-square's for 335 degrees of freedom at
// about one in ten thousand.
TEST_F(DealCodeTest, DealsEverySolvableBoardAlike)
{
    g.NumCols = 3;
    g.NumRows = 3;
    constexpr int Triples = 8 * 7 * 6;
    constexpr int Deals = Triples * 100;
    std::map<int, int> counts;
    for (std::uint64_t seed = 0; seed < std::uint64_t(Deals); ++seed) {
        DealFromSeed(g, seed * 0x9E3779B9);
        ASSERT_TRUE(CheckParity(g));
        const int triple = (g.Board[1][1].TileNumber() * 10 + g.Board[1][2].TileNumber()) * 10
                           + g.Board[1][3].TileNumber();
        ++counts[triple];
    }
    ASSERT_EQ(counts.size(), std::size_t(Triples));
    const double expected = double(Deals) / Triples;
    double chiSquare = 0;
    for (const auto& [triple, count] : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, 440.0);
}

// A repeat would deal the board just played again; a source gone wrong must not do so either.
TEST_F(DealCodeTest, NeverDealsTheSameSeedTwiceInARow)
{
    g.NumCols = 4;
    g.NumRows = 4;
    g.Random.ReadSource = [] { return SeedCount * 3 + 5; };
    NewBoard(g);
    EXPECT_EQ(DealCodeOf(g), WriteDealCode({4, 4, 5}));
    const std::string first = BoardText(g);
    NewBoard(g);
    EXPECT_EQ(DealCodeOf(g), WriteDealCode({4, 4, 6}));
    EXPECT_NE(BoardText(g), first);
    NewBoard(g);
    EXPECT_EQ(DealCodeOf(g), WriteDealCode({4, 4, 5}));

    g.Random.ReadSource = [] { return SeedCount - 1; };
    NewBoard(g);
    NewBoard(g);
    EXPECT_EQ(DealCodeOf(g), WriteDealCode({4, 4, 0}));
}

TEST_F(DealCodeTest, TheSystemsSourceDealsDifferentCodes)
{
    g.NumCols = 5;
    g.NumRows = 5;
    std::set<std::string> codes;
    for (int deal = 0; deal < 20; ++deal) {
        NewBoard(g);
        codes.insert(DealCodeOf(g));
    }
    EXPECT_EQ(codes.size(), 20u);
}

// A code read without a game record, as in a game written as text, deals the board a game
// record gets: every size, and seeds that need more than one attempt.
TEST_F(DealCodeTest, CellsAloneAreTheBoardDealt)
{
    for (int cols = SmallestSide; cols <= LargestSide; ++cols)
        for (int rows = SmallestSide; rows <= LargestSide; ++rows)
            for (std::uint64_t i = 0; i < 40; ++i) {
                const std::uint64_t seed = i * 0x9E3779B97F & 0xFFFFFFFFFF;
                g.NumCols = std::int16_t(cols);
                g.NumRows = std::int16_t(rows);
                NewBoard(g, seed);
                const BoardCells cells = DealtCells({cols, rows, seed});
                std::string text;
                for (int i = 0; i < cols * rows; ++i)
                    text += (i == 0 ? "" : i % cols == 0 ? " / " : " ") + std::to_string(cells[std::size_t(i)]);
                ASSERT_EQ(text, BoardText(g)) << DealCodeOf(g);
            }
}

// Restart lays the same board again, so it keeps the code; the code follows the size in play.
TEST_F(DealCodeTest, ARestartKeepsTheCode)
{
    EXPECT_EQ(DealCodeOf(g), "");
    g.NumCols = 5;
    g.NumRows = 3;
    SetupLayout(g);
    NewBoard(g, 12345);
    g.BlankCol = 5;
    g.BlankRow = 3;
    const std::string code = DealCodeOf(g);
    EXPECT_EQ(code, WriteDealCode({5, 3, 12345}));
    Slide(g, 'D');
    RestartFromTheStart(g);
    EXPECT_EQ(DealCodeOf(g), code);
}

} // namespace
