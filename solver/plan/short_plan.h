// SPDX-License-Identifier: GPL-3.0-or-later
// Short solutions of boards of any size: the shortest for boards of at most 16 cells, and beyond, a
// plan that solves the board a line or two at a time until 16 cells or fewer are left for the
// shortest solver to finish.
#pragma once

#include "solver/exact/plan_board.h"
#include "solver/exact/shortest_search.h"
#include "solver/exact/shortest_tables.h"

#include <atomic>
#include <filesystem>
#include <vector>

// The size of the part that the shortest solver finishes on a board of cols x rows, whose tables
// PlanShortSolution loads: cols x rows itself for boards of at most 16 cells.
struct FinishSize {
    int Cols = 0;
    int Rows = 0;
};
FinishSize PlanFinishSize(int cols, int rows);

// Leaves in blankSteps a solution of the board, one step of the blank per move, that passes no
// position twice: the shortest for a board of at most 16 cells, a short one for a larger board.
// blankSteps is emptied first, and left empty unless the status is Found. Loads the tables for
// PlanFinishSize into `tables` unless they fit already, from the cache folder or built there (an empty
// folder keeps them in memory only), which takes seconds the first time. Returns Cancelled within a
// millisecond or two of `cancel` being set. Safe on any thread that owns `tables`.
ShortestStatus PlanShortSolution(ShortestTables& tables, const PlanBoard& board,
    const std::filesystem::path& cacheFolder, std::vector<Step>& blankSteps, const std::atomic<bool>& cancel);
