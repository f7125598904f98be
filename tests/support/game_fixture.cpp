/*
 * Gives a test of the game's rules recording screens and a clock held at local noon, with ways to
 * edit tables, watch events, skip time and read the save.
 */
#include "support/game_fixture.h"

#include "engine/platform/wall_clock.h"

namespace tallygrid {

GameFixture::GameFixture() {
    GameScreens::Set(GameUi);
    wall_clock::SetTimeZone("UTC");
    HoldAtLocal(DateTime(2025, 3, 10, 12));
}

GameFixture::~GameFixture() {
    GameScreens::Set(nullptr);
}

void GameFixture::SetCell(const std::string& table, int row, const std::string& column, JToken value) {
    const int ordinal = Tables[table]["Columns"].AsArray().IndexOf(column);
    Tables[table]["Values"][row - 1].Set(ordinal, std::move(value));
}

const std::vector<Args>& GameFixture::Watch(const ClientEvent& event) {
    // A list keeps its elements in place as it grows, so the callback's reference and the one
    // handed out both outlast later watches.
    std::vector<Args>& raises = _raises.emplace_back();
    event.Register(&_watcher, [&raises](const Args& args) { raises.push_back(args); });
    return raises;
}

void GameFixture::Skip(double seconds) {
    wall_clock::Advance(TimeSpan::FromSeconds(seconds));
}

void GameFixture::HoldAtLocal(DateTime time) {
    wall_clock::Hold(wall_clock::ToUtc(time));
}

JObject GameFixture::SaveAfterFrame() {
    RunFrames();
    return ReadSave();
}

std::string GameFixture::StartUpFailure() {
    EXPECT_FALSE(StartClient().Inited());
    QuitGame();
    std::string errors;
    // Emptying the list keeps these expected errors from failing the check in SceneFixture's
    // destructor.
    for (const std::string& line : std::exchange(Log.Errors, {})) errors += line + "\n";
    return errors;
}

}  // namespace tallygrid
