// The solver's progress flags and locks, and the resets that return it to its start.
#pragma once

#include "game.h"

void ResetSolver(Game& g);
void ResetRowEndFlags(Game& g);
void ResetPairFlags(Game& g);
void ClearLocks(Game& g);
