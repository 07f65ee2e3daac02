// SPDX-License-Identifier: GPL-3.0-or-later
// The game's clock for speed players: it starts at the first move made on a board and stops on the
// move that solves it; every move is stamped with its reading.
#pragma once

#include <chrono>
#include <cstdint>

struct PlayClock {
    // A monotonic reading in milliseconds; tests put a clock of their own in its place.
    using Reader = std::uint64_t (*)();

    static std::uint64_t ReadSteadyClock()
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return std::uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }

    Reader Read = ReadSteadyClock;
    // The clock has run in this game, in this run or in the one that saved it.
    bool Started = false;
    // Counting now, from StartReading; a game that comes back waits for its next move.
    bool Running = false;
    std::uint64_t StartReading = 0;
    // What a kept or saved game had on its clock: counting goes on from there.
    std::uint32_t CarriedMs = 0;
    // The reading of the latest move, which is the final time when that move solves the board.
    std::uint32_t LastMoveMs = 0;
    bool Stopped = false;
    std::uint32_t FinalMs = 0;
};

// The clock's time now: the final time once stopped, the carried time while it waits.
std::uint32_t ElapsedMs(const PlayClock& clock);

// A move is being made: the clock starts if it waits, and the move's time is returned. A stopped
// clock gives its final time.
std::uint32_t TimeOfMove(PlayClock& clock);

// The board is solved: the time stands at the latest move's, or at the carried time when no move
// was made since the clock began waiting.
void StopClock(PlayClock& clock);

// A new board, or the start again: nothing on the clock until the next move.
void ResetClock(PlayClock& clock);

// A game that comes back from a file: its clock waits at the saved time for the next move.
void CarryClock(PlayClock& clock, std::uint32_t totalMs, bool started);
