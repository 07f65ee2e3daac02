// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sounds/sound_synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double Tau = 2 * std::numbers::pi;

int SampleCount(double seconds)
{
    return int(std::lround(seconds * SoundRate));
}

double SecondsAt(int sample)
{
    return double(sample) / SoundRate;
}

// 0 at the start of a ramp, 1 at its end, smoothly: a step in loudness would be heard as a click.
double RaisedCosine(double fraction)
{
    return 0.5 * (1 - std::cos(std::numbers::pi * std::clamp(fraction, 0.0, 1.0)));
}

// Rises over `attack` seconds from silence, then decays with the time constant `decay`.
double Swell(double t, double attack, double decay)
{
    return RaisedCosine(t / attack) * std::exp(-std::max(0.0, t - attack) / decay);
}

// 1 until the last `close` seconds before `end`, then down to silence at `end`, the last sample.
double Closing(double t, double close, double end)
{
    return RaisedCosine((end - t) / close);
}

// Scaled so that the loudest sample stands at `peak` of full scale, and rounded to 16 bits.
std::vector<std::int16_t> Quantised(const std::vector<double>& wave, double peak)
{
    double loudest = 0;
    for (const double x : wave)
        loudest = std::max(loudest, std::abs(x));
    const double gain = loudest > 0 ? peak * 32767 / loudest : 0;
    std::vector<std::int16_t> samples(wave.size());
    std::transform(wave.begin(), wave.end(), samples.begin(),
        [gain](double x) { return std::int16_t(std::lround(x * gain)); });
    return samples;
}

// A fixed sequence, so that every build writes the same bytes.
class Noise {
public:
    double Next()
    {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return double(State) / 2147483648.0 - 1;
    }

private:
    std::uint32_t State = 0x2545F491u;
};

// The coefficient of a one-pole filter whose corner is at `hertz`.
double Pole(double hertz)
{
    return std::exp(-Tau * hertz / SoundRate);
}

void Append16(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    bytes.push_back(std::uint8_t(value));
    bytes.push_back(std::uint8_t(value >> 8));
}

void Append32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    Append16(bytes, value & 0xFFFFu);
    Append16(bytes, value >> 16);
}

void AppendTag(std::vector<std::uint8_t>& bytes, const char (&tag)[5])
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(std::uint8_t(tag[i]));
}

} // namespace

// The noise is kept between about 250 Hz and 1.5 kHz: below, it rumbles; above, it hisses. A low,
// quickly damped tone under it gives the slide a body, as of wood on wood.
std::vector<std::int16_t> SlideSamples()
{
    constexpr double Length = 0.075;
    const int count = SampleCount(Length);
    const double lowPass = Pole(1500);
    const double highPass = Pole(250);
    Noise noise;
    double low1 = 0, low2 = 0, high = 0, previous = 0;
    std::vector<double> wave(std::size_t(count), 0.0);
    for (int i = 0; i < count; ++i) {
        const double t = SecondsAt(i);
        low1 = lowPass * low1 + (1 - lowPass) * noise.Next();
        low2 = lowPass * low2 + (1 - lowPass) * low1;
        high = highPass * (high + low2 - previous);
        previous = low2;
        const double body = 0.04 * std::sin(Tau * 380 * t) * std::exp(-t / 0.012);
        wave[std::size_t(i)] = (high + body) * Swell(t, 0.008, 0.025) * Closing(t, 0.012, SecondsAt(count - 1));
    }
    return Quantised(wave, 0.2);
}

// C, E, G and the C above, 70 ms apart, each a sine with a little of its second and third
// harmonics, as a small bell or a glockenspiel sounds, the later notes a touch quieter.
std::vector<std::int16_t> SolvedSamples()
{
    constexpr double Length = 0.52;
    struct Note {
        double Hertz;
        double Start;
        double Level;
    };
    constexpr std::array<Note, 4> Chord{
        {{523.25, 0.0, 1.0}, {659.26, 0.07, 0.9}, {783.99, 0.14, 0.85}, {1046.50, 0.21, 0.8}}};
    const int count = SampleCount(Length);
    std::vector<double> wave(std::size_t(count), 0.0);
    for (int i = 0; i < count; ++i) {
        const double t = SecondsAt(i);
        double sum = 0;
        for (const Note& note : Chord) {
            const double own = t - note.Start;
            if (own < 0)
                continue;
            const double phase = Tau * note.Hertz * own;
            const double tone = std::sin(phase) + 0.2 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
            sum += note.Level * tone * Swell(own, 0.006, 0.16);
        }
        wave[std::size_t(i)] = sum * Closing(t, 0.08, SecondsAt(count - 1));
    }
    return Quantised(wave, 0.3);
}

std::vector<std::uint8_t> WavFile(std::span<const std::int16_t> samples)
{
    constexpr std::uint32_t Channels = 1;
    constexpr std::uint32_t BytesPerSample = 2;
    const auto dataBytes = std::uint32_t(samples.size() * BytesPerSample);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    AppendTag(bytes, "RIFF");
    Append32(bytes, 36 + dataBytes);
    AppendTag(bytes, "WAVE");
    AppendTag(bytes, "fmt ");
    Append32(bytes, 16);
    Append16(bytes, 1); // PCM
    Append16(bytes, Channels);
    Append32(bytes, SoundRate);
    Append32(bytes, SoundRate * Channels * BytesPerSample);
    Append16(bytes, Channels * BytesPerSample);
    Append16(bytes, BytesPerSample * 8);
    AppendTag(bytes, "data");
    Append32(bytes, dataBytes);
    for (const std::int16_t sample : samples)
        Append16(bytes, std::uint16_t(sample));
    return bytes;
}
