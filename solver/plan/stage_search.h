// SPDX-License-Identifier: GPL-3.0-or-later
// One stage of a plan: brings the top row or the left column of the part of the board still unsolved
// home, or both at once, by a beam search that sees only the stage's tiles and the blank.
#pragma once

#include "solver/exact/plan_board.h"
#include "solver/exact/shortest_search.h"
#include "solver/plan/helper_thread.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

// The most tiles and lines a stage brings home: a row and a column of 10 x 10, or a part of 16 cells.
constexpr int MaxStageTiles = 20;
constexpr int MaxStageLines = 4;

// The part of the board still unsolved is the columns from Left and the rows from Top to the board's
// far edges; the tiles left and above of it are home and the stage leaves them alone. The stage brings
// home the part's top Rows rows and left Columns columns.
struct Stage {
    int Left = 0;
    int Top = 0;
    int Rows = 0;
    int Columns = 0;
    // When fewer, only the first this many of the tiles to bring home, in reading order of the lines:
    // the top rows left to right, then the left columns top down.
    int TileLimit = MaxStageTiles;
    // How many positions the search keeps at each depth: wider finds shorter plans, more slowly.
    int BeamWidth = 0;
    // How many levels past the first that brings the stage home the search goes on gathering others,
    // for the caller to choose the one that leaves the rest of the board easiest.
    int GoalLevels = 0;
};

// The search's room, kept between the stages of a plan so that it is allocated, and its helper thread
// started, once a plan.
struct StageRoom {
    struct Node {
        std::array<std::uint8_t, MaxStageTiles> CellOf{};
        std::array<std::uint8_t, MaxStageLines> Conflicts{};
        std::uint8_t Blank = 0;
        std::uint8_t Step = 0;
        std::uint16_t Distance = 0;
        std::uint32_t Score = 0;
        std::uint32_t Trail = 0;
        // The blank's distance from the nearest tile still away from home, 0 when none is.
        std::uint8_t Nearest = 0;
        std::uint64_t Hash = 0;
        // The cells of the tiles still away from home, a bit each.
        std::array<std::uint64_t, 2> Away{};
    };
    // Every position the beam kept, as the step that reached it and, in the bits above, the place of
    // the position it came from.
    std::vector<std::uint32_t> Trail;
    // A child's place in the ranking, and where it is among the children.
    struct Rank {
        std::uint32_t Score = 0;
        std::uint32_t Index = 0;
        std::uint64_t Hash = 0;
    };
    std::vector<Node> Beam;
    std::vector<Rank> Ranks;
    // The children whose score the beam keeps only some of, and how many children have each score.
    std::vector<Rank> TiedRanks;
    std::vector<std::uint32_t> ScoreCounts;
    // The children of a level, each piece of the beam's in a stretch of its own, and their ranks, in
    // stretches of their own too until gathered into Ranks.
    std::vector<Node> Children;
    std::vector<Rank> PieceRanks;
    std::vector<std::uint32_t> PieceChildren;
    // The positions of a level that bring the stage home, each piece's in a stretch of its own, and
    // all the stage found, in the order found.
    std::vector<Node> PieceGoals;
    std::vector<std::uint32_t> PieceGoalCount;
    std::vector<Node> Goals;
    std::atomic<std::size_t> NextPiece{0};
    HelperThread Helper;
    // Zeroed by the system as the search first touches each page, not all at once when made: a
    // table of 16 MB takes tens of milliseconds to zero, which no cancel could cut short.
    struct FreeSeen {
        void operator()(std::uint32_t* table) const { std::free(table); }
    };
    std::unique_ptr<std::uint32_t[], FreeSeen> Seen;
    std::size_t SeenCapacity = 0;
    std::size_t SeenMask = 0;
    std::vector<std::uint32_t> SeenSlots;
};

// Leaves in blankSteps the blank's steps that bring the stage's tiles home, the first way found, and in
// room.Goals every way home found up to GoalLevels levels deeper, a few dozen at most. Returns
// Unsolvable when the search runs out of room or of positions, which a solvable board should never make
// it do; Cancelled within a millisecond or so of `cancel` being set.
// Precondition: the tiles left and above of the stage's part are home; the part is 3 x 3 or larger;
// its lines to bring home are at most MaxStageLines and hold at most MaxStageTiles tiles, and leave
// two rows and two columns of the part to the blank, or else are the whole part.
ShortestStatus PlaceStage(StageRoom& room, const PlanBoard& board, const Stage& stage, std::vector<Step>& blankSteps,
    const std::atomic<bool>& cancel);

// The blank's steps from the stage's start to room.Goals[goal], as the last PlaceStage left them.
void GoalSteps(const StageRoom& room, std::size_t goal, std::vector<Step>& blankSteps);
