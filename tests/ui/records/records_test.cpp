// SPDX-License-Identifier: GPL-3.0-or-later
// The records of a size from its games: the trimmed averages over consecutive games nobody helped,
// best against current, and which records a new game set.
#include "ui/records/records.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Games as words, oldest first: "1200/40" is 1.2 s in 40 moves; "a" before it marks a game that
// was helped, "x" one left unsolved; "5*1000/30" is five alike.
std::vector<GameSummary> Games(const std::string& text)
{
    std::vector<GameSummary> games;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        GameSummary game;
        if (word[0] == 'a' || word[0] == 'x') {
            game.Assisted = word[0] == 'a';
            game.Solved = word[0] != 'x';
            word.erase(0, 1);
        }
        int repeat = 1;
        if (const auto star = word.find('*'); star != std::string::npos) {
            repeat = std::stoi(word.substr(0, star));
            word.erase(0, star + 1);
        }
        const auto slash = word.find('/');
        game.TotalMs = std::uint32_t(std::stoul(word.substr(0, slash)));
        game.MoveCount = slash == std::string::npos ? 0 : std::stoi(word.substr(slash + 1));
        games.insert(games.end(), std::size_t(repeat), game);
    }
    return games;
}

struct AverageCase {
    const char* Name;
    const char* Played;
    int Count;
    double Current; // milliseconds; 0 for none
    double Best;
};

void PrintTo(const AverageCase& c, std::ostream* out)
{
    *out << c.Name;
}

const AverageFigures& Of(const SizeRecords& records, int count)
{
    for (const AverageFigures& average : records.Averages)
        if (average.Count == count)
            return average;
    throw std::logic_error("no such average");
}

class TimeAverage : public ::testing::TestWithParam<AverageCase> {};

