// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/play_clock.h"

#include <algorithm>
#include <limits>

namespace {

// A clock left running for weeks stands at its top rather than wrapping to zero.
std::uint32_t AddCapped(std::uint32_t carried, std::uint64_t more)
{
    // The sum is taken in 64 bits so that it cannot wrap before the cap: a carried 4294967000 plus
    // 1000 more stands at 4294967295.
    const std::uint64_t sum = std::uint64_t(carried) + more;
    return std::uint32_t(std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
}

std::uint32_t RunningTime(const PlayClock& clock, std::uint64_t reading)
{
    // A reading before the start (a clock put back) counts as none.
    return AddCapped(clock.CarriedMs, reading > clock.StartReading ? reading - clock.StartReading : 0);
}

} // namespace

std::uint32_t ElapsedMs(const PlayClock& clock)
{
    if (clock.Stopped)
        return clock.FinalMs;
    if (!clock.Running)
        return clock.CarriedMs;
    return RunningTime(clock, clock.Read());
}

std::uint32_t TimeOfMove(PlayClock& clock)
{
    // A stopped clock neither starts nor stamps: every later move gets the final time.
    if (clock.Stopped)
        return clock.FinalMs;
    const std::uint64_t reading = clock.Read();
    // The first move after a reset or a carry starts the count from its own reading, so its time
    // is the carried time, 0 on a new board.
    if (!clock.Running) {
        clock.Running = true;
        clock.Started = true;
        clock.StartReading = reading;
    }
    clock.LastMoveMs = RunningTime(clock, reading);
    return clock.LastMoveMs;
}

void StopClock(PlayClock& clock)
{
    if (clock.Stopped)
        return;
    // Running means a move was stamped since the clock began waiting, so the latest stamp is the
    // solving move's time.
    clock.FinalMs = clock.Running ? clock.LastMoveMs : clock.CarriedMs;
    clock.Stopped = true;
    clock.Running = false;
}

void ResetClock(PlayClock& clock)
{
    // Only the reader survives, so a test's clock stays in place.
    clock = PlayClock{clock.Read};
}

void CarryClock(PlayClock& clock, std::uint32_t totalMs, bool started)
{
    ResetClock(clock);
    clock.CarriedMs = totalMs;
    clock.LastMoveMs = totalMs;
    clock.Started = started;
}
