// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the allocations made through the global operator new in a test binary that links the
// counter, so a test can show that a move, a deal or a tick never touches the heap.
#pragma once

// Allocations since the program started.
long AllocationCount();
