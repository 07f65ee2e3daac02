// SPDX-License-Identifier: GPL-3.0-or-later
// The game's two sounds, worked out sample by sample and written as WAV files: a soft slide for the
// tiles and a small rising chord for a solved board. The build writes them into the sounds' module,
// so that every byte of them is the program's own and nothing is fetched or kept at run time.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Both sounds are mono, 16-bit, at this many samples a second.
inline constexpr int SoundRate = 44100;

// About 75 ms of noise, softened as a tile is heard sliding over a board rather than hissing, that
// swells in a few milliseconds and dies away to silence: short enough for auto-play at its fastest.
std::vector<std::int16_t> SlideSamples();

// About half a second: four notes of a major chord, each a little after and above the last, rung
// like soft bells and faded to silence.
std::vector<std::int16_t> SolvedSamples();

// The samples as a WAV file: the RIFF header, a "fmt " chunk of PCM at SoundRate, and the data.
std::vector<std::uint8_t> WavFile(std::span<const std::int16_t> samples);
