// SPDX-License-Identifier: GPL-3.0-or-later
// Pattern tables kept in the user's cache folder, so that a table is built once per machine.
#pragma once

#include "solver/exact/pattern_table.h"

#include <atomic>
#include <filesystem>
#include <span>

// Bumped whenever the file layout or the way the tables are built changes, so old files are rebuilt.
constexpr std::uint32_t PatternFileVersion = 2;

// $XDG_CACHE_HOME/tilvane, or ~/.cache/tilvane; empty when neither can be told.
std::filesystem::path UserCacheFolder();

// The file that holds the table of these tiles of a cols x rows board.
std::filesystem::path PatternFilePath(const std::filesystem::path& folder, int cols, int rows,
    std::span<const std::uint8_t> tiles);

// Reads the table of these tiles, unpacking it on a second thread too where `shareOut`: a reader
// alone should, two readers side by side need not. False when the file is missing, short, long,
// damaged, of another version, size or pattern, or unreadable, or when `cancel` is set while
// reading; the table is then not to be used.
bool ReadPatternTable(PatternTable& table, const std::filesystem::path& path, int cols, int rows,
    std::span<const std::uint8_t> tiles, const std::atomic<bool>& cancel, bool shareOut = true);

// Writes the table beside its path and renames it into place, so that no reader, in this process or
// another, ever sees half a file. False when it could not be written; nothing is left behind then.
bool WritePatternTable(const PatternTable& table, const std::filesystem::path& path);

// Removes from the folder what writers of tables killed before their rename left there: without it
// a file of megabytes would stay until a table of the same tiles was written again. Returns how
// many it removed.
int RemoveStalePatternTemporaries(const std::filesystem::path& folder);
