// SPDX-License-Identifier: GPL-3.0-or-later
// The dealer's source of chance.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

struct DealRandom {
    using ClockReader = std::uint64_t (*)();

    static std::uint64_t ReadSystemClock()
    {
        return std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }

    // Every attempt at a deal re-seeds from the clock. Two attempts can fall within one tick of
    // the clock, so the clock is mixed with the generator's own state: the same reading never
    // deals the same arrangement twice. Tests make deals repeatable by fixing the clock.
    void Reseed() { Engine.seed(ReadClock() ^ Engine()); }

    // Uniform in [0, 1): the top 53 bits of one draw, so 1.0 can never come out.
    double Next() { return double(Engine() >> 11) * 0x1.0p-53; }

    std::mt19937_64 Engine;
    ClockReader ReadClock = ReadSystemClock;
};
