// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/deal_code.h"

#include "core/deal.h"

#include <array>
#include <utility>

namespace {

constexpr std::string_view SeedAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The value of one character of a seed, or -1: Crockford's rule reads the letters a hurried hand
// mistakes for digits as those digits.
int SeedDigitValue(char c)
{
    if (c >= 'a' && c <= 'z')
        c = char(c - 'a' + 'A');
    if (c == 'O')
        return 0;
    if (c == 'I' || c == 'L')
        return 1;
    const std::size_t at = SeedAlphabet.find(c);
    return c == '\0' || at == std::string_view::npos ? -1 : int(at);
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A side's decimal digits; a number too long for any board stays out of range without overflowing.
bool ReadSide(std::string_view digits, int& side)
{
    if (digits.empty())
        return false;
    side = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        side = std::min(side * 10 + (c - '0'), 1000);
    }
    return true;
}

bool SideInRange(int side)
{
    return side >= SmallestSide && side <= LargestSide;
}

CodeReading Fault(CodeFault fault)
{
    CodeReading reading;
    reading.Fault = fault;
    return reading;
}

// The seed's characters, the first unknown one reported before a wrong length: a stray letter is
// what the player has to find.
CodeReading ReadSeed(std::string_view seed, std::size_t offset, CodeReading reading)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < seed.size(); ++i) {
        const int digit = SeedDigitValue(seed[i]);
        if (digit < 0) {
            reading.Fault = CodeFault::UnknownLetter;
            reading.Letter = seed[i];
            reading.Position = offset + i;
            return reading;
        }
        value = value << 5 | std::uint64_t(digit);
    }
    if (seed.size() != std::size_t(SeedDigits)) {
        reading.Fault = CodeFault::WrongLength;
        reading.Length = int(seed.size());
        return reading;
    }
    reading.Code.Seed = value;
    return reading;
}

} // namespace

std::string WriteDealCode(const DealCode& code)
{
    std::string text = std::to_string(code.Cols) + 'x' + std::to_string(code.Rows) + '-';
    for (int digit = SeedDigits - 1; digit >= 0; --digit)
        text += SeedAlphabet[std::size_t(code.Seed >> (5 * digit) & 31)];
    return text;
}

CodeReading ReadDealCode(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && IsSpace(text[start]))
        ++start;
    std::size_t end = text.size();
    while (end > start && IsSpace(text[end - 1]))
        --end;
    const std::string_view code = text.substr(start, end - start);
    const std::size_t hyphen = code.find('-');
    const std::size_t times = code.substr(0, hyphen).find_first_of("xX");
    if (hyphen == std::string_view::npos || times == std::string_view::npos)
        return Fault(CodeFault::NotACode);
    CodeReading reading;
    if (!ReadSide(code.substr(0, times), reading.Code.Cols)
        || !ReadSide(code.substr(times + 1, hyphen - times - 1), reading.Code.Rows))
        return Fault(CodeFault::NotACode);
    if (!SideInRange(reading.Code.Cols) || !SideInRange(reading.Code.Rows)) {
        reading.Fault = CodeFault::SizeOutOfRange;
        return reading;
    }
    return ReadSeed(code.substr(hyphen + 1), start + hyphen + 1, reading);
}

DealStream::DealStream(int cols, int rows, std::uint64_t seed)
    : State(seed | std::uint64_t(cols) << 48 | std::uint64_t(rows) << 56)
{}

std::uint64_t DealStream::Next()
{
    return SplitMix64(State);
}

// 2^64 mod n, computed in 64 bits as (2^64 - n) mod n. The draws below it are left out, so that
// what remains is a whole number of rounds of n.
std::uint32_t DealStream::Below(std::uint32_t n)
{
    const std::uint64_t leftOut = (0 - std::uint64_t(n)) % n;
    std::uint64_t draw;
    do
        draw = Next();
    while (draw < leftOut);
    return std::uint32_t(draw % n);
}

void DealFromSeed(Game& g, std::uint64_t seed)
{
    DealStream stream(g.NumCols, g.NumRows, seed);
    do
        ShuffleBoard(g, stream);
    while (!CheckParity(g));
    g.DealSeed = seed;
    g.HasDealCode = true;
}

std::string DealCodeOf(const Game& g)
{
    if (!g.HasDealCode)
        return std::string();
    return WriteDealCode({g.NumCols, g.NumRows, g.DealSeed});
}
