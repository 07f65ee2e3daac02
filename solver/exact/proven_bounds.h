// SPDX-License-Identifier: GPL-3.0-or-later
// What bounded passes of the shortest search prove about the positions they pass through, kept from
// one pass to the next: a transposition table of lower bounds on the moves left.
#pragma once

#include "solver/exact/tile_board.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// A pass at bound B from a start that has no solution shorter than B, which enters a position g moves
// in and searches below it to the end without finding the goal, proves that the position needs more
// than B - g moves. Were it fewer, a way from the position would have to go back through a position
// above it, each of which needs at least B less its own depth; or else the pass would have met a
// position of that way no deeper than the way itself, and found the goal from there. So once a pass
// is over, every position it entered keeps its bound for good, for any later pass from any start
// (the goal never changes): a later pass that reaches one with too few moves left need not search
// below it. The exceptions are the positions open when the pass ended: those along the solution it
// found, which get the moves they are now known to need, and those a cancel cut short, which lose
// their entries.
//
// While a pass runs, its own entries stand for "entered already, no deeper than here": a second way to
// a position, as long or longer, is not searched again. That never hides a solution within the bound,
// since a shortest one is searched from the least depth the pass reaches each of its positions at.
//
// Every move moves the blank one cell, so the moves left from a position are as odd or even as the
// blank's distance from its home; a bound is rounded up to that.
// Gives the entries' room back to the system.
struct FreeProvenRoom {
    std::size_t Bytes = 0;
    void operator()(std::uint64_t* entries) const;
};

struct ProvenBounds {
    // One entry for each of 2^Bits places: a position's key after mixing, less the bits its place
    // tells, above the bound in the lowest eight bits. A position has one place, and the latest entry
    // there wins it; an entry of no moves tells nothing, so an empty place holds 0. The room comes
    // from the system already zero, each page as it is first used: megabytes filled at the start
    // would take tens of milliseconds on a busy machine, in which a cancel would wait.
    std::unique_ptr<std::uint64_t[], FreeProvenRoom> Entries;
    int Bits = 0;
    // The board size the keys are of.
    int Cols = 0;
    int Rows = 0;
};

// Room for 2^entryBits positions of boards of cols x rows, at 8 bytes each, all empty. Throws
// std::bad_alloc when there is no room.
// Precondition: 8 <= entryBits <= 30.
void StartProvenBounds(ProvenBounds& bounds, int cols, int rows, int entryBits);

// A position's key: its cells, four bits each from the lowest bits up, as the search sees the board (a
// taller board mirrored).
inline std::uint64_t PositionKey(const TileBoard& searched)
{
    std::uint64_t key = 0;
    for (int cell = 0; cell < searched.Cols * searched.Rows; ++cell)
        key |= std::uint64_t(searched.Tiles[std::size_t(cell)]) << (4 * cell);
    return key;
}

// The key spread over all 64 bits, one to one: its top bits choose the place, and the rest are kept.
inline std::uint64_t MixedKey(std::uint64_t key)
{
    return key * 0x9E3779B97F4A7C15u;
}

inline std::uint64_t& PlaceOf(ProvenBounds& bounds, std::uint64_t mixed)
{
    return bounds.Entries[std::size_t(mixed >> (64 - bounds.Bits))];
}

// The bound the entry holds for the position, or 0 when it holds another position's.
inline int ProvenMoves(const ProvenBounds& bounds, std::uint64_t entry, std::uint64_t mixed)
{
    return (entry >> 8) == (mixed << bounds.Bits >> bounds.Bits) ? int(entry & 0xFF) : 0;
}

inline std::uint64_t ProvenEntry(const ProvenBounds& bounds, std::uint64_t mixed, int moves)
{
    return (mixed << bounds.Bits >> bounds.Bits) << 8 | std::uint64_t(moves);
}

// The fewest moves the board is proven to need, 0 when nothing is known of it.
// Precondition: the board is of the size the bounds were started for.
int KnownMoves(const ProvenBounds& bounds, const TileBoard& board);
