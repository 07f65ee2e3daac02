// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact/shortest_tables.h"

#include "solver/exact/pattern_file.h"

#include <algorithm>
#include <array>
#include <span>
#include <system_error>
#include <thread>

namespace {

struct PatternTiles {
    int Count;
    std::array<std::uint8_t, MaxPatternTiles> Tiles;
};

// Patterns that share no tile and together hold every tile.
struct Partition {
    int PatternCount;
    std::array<PatternTiles, 3> Patterns;
};

struct SizePartitions {
    int Cols;
    int Rows;
    int PartitionCount;
    std::array<Partition, 2> Partitions;
};

// Each pattern keeps tiles that lie close together at home, so that their moves interfere the most
// and the table learns the most. A pattern of six tiles on 16 cells takes 5.8 MB, half that in its
// cache file, and a fifth of a second to build; seven would take ten times the memory and the time.
// Among the splits tried on a sample of deals these searched fastest: on 5 x 3, the top left three
// columns of two rows and the six tiles right and below of them took half the time of pairs of
// columns. Where one split cuts between two tiles that get in each other's way, a split with its
// borders elsewhere sees the cost; so 5 x 3 looks the pairs of columns up too, which more than
// halves the slowest searches for twice the build time. The 4 x 4 split is not symmetric about the
// main diagonal, so there the search gains from looking the mirrored board up instead.
constexpr std::array<SizePartitions, 4> AllPartitions{{
    {3, 3, 1, {{{2, {{{4, {1, 2, 3, 4}}, {4, {5, 6, 7, 8}}}}}}}},
    {4, 3, 1, {{{2, {{{6, {1, 2, 5, 6, 9, 10}}, {5, {3, 4, 7, 8, 11}}}}}}}},
    {5, 3, 2,
        {{{3, {{{6, {1, 2, 3, 6, 7, 8}}, {6, {4, 5, 9, 10, 13, 14}}, {2, {11, 12}}}}},
            {3, {{{6, {1, 2, 6, 7, 11, 12}}, {6, {3, 4, 8, 9, 13, 14}}, {2, {5, 10}}}}}}}},
    {4, 4, 1, {{{3, {{{6, {1, 5, 6, 9, 10, 13}}, {6, {7, 8, 11, 12, 14, 15}}, {3, {2, 3, 4}}}}}}}},
}};

const SizePartitions* FindPartitions(int cols, int rows)
{
    const int wide = std::max(cols, rows);
    const int narrow = std::min(cols, rows);
    for (const SizePartitions& size : AllPartitions)
        if (size.Cols == wide && size.Rows == narrow)
            return &size;
    return nullptr;
}

// A table of the size, and the cache file that holds it or is to.
struct CachedTable {
    PatternTable* Table;
    std::span<const std::uint8_t> Tiles;
    std::filesystem::path Path;
};

// Tables of more tiles first, so that two threads taking them one at a time each end together.
void SortLargestFirst(std::vector<CachedTable>& tables)
{
    std::stable_sort(tables.begin(), tables.end(),
        [](const CachedTable& a, const CachedTable& b) { return a.Tiles.size() > b.Tiles.size(); });
}

// Reads the tables from the cache, two threads taking them one at a time each: most of a read goes on
// fresh memory and unpacking into it, which two tables do side by side in little more than the time
// of one. Leaves in `missing` those the cache could not give. False once `cancel` stops a read, never
// before every thread has stopped.
bool ReadTables(const SizePartitions& size, std::vector<CachedTable>& tables, std::vector<CachedTable>& missing,
    const std::atomic<bool>& cancel)
{
    SortLargestFirst(tables);
    std::vector<char> read(tables.size(), 0);
    std::atomic<std::size_t> next{0};
    const auto readEach = [&](bool shareOut) {
        for (std::size_t t = next++; t < tables.size(); t = next++) {
            const CachedTable& table = tables[t];
            read[t] = ReadPatternTable(*table.Table, table.Path, size.Cols, size.Rows, table.Tiles, cancel, shareOut);
        }
    };
    {
        std::jthread helper;
        if (tables.size() >= 2) {
            try {
                helper = std::jthread(readEach, false);
            } catch (const std::system_error&) {
                // Without a second thread, this one reads them all.
            }
        }
        readEach(!helper.joinable());
    }
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (read[t])
            continue;
        if (cancel.load(std::memory_order_relaxed))
            return false;
        missing.push_back(tables[t]);
    }
    return true;
}

