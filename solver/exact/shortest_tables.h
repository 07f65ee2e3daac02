// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern tables that guide the shortest search on one board size, loaded or built on first need.
#pragma once

#include "solver/exact/pattern_table.h"

#include <atomic>
#include <filesystem>
#include <vector>

// Patterns that share no tile and together hold every tile, so that their tables add up.
struct PatternSet {
    std::vector<PatternTable> Patterns;
};

struct ShortestTables {
    // The size the tables are for. A board with more rows than columns is solved mirrored, so
    // Cols >= Rows always: 4 x 3 tables serve 3 x 4 boards too.
    int Cols = 0;
    int Rows = 0;
    // Each set splits the tiles its own way and gives its own estimate; the search takes the largest.
    std::vector<PatternSet> Sets;
};

struct TablesLoad {
    // True when the tables are ready; false when `cancel` stopped the load.
    bool Ready = false;
    // How many pattern tables came from the cache folder, and how many had to be built.
    int FromCache = 0;
    int Built = 0;
};

// True when the tables serve boards of cols x rows.
bool TablesFit(const ShortestTables& tables, int cols, int rows);

// Makes the tables for cols x rows ready: read from the cache folder, or built and stored there when
// a file is missing or not to be trusted. An empty folder means no cache. A build takes up to a second
// on a busy machine, two threads sharing the largest tables: call it off the window's thread. Tables
// already fitting are kept.
// Never ready for a size that ShortestSupported refuses.
TablesLoad LoadShortestTables(ShortestTables& tables, int cols, int rows, const std::filesystem::path& cacheFolder,
    const std::atomic<bool>& cancel);
