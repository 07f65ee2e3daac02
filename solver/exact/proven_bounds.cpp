// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact/proven_bounds.h"

#include "solver/exact/large_pages.h"

#include <new>

void FreeProvenRoom::operator()(std::uint64_t* entries) const
{
    FreeZeroedRoom(entries, Bytes);
}

void StartProvenBounds(ProvenBounds& bounds, int cols, int rows, int entryBits)
{
    // Lookups land anywhere in the room: with large pages they seldom miss the processor's page cache.
    const std::size_t bytes = (std::size_t(1) << entryBits) * sizeof(std::uint64_t);
    bounds.Entries = {static_cast<std::uint64_t*>(ZeroedRoom(bytes)), FreeProvenRoom{bytes}};
    if (!bounds.Entries)
        throw std::bad_alloc();
    bounds.Bits = entryBits;
    bounds.Cols = cols;
    bounds.Rows = rows;
}

int KnownMoves(const ProvenBounds& bounds, const TileBoard& board)
{
    const std::uint64_t mixed = MixedKey(PositionKey(board.Rows > board.Cols ? Mirrored(board) : board));
    return ProvenMoves(bounds, bounds.Entries[std::size_t(mixed >> (64 - bounds.Bits))], mixed);
}
