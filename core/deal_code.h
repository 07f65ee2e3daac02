// SPDX-License-Identifier: GPL-3.0-or-later
// Deal codes: a board's size and seed as short text, and the generator that turns them into the board.
#pragma once

#include "core/game.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A code reads "4x4-K7Q2M9AB": columns, "x", rows, a hyphen, then the seed as 8 characters of
// Crockford's base 32 (0-9 A-Z without I L O U), most significant first: 40 bits.
//
// The generator is a file format: every code ever shared must deal the same board in every version
// on every machine, so nothing below may change.
//
// 1. The stream is SplitMix64 over a 64-bit state, started at
//      state = seed | columns << 48 | rows << 56
//    Each draw adds 0x9E3779B97F4A7C15 to the state (mod 2^64) and returns z ^ (z >> 31), where
//      z = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9
//      z = (z ^ (z >> 27)) * 0x94D049BB133111EB       (products mod 2^64).
// 2. A number below n (n >= 1) is the first draw r with r >= (2^64 - n) mod n, taken mod n: the
//    draws left out are the low ones that would make the small numbers more likely.
// 3. An attempt lays the tiles 1 .. k (k = columns x rows - 1) in order in an array t[0 .. k-1],
//    then for i = k-1 down to 1 swaps t[i] with t[j], j a number below i + 1 (Fisher-Yates). The
//    cells in row order take t[0 .. k-1]; the blank stands bottom right.
// 4. An attempt that the parity test refuses (CheckParity) is followed by another from the same
//    stream, laid out from 1 .. k afresh, until one passes: every board that can be solved is
//    equally likely.
constexpr int SeedDigits = 8;
constexpr int SmallestSide = 3;
constexpr int LargestSide = 10;

struct DealCode {
    int Cols = 0;
    int Rows = 0;
    std::uint64_t Seed = 0;
    friend bool operator==(const DealCode&, const DealCode&) = default;
};

// Why a text is no deal code.
enum class CodeFault {
    None,
    NotACode,       // not of the form CxR-SEED at all
    SizeOutOfRange, // the columns or the rows are not 3..10
    UnknownLetter,  // Letter is no digit of the seed
    WrongLength,    // the seed has Length characters, not SeedDigits
};

struct CodeReading {
    DealCode Code;
    CodeFault Fault = CodeFault::None;
    // An UnknownLetter's first byte, and where it stands in the text as given: a letter outside
    // ASCII takes more than one byte of UTF-8.
    char Letter = '\0';
    std::size_t Position = 0;
    int Length = 0; // the seed's characters, for WrongLength
};

// Upper case, as every code is written.
std::string WriteDealCode(const DealCode& code);

// Any case, "X" for "x", O for 0 and I or L for 1, spaces around ignored.
CodeReading ReadDealCode(std::string_view text);

// The SplitMix64 stream of the generator.
class DealStream {
public:
    DealStream(int cols, int rows, std::uint64_t seed);
    std::uint64_t Next();
    // Uniform in [0, n), n >= 1.
    std::uint32_t Below(std::uint32_t n);

private:
    std::uint64_t State;
};

// Lays the board of the seed, at the size in play, into Board and Goal, with the goal's count
// and the blank bottom right. The record keeps the seed as the board's code.
void DealFromSeed(Game& g, std::uint64_t seed);

// The code of the board in play, or empty when it has none: a board opened from a file that did
// not say.
std::string DealCodeOf(const Game& g);
