#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace tallygrid::content {

constexpr int SampleRate = 44100;

// Mono sound at SampleRate, full scale being -1 to 1.
using Samples = std::vector<float>;

// A sound made of a few fading sine waves. Every note rises from silence and returns to it, so that none
// can click.
struct Instrument {
    struct Overtone {
        double Ratio = 1;  // Times the note's frequency.
        double Level = 0;
        double Fading = 0;  // Per second: the level falls to 1/e in 1/Fading seconds.
    };

    std::string_view Name;
    double AttackSeconds = 0;
    double ReleaseSeconds = 0;
    std::array<Overtone, 4> Overtones;

    // Null if there is no such instrument.
    static const Instrument* Find(std::string_view name);

    // A note held for `seconds`, and its release after that.
    Samples Play(double frequency, double seconds) const;
};

}  // namespace tallygrid::content
