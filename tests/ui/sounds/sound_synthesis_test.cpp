// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesised sounds: WAV files any player reads (RIFF, 16-bit PCM, mono), of the lengths
// wanted, soft, starting and ending in silence so that no click is heard, and the same bytes at
// every build.
#include "ui/sounds/sound_synthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16
           | std::uint32_t(bytes[at + 3]) << 24;
}

std::uint16_t Read16(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
}

std::string Tag(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return std::string(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + 4));
}

struct SoundCase {
    const char* Name;
    std::vector<std::int16_t> (*Samples)();
    double ShortestMs;
    double LongestMs;
    double LoudestPeak; // of full scale
};

const SoundCase Sounds[] = {
    {"slide", SlideSamples, 60, 90, 0.25},
    {"solved", SolvedSamples, 400, 600, 0.35},
};

// Named in the tests' output by its name, not its bytes.
void PrintTo(const SoundCase& sound, std::ostream* out)
{
    *out << sound.Name;
}

class SynthesisedSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SynthesisedSound, IsAWavFileOfPcmAtTheRateGiven)
{
    const std::vector<std::int16_t> samples = GetParam().Samples();
    const std::vector<std::uint8_t> file = WavFile(samples);

    ASSERT_EQ(file.size(), 44 + 2 * samples.size());
    EXPECT_EQ(Tag(file, 0), "RIFF");
    EXPECT_EQ(Read32(file, 4), file.size() - 8);
    EXPECT_EQ(Tag(file, 8), "WAVE");
    EXPECT_EQ(Tag(file, 12), "fmt ");
    EXPECT_EQ(Read32(file, 16), 16u);
    EXPECT_EQ(Read16(file, 20), 1u); // PCM
    EXPECT_EQ(Read16(file, 22), 1u); // mono
    EXPECT_EQ(Read32(file, 24), std::uint32_t(SoundRate));
    EXPECT_EQ(Read32(file, 28), std::uint32_t(SoundRate * 2)); // bytes a second
    EXPECT_EQ(Read16(file, 32), 2u);                           // bytes a frame
    EXPECT_EQ(Read16(file, 34), 16u);                          // bits a sample
    EXPECT_EQ(Tag(file, 36), "data");
    EXPECT_EQ(Read32(file, 40), 2 * samples.size());
    // Little-endian, as RIFF wants: the loudest sample is found where it was put.
    const auto loudest = std::max_element(samples.begin(), samples.end());
    const std::size_t at = 44 + 2 * std::size_t(loudest - samples.begin());
    EXPECT_EQ(std::int16_t(Read16(file, at)), *loudest);
}

TEST_P(SynthesisedSound, LastsAsLongAsWanted)
{
    const double ms = 1000.0 * double(GetParam().Samples().size()) / SoundRate;
    EXPECT_GE(ms, GetParam().ShortestMs);
    EXPECT_LE(ms, GetParam().LongestMs);
}

// Heard but never loud, and from silence to silence: a sound that starts or stops at a sample far
// from zero clicks.
TEST_P(SynthesisedSound, IsSoftAndStartsAndEndsInSilence)
{
    const std::vector<std::int16_t> samples = GetParam().Samples();
    int peak = 0;
    for (const std::int16_t sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    EXPECT_LE(peak, int(GetParam().LoudestPeak * 32767));
    EXPECT_GE(peak, int(0.05 * 32767));
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_LE(std::abs(int(samples[i])), 0.01 * peak) << "sample " << i;
        EXPECT_LE(std::abs(int(samples[samples.size() - 1 - i])), 0.01 * peak) << "sample " << i << " from the end";
    }
}

TEST_P(SynthesisedSound, IsTheSameAtEveryBuild)
{
    EXPECT_EQ(GetParam().Samples(), GetParam().Samples());
}

INSTANTIATE_TEST_SUITE_P(Sounds, SynthesisedSound, ::testing::ValuesIn(Sounds),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.Name); });

} // namespace
