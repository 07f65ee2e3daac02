// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random.h"

#include <sys/random.h>

#include <cerrno>
#include <chrono>

// A read of 8 bytes never comes short once the pool is ready; a signal may interrupt the first.
std::uint64_t DealRandom::ReadSystemSource()
{
    std::uint64_t value = 0;
    ssize_t got;
    do
        got = getrandom(&value, sizeof value, 0);
    while (got < 0 && errno == EINTR);
    if (got == ssize_t(sizeof value))
        return value;
    std::uint64_t clock = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    return SplitMix64(clock);
}
