/*
 * Synthesises notes by adding up fading sine waves and then shaping both ends of the sum. A note
 * is looked up by its instrument's name in a fixed table and played into a fresh buffer, to which
 * each overtone is added in turn. The fades come last, as they multiply what the waves have summed
 * to.
 */
#include "content/instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tallygrid::content {
namespace {

// The levels of each instrument add up to 1, which keeps a note within full scale. An overtone
// left out has level 0 and is skipped.
constexpr Instrument Instruments[] = {
    {"wood", 0.002, 0.04, {{{1, 0.8, 45}, {2, 0.15, 70}, {3, 0.05, 110}}}},
    {"marimba", 0.003, 0.25, {{{1, 0.85, 7}, {4, 0.15, 28}}}},
    {"chime", 0.005, 0.9, {{{1, 0.75, 1.7}, {2, 0.16, 3}, {3, 0.04, 5}, {4, 0.05, 8}}}},
    {"harp", 0.008, 1.0, {{{1, 0.68, 1.8}, {2, 0.22, 3}, {3, 0.08, 5}, {4, 0.02, 7}}}},
    {"bass", 0.03, 0.5, {{{1, 0.7, 0.7}, {2, 0.24, 1.1}, {3, 0.06, 1.8}}}},
    // Two waves a hair apart beat slowly, which keeps a long chord alive.
    {"pad", 0.9, 1.2, {{{0.999, 0.55, 0.1}, {1.001, 0.3, 0.1}, {2, 0.12, 0.2}, {3, 0.03, 0.3}}}},
};

// Adds a fading sine wave, each value of which follows from the two before it.
void AddWave(Samples& samples, double frequency, double level, double fading) {
    const double angle = 2 * std::numbers::pi * frequency / SampleRate;
    const double shrink = std::exp(-fading / SampleRate);
    const double turn = 2 * shrink * std::cos(angle);
    double value = 0;
    // Sample n is level * shrink^n * sin(n * angle). The first two, 0 and this one, start the
    // recurrence, which then needs no sine or exponential for each sample.
    double next = level * shrink * std::sin(angle);
    for (float& sample : samples) {
        sample += static_cast<float>(value);
        const double afterNext = turn * next - shrink * shrink * value;
        value = next;
        next = afterNext;
    }
}

template <class Iterator>
void FadeIn(Iterator sample, size_t count) {
    // The share runs from 0 to just below 1 along a curve that is flat at both ends and passes 0.5
    // halfway. Given a reverse iterator, the same loop fades the end out.
    for (size_t index = 0; index < count; ++index, ++sample) {
        const float share = static_cast<float>(index) / static_cast<float>(count);
        *sample *= share * share * (3 - 2 * share);
    }
}

size_t SampleCount(double seconds) {
    return static_cast<size_t>(seconds * SampleRate);
}

}  // namespace

const Instrument* Instrument::Find(std::string_view name) {
    const Instrument* found = std::ranges::find(Instruments, name, &Instrument::Name);
    return found == std::end(Instruments) ? nullptr : found;
}

Samples Instrument::Play(double frequency, double seconds) const {
    // A note shorter than the attack is lengthened to it, so that the rise can finish: wood held
    // for 0.001 s lasts 0.002 + 0.04 s, or 1852 samples.
    Samples samples(SampleCount(std::max(seconds, AttackSeconds) + ReleaseSeconds));
    for (const auto& [ratio, level, fading] : Overtones) {
        // A wave at or above half the sample rate would sound as a false lower tone. At 6000 Hz a
        // ratio of 4 gives 24000, beyond 22050, and is left out.
        if (level > 0 && frequency * ratio < SampleRate / 2.0)
            AddWave(samples, frequency * ratio, level, fading);
    }
    FadeIn(samples.begin(), SampleCount(AttackSeconds));
    FadeIn(samples.rbegin(), SampleCount(ReleaseSeconds));
    return samples;
}

}  // namespace tallygrid::content
