// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest solution of a board: iterative-deepening A* guided by the pattern tables.
#pragma once

#include "core/game.h"
#include "solver/exact/proven_bounds.h"
#include "solver/exact/shortest_tables.h"
#include "solver/exact/tile_board.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

enum class ShortestStatus { Found, Unsolvable, Cancelled };
enum class WithinStatus { Found, NoneWithin, Cancelled };

// Finds a solution of the fewest moves and leaves it in blankSteps, one step of the blank per move
// (the tile in the cell the blank steps into slides the other way); an already solved board needs
// none. blankSteps is emptied first, and left empty unless the status is Found. Returns Cancelled
// within a millisecond or so of `cancel` being set. Safe on any thread; the tables are only read.
// Precondition: TablesFit(tables, board.Cols, board.Rows).
ShortestStatus FindShortestSolution(const ShortestTables& tables, const TileBoard& board, std::vector<Step>& blankSteps,
    const std::atomic<bool>& cancel);

// The same search, given up as if cancelled once it has entered `maxPositions` positions, for a
// caller with another way to a solution when this one takes long. A count rather than a clock, so
// that a board gets the same answer however busy the machine is.
ShortestStatus FindShortestSolutionWithin(const ShortestTables& tables, const TileBoard& board,
    std::vector<Step>& blankSteps, const std::atomic<bool>& cancel, std::uint64_t maxPositions);

// Whether the board can be solved in at most maxMoves moves, in one pass at that bound rather than
// deepening from the tables' estimate: the answer to "is it a move closer or a move further?" for a
// caller that already knows the distance is one of two. Found leaves a solution of at most maxMoves
// moves in blankSteps, as above; a bound above the longest solution any board of 16 cells needs is
// taken as that longest. `cameBy`, when given, is the blank's step that brought the board here from
// a position known to need more than maxMoves - 1 moves: the search never takes it back first, which
// spares it the whole of that position's tree. `proven`, when given and made for the board's size,
// is read for what earlier passes proved and given what this one proves (ProvenBounds); it may only
// be given when the board has no solution shorter than maxMoves, as when the distance is known to be
// maxMoves or maxMoves + 2. Same threads, cancelling and precondition as above.
WithinStatus FindSolutionWithin(const ShortestTables& tables, const TileBoard& board, int maxMoves,
    std::vector<Step>& blankSteps, const std::atomic<bool>& cancel, std::optional<Step> cameBy = std::nullopt,
    ProvenBounds* proven = nullptr);
