/*
 * Gives each test a fixed starting state, drives the engine frame by frame, and puts the global
 * state back afterwards. Input helpers queue an event and then run a frame, so every step of a
 * gesture is handled before the next one is queued. Clock and engine advance together by the same
 * step.
 */
#include "support/scene_fixture.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/frame_time.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/screen.h"
#include "engine/templates/template.h"

namespace tallygrid {
namespace {

constexpr int FramesPerSecond = 60;
// Monday, 2 March 2026, noon in UTC.
constexpr std::int64_t StartOfTest = 1772452800;

}  // namespace

SceneFixture::SceneFixture() {
    device::SetDataFolder(DataFolder.Path());
    device::SetAssetsFolder(AssetsFolder.Path());
    device::SetLanguage(device::SystemLanguage::English);
    wall_clock::SetTimeZone("UTC");
    wall_clock::HoldAtUnixSeconds(StartOfTest);
    random::Seed(1);
    screen::SetPixelSize(screen::ReferenceSize);
}

SceneFixture::~SceneFixture() {
    // The engine goes down first, so that errors logged while it shuts down are still checked. The
    // folders are members and outlive this body, so they exist throughout.
    engine::Shutdown();
    EXPECT_THAT(Log.Errors, testing::IsEmpty());
    preferences::Reset();
    frame_time::Reset();
    wall_clock::Reset();
    device::Reset();
}

void SceneFixture::WriteAsset(const std::string& file, std::string_view bytes) {
    files::Replace(AssetsFolder / file, bytes);
}

SceneObject& SceneFixture::Build(std::string_view xml, SceneObject* parent) {
    return Template("Sample", xml).Instantiate(parent);
}

void SceneFixture::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves before the frame runs, so code in the frame already sees the new time.
        wall_clock::Advance(TimeSpan::FromSeconds(1.0 / FramesPerSecond));
        engine::RunFrame(1.f / FramesPerSecond);
    }
}

void SceneFixture::RunFor(float seconds) {
    // Rounds to the nearest whole frame: 0.5 s runs 30 frames, 0.01 s runs 1, and 0.005 s runs
    // none.
    RunFrames(static_cast<int>(std::lround(seconds * FramesPerSecond)));
}

void SceneFixture::Down(Vec2 place, int finger) {
    input::Push({InputEvent::Kind::Down, finger, screen::ToPixels(place)});
    RunFrames();
}

void SceneFixture::Move(Vec2 place, int finger) {
    input::Push({InputEvent::Kind::Move, finger, screen::ToPixels(place)});
    RunFrames();
}

void SceneFixture::Up(int finger) {
    // A lift carries no place of its own.
    input::Push({InputEvent::Kind::Up, finger});
    RunFrames();
}

void SceneFixture::Tap(Vec2 place) {
    Down(place);
    Up();
}

void SceneFixture::Tap(ObjectOf target) {
    // The centre is taken once, before the press, so a target that moves when pressed does not
    // shift the tap.
    Tap(target->ScreenRect().Center());
}

}  // namespace tallygrid
