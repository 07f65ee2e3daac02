// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern tables' cache files: built once, read after, and rebuilt whenever a file is not whole,
// not of this version or not of this table.
#include "solver/exact/pattern_file.h"
#include "solver/exact/shortest_tables.h"
#include "tests/solver/short_solutions/shortest_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

TablesLoad LoadThreeByThree(ShortestTables& tables, const fs::path& folder)
{
    return LoadShortestTables(tables, 3, 3, folder, NeverCancel);
}

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void ExpectSameTables(const ShortestTables& a, const ShortestTables& b)
{
    ASSERT_EQ(a.Sets.size(), b.Sets.size());
    for (std::size_t set = 0; set < a.Sets.size(); ++set) {
        const std::vector<PatternTable>& aPatterns = a.Sets[set].Patterns;
        const std::vector<PatternTable>& bPatterns = b.Sets[set].Patterns;
        ASSERT_EQ(aPatterns.size(), bPatterns.size());
        for (std::size_t i = 0; i < aPatterns.size(); ++i) {
            EXPECT_EQ(aPatterns[i].Tiles, bPatterns[i].Tiles);
            EXPECT_TRUE(aPatterns[i].Moves == bPatterns[i].Moves) << "set " << set << ", pattern " << i;
        }
    }
}

TEST(PatternCache, BuiltOnceIntoNewFoldersThenRead)
{
    TemporaryFolder temporary;
    const fs::path folder = temporary.Path / "new" / "tilvane";
    ShortestTables built;
    const TablesLoad first = LoadThreeByThree(built, folder);
    EXPECT_TRUE(first.Ready);
    EXPECT_EQ(first.Built, 2);
    EXPECT_EQ(first.FromCache, 0);
    // Only the finished files: no temporary file is left beside them.
    const std::vector<fs::path> files = FilesIn(folder);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].filename(), "pattern-3x3-1-2-3-4.table");
    EXPECT_EQ(files[1].filename(), "pattern-3x3-5-6-7-8.table");

    ShortestTables read;
    const TablesLoad second = LoadThreeByThree(read, folder);
    EXPECT_TRUE(second.Ready);
    EXPECT_EQ(second.Built, 0);
    EXPECT_EQ(second.FromCache, 2);
    ExpectSameTables(read, built);
}

// What a file may suffer: `other` is the other table's file of the same size.
struct Damage {
    const char* Name;
    void (*Apply)(const fs::path& file, const fs::path& other);
};

void ChangeByte(const fs::path& file, std::streamoff at)
{
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekg(at);
    const char byte = char(stream.get());
    stream.seekp(at);
    stream.put(char(byte ^ 0x01));
}