// Builds the tables, largest first, and stores each in the cache as it is done. Where two or more are
// large, two threads take the tables one at a time each, which needs no word between them until the
// end; otherwise each table shares its depths among threads of its own. False once `cancel` stops a
// build, never before every thread has stopped.
bool BuildTables(const SizePartitions& size, std::vector<CachedTable>& tables, const std::atomic<bool>& cancel)
{
    const int cells = size.Cols * size.Rows;
    const auto threadsFor = [&](const CachedTable& table) {
        return PatternBuildThreads(PatternEntries(cells, int(table.Tiles.size())));
    };
    SortLargestFirst(tables);
    const bool tablesShared = tables.size() >= 2 && threadsFor(tables[1]) > 1;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    const auto build = [&] {
        PatternBuildMemory memory;
        for (std::size_t t = next++; t < tables.size() && !stopped; t = next++) {
            CachedTable& table = tables[t];
            if (!BuildPatternTable(*table.Table, size.Cols, size.Rows, table.Tiles, cancel,
                    tablesShared ? 1 : threadsFor(table), memory)) {
                stopped = true;
                return;
            }
            // A cache that cannot be written costs a rebuild next time, nothing more.
            if (!table.Path.empty())
                WritePatternTable(*table.Table, table.Path);
        }
    };
    {
        std::jthread helper;
        if (tablesShared) {
            try {
                helper = std::jthread(build);
            } catch (const std::system_error&) {
                // Without a second thread, this one builds them all.
            }
        }
        build();
    }
    return !stopped;
}

} // namespace

bool TablesFit(const ShortestTables& tables, int cols, int rows)
{
    return tables.Cols == std::max(cols, rows) && tables.Rows == std::min(cols, rows) && !tables.Sets.empty();
}

TablesLoad LoadShortestTables(ShortestTables& tables, int cols, int rows, const std::filesystem::path& cacheFolder,
    const std::atomic<bool>& cancel)
{
    TablesLoad load;
    if (TablesFit(tables, cols, rows)) {
        load.Ready = true;
        return load;
    }
    const SizePartitions* found = FindPartitions(cols, rows);
    if (found == nullptr)
        return load;
    const SizePartitions& size = *found;
    ShortestTables loaded;
    loaded.Cols = size.Cols;
    loaded.Rows = size.Rows;
    loaded.Sets.resize(std::size_t(size.PartitionCount));
    std::vector<CachedTable> all;
    for (int p = 0; p < size.PartitionCount; ++p) {
        const Partition& partition = size.Partitions[std::size_t(p)];
        PatternSet& set = loaded.Sets[std::size_t(p)];
        set.Patterns.resize(std::size_t(partition.PatternCount));
        for (int i = 0; i < partition.PatternCount; ++i) {
            const PatternTiles& pattern = partition.Patterns[std::size_t(i)];
            const std::span<const std::uint8_t> tiles(pattern.Tiles.data(), std::size_t(pattern.Count));
            const std::filesystem::path path = cacheFolder.empty()
                                                   ? std::filesystem::path()
                                                   : PatternFilePath(cacheFolder, size.Cols, size.Rows, tiles);
            all.push_back({&set.Patterns[std::size_t(i)], tiles, path});
        }
    }
    std::vector<CachedTable> toBuild;
    if (cacheFolder.empty())
        toBuild = all;
    else if (!ReadTables(size, all, toBuild, cancel))
        return load;
    load.FromCache = int(all.size() - toBuild.size());
    if (!BuildTables(size, toBuild, cancel))
        return load;
    load.Built = int(toBuild.size());
    tables = std::move(loaded);
    load.Ready = true;
    return load;
}
