#pragma once

#include <filesystem>
#include <vector>

#include "content/instruments.h"

namespace tallygrid::content {

// A sound written as a list of notes:
//
//     tempo 120            beats a minute
//     loop                 optional: what still rings at the end sounds over the beginning
//     voice chime 30       an instrument and its loudness in percent; every voice starts at the first beat
//     C5 F#5:0.5 -:1.5 | C4+E4+G4:4
//
// A note lasts one beat unless a length follows it. "-" rests, "+" joins a chord, and "|" is for the eye.
struct Score {
    struct Note {
        int Pitch = 0;  // In semitones above A4.
        double StartBeat = 0;
        double Beats = 0;
    };

    struct Voice {
        const Instrument* Sound = nullptr;
        float Loudness = 0;
        double Beats = 0;
        std::vector<Note> Notes;
    };

    int Tempo = 60;
    bool Loops = false;
    std::vector<Voice> Voices;

    // Throws a ContentError that names the line of a mistake.
    static Score Read(const std::filesystem::path& file);

    Samples Play() const;
};

}  // namespace tallygrid::content
