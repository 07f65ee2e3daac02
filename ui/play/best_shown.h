// SPDX-License-Identifier: GPL-3.0-or-later
// What "Best" beside Moves stands at: the play says it, the controls show it.
#pragma once

// No Best for this board; one being worked out; found; or not found, for the search failed or the
// board is one that no moves can solve.
enum class BestShown { None, WorkingOut, Found, NotFound, Unsolvable };