// The file of 3 x 3 tiles 1 2 3 4 as the first version of the cache wrote it: one byte an entry and a
// checksum taken a byte at a time, but otherwise whole and true.
void WriteFirstVersion(const fs::path& file, const fs::path&)
{
    const std::uint8_t tiles[] = {1, 2, 3, 4};
    PatternTable table;
    ASSERT_TRUE(BuildPatternTable(table, 3, 3, tiles, NeverCancel));
    std::uint64_t checksum = 0xcbf29ce484222325u;
    for (const std::uint8_t entry : table.Moves)
        checksum = (checksum ^ entry) * 0x100000001b3u;
    std::string bytes = "TILVPAT\n";
    const auto number = [&](std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += char(value >> (8 * i));
    };
    number(1, 4);
    number(3, 1);
    number(3, 1);
    number(4, 2);
    for (int i = 0; i < 8; ++i)
        bytes += char(i < 4 ? tiles[i] : 0);
    number(table.Moves.size(), 8);
    number(checksum, 8);
    bytes.append(table.Moves.begin(), table.Moves.end());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The header's version is the four bytes after the eight of the magic; columns follow.
const Damage Damages[] = {
    {"FirstVersion", WriteFirstVersion},
    {"CutShort", [](const fs::path& file, const fs::path&) { fs::resize_file(file, fs::file_size(file) - 100); }},
    {"CutInTheHeader", [](const fs::path& file, const fs::path&) { fs::resize_file(file, 20); }},
    {"Empty", [](const fs::path& file, const fs::path&) { fs::resize_file(file, 0); }},
    {"OneByteLonger", [](const fs::path& file, const fs::path&) { std::ofstream(file, std::ios::app) << '\0'; }},
    {"AnotherVersion", [](const fs::path& file, const fs::path&) { ChangeByte(file, 8); }},
    {"AnotherSize", [](const fs::path& file, const fs::path&) { ChangeByte(file, 12); }},
    {"AnEntryChanged", [](const fs::path& file, const fs::path&) { ChangeByte(file, fs::file_size(file) / 2); }},
    {"LastEntryChanged", [](const fs::path& file, const fs::path&) { ChangeByte(file, fs::file_size(file) - 1); }},
    {"AnotherPattern",
        [](const fs::path& file, const fs::path& other) {
            fs::copy_file(other, file, fs::copy_options::overwrite_existing);
        }},
    // Read as a file, a pipe would keep the reader waiting for a writer for ever.
    {"APipe", [](const fs::path& file, const fs::path&) { fs::remove(file), mkfifo(file.c_str(), 0600); }},
    {"NotAFile", [](const fs::path& file, const fs::path&) { fs::remove(file), fs::create_directory(file); }},
};

class DamagedCache : public testing::TestWithParam<Damage> {};

TEST_P(DamagedCache, IsRebuiltNeverTrusted)
{
    TemporaryFolder temporary;
    ShortestTables built;
    ASSERT_EQ(LoadThreeByThree(built, temporary.Path).Built, 2);
    const std::vector<fs::path> files = FilesIn(temporary.Path);
    ASSERT_EQ(files.size(), 2u);
    const std::uintmax_t size = fs::file_size(files[0]);

    ASSERT_EQ(files[0].filename(), "pattern-3x3-1-2-3-4.table");
    GetParam().Apply(files[0], files[1]);
    ShortestTables afterDamage;
    const TablesLoad load = LoadThreeByThree(afterDamage, temporary.Path);
    EXPECT_TRUE(load.Ready);
    EXPECT_EQ(load.FromCache, 1);
    EXPECT_EQ(load.Built, 1);
    ExpectSameTables(afterDamage, built);

    // A damaged file that could be replaced is whole again; a folder in its way stays, and the table
    // is built afresh every time.
    if (GetParam().Apply != Damages[std::size(Damages) - 1].Apply) {
        EXPECT_EQ(fs::file_size(files[0]), size);
        ShortestTables again;
        EXPECT_EQ(LoadThreeByThree(again, temporary.Path).FromCache, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(PatternCache, DamagedCache, testing::ValuesIn(Damages),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.Name); });

// The file keeps four bits an entry, and every entry read back is the one built, including those
// whose excess over the tiles' Manhattan distance is largest.
TEST(PatternCache, CompactFileReadsBackEveryEntry)
{
    TemporaryFolder temporary;
    const std::uint8_t tiles[] = {1, 2, 5, 6, 9, 10};
    PatternTable built;
    ASSERT_TRUE(BuildPatternTable(built, 4, 3, tiles, NeverCancel));
    const fs::path path = PatternFilePath(temporary.Path, 4, 3, tiles);
    ASSERT_TRUE(WritePatternTable(built, path));
    EXPECT_LE(fs::file_size(path), built.Moves.size() / 2 + 64);

    PatternTable read;
    ASSERT_TRUE(ReadPatternTable(read, path, 4, 3, tiles, NeverCancel));
    EXPECT_EQ(read.Cols, 4);
    EXPECT_EQ(read.Rows, 3);
    EXPECT_EQ(read.Tiles, built.Tiles);
    ASSERT_EQ(read.Moves.size(), built.Moves.size());
    EXPECT_TRUE(read.Moves == built.Moves);
    EXPECT_EQ(*std::max_element(read.Moves.begin(), read.Moves.end()), 26);
}

// A table that the packing cannot hold is not written, and nothing is left in its place.
TEST(PatternCache, TableThatCannotBePackedIsNotWritten)
{
    TemporaryFolder temporary;
    const std::uint8_t tiles[] = {1, 2, 3, 4};
    PatternTable table;
    ASSERT_TRUE(BuildPatternTable(table, 3, 3, tiles, NeverCancel));
    // An entry that differs from its tiles' Manhattan distance by an odd number of moves, which no
    // moves of theirs can make.
    ++table.Moves[1];
    const fs::path path = PatternFilePath(temporary.Path, 3, 3, tiles);
    EXPECT_FALSE(WritePatternTable(table, path));
    EXPECT_TRUE(FilesIn(temporary.Path).empty());
}

// A cache folder that cannot be made, or none at all, costs a build every time and nothing else.
TEST(PatternCache, WithoutAFolderTablesAreBuiltEachTime)
{
    TemporaryFolder temporary;
    const fs::path blocked = temporary.Path / "a-file";
    std::ofstream(blocked) << "in the way";
    for (const fs::path& folder : {blocked / "tilvane", fs::path()}) {
        for (int load = 0; load < 2; ++load) {
            ShortestTables tables;
            const TablesLoad result = LoadThreeByThree(tables, folder);
            EXPECT_TRUE(result.Ready);
            EXPECT_EQ(result.Built, 2);
        }
    }
    EXPECT_EQ(FilesIn(temporary.Path).size(), 1u);
}

TEST(PatternCache, FolderFollowsTheEnvironment)
{
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const std::string savedCacheHome = cacheHome != nullptr ? cacheHome : "";
    const char* home = std::getenv("HOME");
    const std::string savedHome = home != nullptr ? home : "";

    setenv("XDG_CACHE_HOME", "/var/cache/someone", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(UserCacheFolder(), fs::path("/var/cache/someone/tilvane"));
    // A relative or empty value is to be ignored.
    setenv("XDG_CACHE_HOME", "relative", 1);
    EXPECT_EQ(UserCacheFolder(), fs::path("/home/someone/.cache/tilvane"));
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(UserCacheFolder(), fs::path("/home/someone/.cache/tilvane"));
    unsetenv("HOME");
    EXPECT_EQ(UserCacheFolder(), fs::path());

    if (cacheHome != nullptr)
        setenv("XDG_CACHE_HOME", savedCacheHome.c_str(), 1);
    if (home != nullptr)
        setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
