// SPDX-License-Identifier: GPL-3.0-or-later
// Pattern tables packed for their cache files, two entries a byte.
#pragma once

#include "solver/exact/pattern_table.h"

#include <cstdint>
#include <span>
#include <vector>

// The bytes that hold `entries` packed entries.
std::uint64_t PackedSize(std::uint64_t entries);

// Packs the table's entries. False when an entry cannot be packed: one that breaks the rule below,
// which no table built by BuildPatternTable does.
bool PackPatternMoves(const PatternTable& table, std::vector<std::uint8_t>& packed);

// The table's entries from packed ones, by two threads where `shareOut` and the table is large enough
// to gain from it.
// Precondition: table.Cols, Rows and Tiles are set, packed holds PackedSize of their entry count.
void UnpackPatternMoves(PatternTable& table, std::span<const std::uint8_t> packed, bool shareOut);
