/*
 * Renders scores to sample lists, checks their peaks and packs them as WAV files. BuildSounds
 * takes one score at a time through Play, the loudness check and EncodeWav, so a score that is too
 * loud stops the step before its own asset is written.
 */
#include "content/sounds_step.h"

#include <cmath>
#include <cstdint>

#include "content/content_error.h"
#include "content/score.h"

namespace tallygrid::content {
namespace {

// Leaves room for an effect or two on top of the music.
constexpr float LoudestSample = 0.6f;

// Lowest byte first, as WAV wants its numbers: 258 in 4 bytes gives 02 01 00 00. Bits above
// byteCount bytes are dropped.
std::string LittleEndian(size_t value, int byteCount) {
    std::string bytes;
    for (int index = 0; index < byteCount; ++index) bytes += static_cast<char>(value >> (8 * index));
    return bytes;
}

// No pad byte is added, so a body must have an even length, as the 16-byte format and the two-byte
// samples do.
std::string Chunk(const char* name, const std::string& body) {
    return name + LittleEndian(body.size(), 4) + body;
}

std::string EncodeWav(const Samples& samples) {
    constexpr int PlainSamples = 1;
    constexpr int Channels = 1;
    constexpr int SampleBytes = 2;
    const std::string format = LittleEndian(PlainSamples, 2) + LittleEndian(Channels, 2) +
                               LittleEndian(SampleRate, 4) + LittleEndian(SampleRate * SampleBytes, 4) +
                               LittleEndian(SampleBytes, 2) + LittleEndian(8 * SampleBytes, 2);
    std::string data(samples.size() * SampleBytes, '\0');
    char* byte = data.data();
    for (const float sample : samples) {
        // The sample must lie within -1 to 1 to fit 16 bits, which BuildSounds has checked. The
        // cast cuts the fraction: 0.5 becomes 16383, stored as FF 3F.
        const int value = static_cast<int>(sample * INT16_MAX);
        *byte++ = static_cast<char>(value);
        *byte++ = static_cast<char>(value >> 8);
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace

void BuildSounds(const Folders& folders) {
    const std::filesystem::path root = folders.Content / "sounds";
    for (const std::filesystem::path& file : FilesBelow(root)) {
        const Samples samples = Score::Read(file).Play();
        for (const float sample : samples) {
            if (std::abs(sample) > LoudestSample)
                throw ContentError({file}, "the voices together are too loud");
        }
        WriteFile(folders.Assets / file.lexically_relative(root).replace_extension(".wav"),
                  EncodeWav(samples));
    }
}

}  // namespace tallygrid::content
