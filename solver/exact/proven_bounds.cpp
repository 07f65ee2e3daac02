// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact/proven_bounds.h"

void StartProvenBounds(ProvenBounds& bounds, int cols, int rows, int entryBits)
{
    bounds.Entries.assign(std::size_t(1) << entryBits, 0);
    bounds.Bits = entryBits;
    bounds.Cols = cols;
    bounds.Rows = rows;
}

int KnownMoves(const ProvenBounds& bounds, const TileBoard& board)
{
    const std::uint64_t mixed = MixedKey(PositionKey(board.Rows > board.Cols ? Mirrored(board) : board));
    return ProvenMoves(bounds, bounds.Entries[std::size_t(mixed >> (64 - bounds.Bits))], mixed);
}
