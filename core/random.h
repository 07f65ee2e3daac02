// SPDX-License-Identifier: GPL-3.0-or-later
// The dealer's source of chance: one seed a deal, from which the deal code's generator makes the board.
#pragma once

#include <cstdint>

// Seeds have 40 bits: the 8 characters of a deal code.
constexpr std::uint64_t SeedCount = std::uint64_t(1) << 40;

// One step of SplitMix64: the state moves on by the golden ratio's constant and is mixed into the
// value returned.
constexpr std::uint64_t SplitMix64(std::uint64_t& state)
{
    state += 0x9E3779B97F4A7C15;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

struct DealRandom {
    using SourceReader = std::uint64_t (*)();

    // The system's random source, getrandom(2); the clock only where the system has none.
    static std::uint64_t ReadSystemSource();

    // The next deal's seed. The same seed twice in a row would deal the board just played again,
    // so the seed after it stands in for a repeat.
    std::uint64_t NextSeed()
    {
        std::uint64_t seed = (Repeatable ? SplitMix64(Stream) : ReadSource()) % SeedCount;
        if (seed == LastSeed)
            seed = (seed + 1) % SeedCount;
        LastSeed = seed;
        return seed;
    }

    // Tests make deals repeatable: the seeds follow a SplitMix64 stream from `start` instead of the
    // system's source.
    void Repeat(std::uint64_t start)
    {
        Repeatable = true;
        Stream = start;
    }

    SourceReader ReadSource = ReadSystemSource;
    bool Repeatable = false;
    std::uint64_t Stream = 0;
    std::uint64_t LastSeed = SeedCount; // none yet: no seed is this large
};
