// SPDX-License-Identifier: GPL-3.0-or-later
// A played game set against the fewest moves: how far the goal stood after every move, and the
// moves that took the player further from it.
#pragma once

#include "solver/exact/shortest_tables.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

// A game as played: its size, the board it started from and its moves, each the letter of the way
// its tile slid, 'L', 'R', 'U' or 'D', as LetterOf writes them ('L': the tile right of the blank
// slid left into it).
struct PlayedGame {
    int Cols = 0;
    int Rows = 0;
    // The start board's cells in row order: tile numbers, 0 for the blank.
    std::vector<int> Cells;
    std::string Moves;
};

// A move after which the goal stood a move further away instead of a move closer.
struct ReviewSlip {
    // Counted from 1.
    int MoveNumber = 0;
    char Played = 0;
    // The first of L, R, U and D that would have brought the goal a move closer; 0 when the board
    // was solved before the move, so that no move could.
    char Better = 0;
    // Every slip costs two moves: one away from the goal and one to come back.
    int Cost = 2;
};

enum class ReviewOutcome { Reviewed, Refused, Cancelled };

enum class ReviewRefusal {
    None,
    BadSize,         // columns or rows outside 3..10, or cells of another count
    NotAPermutation, // the cells are not every tile once and the blank once
    Unsolvable,      // no slides bring the start to the goal
    UnknownLetter,   // a move that is none of L, R, U and D
    OffTheBoard,     // a move with no tile on that side of the blank to slide
};

struct GameReview {
    ReviewOutcome Outcome = ReviewOutcome::Refused;
    ReviewRefusal Refusal = ReviewRefusal::None;
    // The move refused, counted from 1, for UnknownLetter and OffTheBoard.
    int RefusedMove = 0;
    // True on boards of at most 16 cells: MovesLeft holds the fewest moves left, and every slip is
    // found. On larger boards MovesLeft holds a lower bound of them and no slip is claimed.
    bool Exact = false;
    // One entry per position: the start, then the board after each move.
    std::vector<int> MovesLeft;
    std::vector<ReviewSlip> Slips;
    int Moves = 0;
    // The fewest moves that solve the start, or its lower bound.
    int Fewest = 0;
    // What the game took beyond the fewest: the moves made and the fewest still left after them,
    // less the fewest from the start. Each move brings the goal one closer or one further, so this is
    // always twice the slips; in a game played to the goal it is the moves less the fewest. 0 when
    // the review is not exact.
    int ExtraMoves = 0;
};

// Why ReviewGame would refuse the game, found without tables or search, so that a caller need not
// load tables for a game that will be refused: Refusal None for a game it reviews.
struct GameCheck {
    ReviewRefusal Refusal = ReviewRefusal::None;
    // The move refused, counted from 1, for UnknownLetter and OffTheBoard.
    int Move = 0;
};
GameCheck CheckPlayedGame(const PlayedGame& game);

// Told after each position is reviewed: how many are done, of how many.
using ReviewProgress = std::function<void(int done, int total)>;

// True for the sizes reviewed exactly, which need the shortest search's tables: those of at most
// 16 cells.
bool ReviewIsExact(int cols, int rows);

// Reviews the game. The start and every move are checked before any search, and a game that fails
// is refused with the reason and, for a move, its number. Each position after the start costs one
// bounded search that decides between a move closer and a move further, and a slip a few more for
// its better move. Returns Cancelled within a few milliseconds of `cancel` being set. Safe on any
// thread; the tables are only read. No exceptions but std::bad_alloc.
// Precondition: TablesFit(tables, game.Cols, game.Rows) when ReviewIsExact; otherwise the tables
// are not used.
GameReview ReviewGame(const PlayedGame& game, const ShortestTables& tables, const std::atomic<bool>& cancel,
    const ReviewProgress& progress = {});
