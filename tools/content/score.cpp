#include "content/score.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "content/source_lines.h"
#include "engine/platform/plain_text.h"

namespace tallygrid::content {
namespace {

constexpr int Octave = 12;
constexpr double FrequencyOfA4 = 440;

int ReadPitch(std::string_view name, const Place& place) {
    constexpr std::string_view Keyboard = "C D EF G A B";
    const size_t key = name.size() < 2 ? Keyboard.npos : Keyboard.find(name.front());
    if (key == Keyboard.npos) throw ContentError(place, fmt::format("\"{}\" is not a note", name));
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const int octave = ParseInt(name.substr(accidental == 0 ? 1 : 2), place);
    return static_cast<int>(key) - static_cast<int>(Keyboard.find('A')) + accidental + (octave - 4) * Octave;
}

void AppendChord(Score::Voice& voice, std::string_view word, const Place& place) {
    const std::vector<std::string> parts = Split(word, ':');
    const double beats = parts.size() == 1 ? 1 : plain_text::ParseNumber<double>(parts[1]).value_or(0);
    if (!(beats > 0)) throw ContentError(place, fmt::format("\"{}\" has no proper length", word));
    if (parts.front() != "-") {
        for (const std::string& name : Split(parts.front(), '+')) {
            voice.Notes.push_back({ReadPitch(name, place), voice.Beats, beats});
        }
    }
    voice.Beats += beats;
}

void ReadLine(Score& score, const SourceLine& line) {
    const std::vector<std::string> words = line.Words();
    if (line.Text == "loop") {
        score.Loops = true;
    } else if (words.front() == "tempo" && words.size() == 2) {
        score.Tempo = ParseInt(words[1], line.At);
        if (score.Tempo <= 0) throw ContentError(line.At, "the tempo must be above 0");
    } else if (words.front() == "voice" && words.size() == 3) {
        const Instrument* instrument = Instrument::Find(words[1]);
        if (!instrument) throw ContentError(line.At, fmt::format("there is no instrument \"{}\"", words[1]));
        score.Voices.push_back({instrument, static_cast<float>(ParseInt(words[2], line.At)) / 100, 0, {}});
    } else {
        if (score.Voices.empty()) throw ContentError(line.At, "notes need a voice before them");
        for (const std::string& word : words) {
            if (word != "|") AppendChord(score.Voices.back(), word, line.At);
        }
    }
}

void Mix(Samples& mix, size_t start, const Samples& sound, float loudness) {
    if (mix.size() < start + sound.size()) mix.resize(start + sound.size());
    float* target = mix.data() + start;
    for (const float sample : sound) *target++ += sample * loudness;
}

void WrapAround(Samples& mix, size_t length) {
    for (size_t index = length; index < mix.size(); ++index) mix[index % length] += mix[index];
    mix.resize(length);
}

}  // namespace

Score Score::Read(const std::filesystem::path& file) {
    Score score;
    for (const SourceLine& line : ReadLines(file)) ReadLine(score, line);
    if (score.Voices.empty()) throw ContentError({file}, "there is no voice");
    for (const Voice& voice : score.Voices) {
        if (voice.Notes.empty()) throw ContentError({file}, "a voice has no notes");
        const double beats = score.Voices.front().Beats;
        if (score.Loops && std::abs(voice.Beats - beats) > 1e-6) {
            throw ContentError({file}, fmt::format("the {} plays {} beats of a loop of {}", voice.Sound->Name,
                                                   voice.Beats, beats));
        }
    }
    return score;
}

Samples Score::Play() const {
    const double secondsPerBeat = 60.0 / Tempo;
    const auto sampleAt = [&](double beat) {
        return static_cast<size_t>(beat * secondsPerBeat * SampleRate);
    };
    Samples mix;
    for (const Voice& voice : Voices) {
        std::map<std::pair<int, double>, Samples> played;
        for (const Note& note : voice.Notes) {
            Samples& sound = played[{note.Pitch, note.Beats}];
            if (sound.empty()) {
                const double frequency = FrequencyOfA4 * std::exp2(static_cast<double>(note.Pitch) / Octave);
                sound = voice.Sound->Play(frequency, note.Beats * secondsPerBeat);
            }
            Mix(mix, sampleAt(note.StartBeat), sound, voice.Loudness);
        }
    }
    if (Loops) WrapAround(mix, sampleAt(Voices.front().Beats));
    return mix;
}

}  // namespace tallygrid::content
