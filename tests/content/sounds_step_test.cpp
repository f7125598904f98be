/*
 * Renders short scores to wav files and measures the samples, then applies similar measurements to
 * the shipped sounds. Scores go through the step in a fresh fixture, and the samples are read back
 * from the file it wrote. The shipped sounds are read from the assets folder instead.
 */
#include "content/sounds_step.h"

#include <cstring>

#include "content/instruments.h"
#include "content/step_fixture.h"
#include "engine/platform/device.h"

namespace tallygrid::content {
namespace {

std::vector<std::int16_t> SamplesOf(const std::string& wav) {
    constexpr size_t HeaderBytes = 44;
    // Expects at least the 44 header bytes, since the subtraction is unsigned. The rest is taken
    // as 16-bit samples.
    std::vector<std::int16_t> samples((wav.size() - HeaderBytes) / 2);
    std::memcpy(samples.data(), wav.data() + HeaderBytes, samples.size() * 2);
    return samples;
}

std::vector<std::int16_t> Played(const std::string& score) {
    StepFixture step(BuildSounds);
    step.Write("sounds/Test.txt", score);
    EXPECT_EQ(step.Run(), "");
    return SamplesOf(step.Asset("Test.wav"));
}

TEST(SoundsStep, NotesAreInTune) {
    for (const auto& [note, hertz] : {std::pair{"A4", 440}, {"C4", 262}, {"F#5", 740}, {"Bb2", 117}}) {
        const std::vector<std::int16_t> samples = Played(std::string("voice bass 50\n") + note);
        int cycles = 0;
        // A rise through zero happens once a cycle, so counting rises over the first second gives
        // the frequency in hertz.
        for (int index = 1; index < SampleRate; ++index)
            cycles += samples[index - 1] < 0 && samples[index] >= 0;
        EXPECT_NEAR(cycles, hertz, 1) << note;
    }
}

TEST(SoundsStep, ALoopSoundsLikeTheMiddleOfItsRepetition) {
    const std::vector<std::int16_t> loop = Played("loop\nvoice chime 30\nC5:1.5 E5:0.5");
    const std::vector<std::int16_t> twice = Played("voice chime 30\nC5:1.5 E5:0.5 | C5:1.5 E5:0.5");
    // The two beats last two seconds. In the longer score, the second repetition already carries
    // the ringing of the first, which a loop has to fold back into its own start.
    ASSERT_EQ(loop.size(), 2u * SampleRate);
    for (size_t index = 0; index < loop.size(); ++index)
        ASSERT_NEAR(loop[index], twice[loop.size() + index], 1);
}

// A click is a sudden bend of the wave. Going round from the end to the start also checks the music's seam.
TEST(SoundsStep, TheShippedSoundsAreAudibleAndNeitherClipNorClick) {
    for (const std::string name : {"Audio/btndown", "Audio/Click_1", "Audio/Success_1", "SoundEffect/Fill",
                                   "SoundEffect/LineFin", "Music/Calm"}) {
        const std::vector<std::int16_t> samples =
            SamplesOf(ReadFile(device::AssetsFolder() / (name + ".wav")));
        int peak = 0;
        int sharpestBend = 0;
        // Starting from the final two samples makes the first bend span the seam.
        int beforeLast = samples[samples.size() - 2];
        int last = samples.back();
        for (const int sample : samples) {
            peak = std::max(peak, std::abs(sample));
            // The second difference is zero on a straight slope: 0, 100, 200 gives 200-200+0. A
            // jump such as 0, 0, 3000 gives 3000.
            sharpestBend = std::max(sharpestBend, std::abs(sample - 2 * last + beforeLast));
            beforeLast = std::exchange(last, sample);
        }
        EXPECT_GT(peak, INT16_MAX / 10) << name;
        EXPECT_LT(peak, INT16_MAX * 2 / 3) << name;
        EXPECT_LT(sharpestBend, peak / 10) << name;
    }
}

TEST(SoundsStep, PointsAtEachMistake) {
    // The loudness case has three notes that sound together at 90. In the last case the voices of
    // a loop differ in length, so they could not repeat together.
    const std::pair<const char*, const char*> cases[] = {
        {"C4", "Test.txt:1: notes need a voice"},
        {"voice kazoo 10", "Test.txt:1: there is no instrument"},
        {"voice harp 10\nC4 H4", "Test.txt:2: \"H4\" is not a note"},
        {"voice harp 10\nC4:0", "Test.txt:2: \"C4:0\" has no proper length"},
        {"voice harp 90\nC4+E4+G4", "too loud"},
        {"loop\nvoice harp 10\nC4:4\nvoice bass 10\nC3:3", "the bass plays 3 beats of a loop of 4"},
    };
    for (const auto& [source, complaint] : cases) {
        StepFixture step(BuildSounds);
        step.Write("sounds/Test.txt", source);
        EXPECT_THAT(step.Run(), testing::HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace tallygrid::content