TEST_P(TimeAverage, TrimsAndSlidesOverGamesNobodyHelped)
{
    const AverageCase& c = GetParam();
    const SizeRecords records = RecordsOf(Games(c.Played));
    const AverageFigures& average = Of(records, c.Count);
    if (c.Current == 0) {
        EXPECT_FALSE(average.CurrentMs);
        EXPECT_FALSE(average.BestMs);
        return;
    }
    ASSERT_TRUE(average.CurrentMs);
    ASSERT_TRUE(average.BestMs);
    EXPECT_NEAR(*average.CurrentMs, c.Current, 1e-6);
    EXPECT_NEAR(*average.BestMs, c.Best, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeAverage,
    ::testing::Values(AverageCase{"FewerGamesThanTheCount", "1000 2000 3000 4000", 5, 0, 0},
        AverageCase{"HelpedGamesDoNotMakeUpTheCount", "1000 2000 a3000 4000 x5000", 5, 0, 0},
        AverageCase{"BestAndWorstLeftOut", "4000 1000 10000 2000 3000", 5, 3000, 3000},
        AverageCase{"TiesLeaveOutOneEach", "2000 2000 2000 1000 1000", 5, 5000.0 / 3, 5000.0 / 3},
        AverageCase{"AllEqual", "12*3000", 12, 3000, 3000},
        AverageCase{"AssistedSkipped", "1000 a1 2000 3000 a1 4000 a99999 10000", 5, 3000, 3000},
        AverageCase{"AbandonedSkipped", "1000 x1 2000 x1 3000 4000 x99999 10000", 5, 3000, 3000},
        AverageCase{"CurrentIsTheLastWindowBestTheLowest", "5000 1000 2000 3000 4000 9000 9000", 5, 16000.0 / 3, 3000},
        AverageCase{"OfTwelveLeavesOutOneEach", "10 10*1000 50000", 12, 1000, 1000},
        // 5 % of 50 is 2.5, taken as 3 from each end: the three fast and three slow games go, and
        // the one 2 s game stays, which a fourth from each end would take too.
        AverageCase{"OfFiftyLeavesOutThreeEach", "3*10 20*1000 2000 3*100000 23*1000", 50, 45000.0 / 44, 45000.0 / 44},
        AverageCase{"OfAHundredLeavesOutFiveEach", "5*10 89*1000 2000 5*100000", 100, 91000.0 / 90, 91000.0 / 90},
        AverageCase{"BestOfAHundredOverEveryWindow", "100*1000 100*2000", 100, 2000, 1000}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TrimmedEachSide, OneOfSmallWindowsAndFivePercentRoundedUpOfLarge)
{
    EXPECT_EQ(TrimmedEachSide(5), 1);
    EXPECT_EQ(TrimmedEachSide(12), 1);
    EXPECT_EQ(TrimmedEachSide(50), 3);
    EXPECT_EQ(TrimmedEachSide(100), 5);
}

// The plots' averages: one for each run of five, each the same trimmed mean the records take, so
// that the plot's last point is the current average.
TEST(SlidingAverages, OneTrimmedMeanForEachFullRun)
{
    EXPECT_TRUE(SlidingAverages({1, 2, 3, 4}, 5).empty());
    const std::vector<double> means = SlidingAverages({10, 1, 2, 3, 100, 4}, 5);
    ASSERT_EQ(means.size(), 2u);
    EXPECT_DOUBLE_EQ(means[0], 5.0); // 1 and 100 dropped: 2, 3 and 10 left
    EXPECT_DOUBLE_EQ(means[1], 3.0); // 1 and 100 dropped: 2, 3 and 4 left
}

TEST(Records, SinglesMovesAndCountsLeaveOutHelpedAndUnsolvedGames)
{
    const SizeRecords records = RecordsOf(Games("4000/40 a500/10 3000/60 x100/2 5000/30 2000/50 6000/35"));
    EXPECT_EQ(records.Solved, 6);
    EXPECT_EQ(records.Assisted, 1);
    EXPECT_EQ(records.Abandoned, 1);
    EXPECT_EQ(records.BestMs, 2000u);
    EXPECT_EQ(records.BestMoves, 30);
    ASSERT_TRUE(records.BestMovesPerSecond);
    EXPECT_DOUBLE_EQ(*records.BestMovesPerSecond, 25.0); // 50 moves in 2 s
    // Moves 40 60 30 50 35: the 30 and 60 left out.
    ASSERT_TRUE(Of(records, 5).CurrentMoves);
    EXPECT_NEAR(*Of(records, 5).CurrentMoves, 125.0 / 3, 1e-9);
    // The plain mean keeps every game that counts, the best and worst too.
    EXPECT_EQ(records.Counted, 5);
    EXPECT_DOUBLE_EQ(*records.MeanMs, 20000.0 / 5);
    EXPECT_DOUBLE_EQ(*records.MeanMoves, 215.0 / 5);
}

TEST(Records, NoneWithoutGamesAndNoRateWithoutTime)
{
    const SizeRecords records = RecordsOf(Games("a1000/10 x500/3 0/0"));
    EXPECT_EQ(records.BestMs, 0u);
    EXPECT_FALSE(records.BestMovesPerSecond); // a game of no time has no rate
    EXPECT_FALSE(RecordsOf({}).BestMs);
    EXPECT_FALSE(RecordsOf({}).BestMoves);
    EXPECT_FALSE(RecordsOf({}).MeanMs);
}

struct NewRecordCase {
    const char* Name;
    const char* Before;
    const char* Added;
    // Each record set as "time", "moves", "tps", "time5", "moves12" …; "!" after one that is the
    // first of its kind.
    const char* Set;
};

void PrintTo(const NewRecordCase& c, std::ostream* out)
{
    *out << c.Name;
}

std::string Described(const std::vector<NewRecord>& records)
{
    std::string text;
    for (const NewRecord& record : records) {
        static const char* const names[] = {"time", "moves", "tps", "time", "moves"};
        text += (text.empty() ? "" : " ") + std::string(names[int(record.Kind)]);
        if (record.Count > 0)
            text += std::to_string(record.Count);
        if (record.First)
            text += "!";
    }
    return text;
}

class RecordsSet : public ::testing::TestWithParam<NewRecordCase> {};

TEST_P(RecordsSet, AreThoseTheAddedGameImproved)
{
    const NewRecordCase& c = GetParam();
    std::vector<GameSummary> games = Games(c.Before);
    const SizeRecords before = RecordsOf(games);
    for (const GameSummary& game : Games(c.Added))
        games.push_back(game);
    EXPECT_EQ(Described(NewRecords(before, RecordsOf(games))), c.Set);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordsSet,
    ::testing::Values(NewRecordCase{"TheFirstGame", "", "3000/30", "time! moves! tps!"},
        NewRecordCase{"SlowerInFewerMoves", "3000/30", "4000/20", "moves"},
        NewRecordCase{"FasterInMoreMovesAtAHigherRate", "3000/30", "2000/40", "time tps"},
        NewRecordCase{"AnEqualTimeIsNoRecord", "3000/30", "3000/30", ""},
        NewRecordCase{"AHelpedGameSetsNothing", "3000/30", "a100/10", ""},
        NewRecordCase{"AnUnsolvedGameSetsNothing", "3000/30", "x100/10", ""},
        NewRecordCase{"TheFifthGameMakesTheFirstAverage", "4*3000/30", "5000/50", "time5! moves5!"},
        NewRecordCase{"ABetterAverageOfFive", "2*5000/30 3*3000/30", "2500/30", "time tps time5"},
        NewRecordCase{"AWorseAverageIsNoRecord", "5*3000/30", "9000/30", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
