/*
 * Runs the whole game in this process and plays it by script, so that frames can be timed and
 * saves produced. `Give` notes an input with the frame count and passes it to the engine;
 * `RunFrame` moves the clock, runs the engine and finds out whether the picture changed. Taps,
 * touches and scrolling are built on these two. The save of a player in season is itself played
 * here, by another instance that starts as a newcomer.
 */
#include "bench/game_at_home.h"

#include <chrono>
#include <map>

#include "client/core/client.h"
#include "drive/solving_strokes.h"
#include "engine/engine.h"
#include "engine/graphics/particle_system.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "game/progress/game_module.h"
#include "host/host_panel.h"
#include "puzzle/board/block_manager.h"
#include "puzzle/play/game_board.h"

namespace tallygrid {
namespace {

constexpr int FramesPerSecond = 60;
constexpr float FrameSeconds = 1.f / FramesPerSecond;
constexpr double SettleSeconds = 1;
// Of a wait for something that the game does by itself.
constexpr int LongestFrames = 60 * FramesPerSecond;
// As many as open the adventure season.
constexpr size_t WonLevels = GameModule::UnLockActivityAdventureLevel;

}  // namespace

// The newcomer's empty save ends the recursion, as the game constructed below asks for that one. A
// map keeps its nodes in place, so a returned reference stays valid while saves for other values
// of `now` are added.
const JObject& SaveOf(Player who, std::int64_t now) {
    static const JObject newcomer;
    if (who == Player::Newcomer) return newcomer;
    static std::map<std::int64_t, JObject> played;
    if (const auto found = played.find(now); found != played.end()) return found->second;

    GameAtHome game(false, Player::Newcomer, now);
    for (size_t i = 0; i < WonLevels; ++i) {
        game.OpenLevel(GameModule::LevelSelectList[i]);
        game.SolveLevel();
        game.AwaitScreen("UI/FinishDialog");
        game.ReturnHome();
    }
    // The levels won have the indexes below `WonLevels`, so this is the next one. It gets a single
    // press and is left unsolved.
    game.OpenLevel(GameModule::LevelSelectList[WonLevels]);
    game.Touch(InputEvent::Kind::Down, {0, 0});
    game.Touch(InputEvent::Kind::Up, {0, 0});
    game.ReturnHome();
    return played.emplace(now, game.Quit()).first->second;
}

GameAtHome::GameAtHome(bool isOnline, Player who, std::int64_t now)
    : GameAtHome(isOnline, SaveOf(who, now), now) {}

GameAtHome::GameAtHome(bool isOnline, const JObject& save, std::int64_t now) : _dataFolder(now, save) {
    DriveOptions options;
    options.DataFolder = _dataFolder.Path;
    options.IsOffline = !isOnline;
    options.Now = now;
    _driver.emplace(options).Wait(SettleSeconds);
    ReturnHome();
}

// The game ends before its data folder goes.
GameAtHome::~GameAtHome() {
    _driver.reset();
}

GameAtHome::Frame GameAtHome::RunFrame() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    _driver->MoveClock(FrameSeconds);
    engine::RunFrame(FrameSeconds);
    ++_frames;
    Frame frame;
    // Without a request nothing is recorded and `IsRedrawn` stays false. A recording equal to the
    // last stays in `_frame` to be overwritten, so `_shown` keeps the last picture that differed.
    if (scene::TakeRedrawRequest()) {
        _frame.Record();
        frame.IsRedrawn = _frame != _shown;
        if (frame.IsRedrawn) std::swap(_frame, _shown);
    }
    frame.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    _longestFrame = std::max(_longestFrame, frame.Seconds);
    return frame;
}

void GameAtHome::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void GameAtHome::Tap(std::string_view pathEnd) {
    // Looked up once, so that the release lands where the press did even if the press moves the
    // object.
    const Vec2 place = _driver->Find(pathEnd).Place.Center();
    Give({InputEvent::Kind::Down, 0, place});
    RunFrame();
    Give({InputEvent::Kind::Up, 0, place});
    RunFrame();
}

void GameAtHome::ScrollToTop(std::string_view pathEnd) {
    constexpr int MostSteps = 30;
    constexpr float TopShare = 0.15f;
    constexpr int StepFrames = 20;
    const Vec2 middle = screen::PixelSize() / 2.f;
    // Below the window while it is out of sight.
    const auto top = [pathEnd] {
        const std::vector<DisplayedObject> shown = DisplayedObject::Matching(pathEnd);
        return shown.size() == 1 ? shown.front().Place.Min.y : std::numeric_limits<float>::infinity();
    };
    // In a window 960 pixels high this ends once the top is at 144 or less. After 30 steps it
    // gives up without an error.
    for (int step = 0; step < MostSteps && top() > screen::PixelSize().y * TopShare; ++step) {
        const float before = top();
        Give({InputEvent::Kind::Wheel, 0, middle, -1});
        RunFrames(StepFrames);
        // Two infinities are equal, so without the check for a finite value a target still out of
        // sight would end the scrolling after one step.
        if (top() == before && std::isfinite(before)) return;
    }
}

void GameAtHome::Give(InputEvent event) {
    _given.push_back({_frames, event});
    input::Push(std::move(event));
}

bool GameAtHome::IsShown(std::string_view pathEnd) const {
    return DisplayedObject::Matching(pathEnd).size() == 1;
}

bool GameAtHome::IsHostPanelOpen() const {
    return std::ranges::any_of(DisplayedObject::All(), [](const DisplayedObject& shown) {
        return shown.Object->GetComponent<HostPanel>();
    });
}

void GameAtHome::ReturnHome() {
    constexpr int Rounds = 20;
    for (int round = 0; round < Rounds; ++round) {
        // An advert that a finished level asked for opens above the home screen, and would take the strokes
        // meant for the next board.
        const std::vector<std::string> screens = _driver->Screens();
        // The list must match in order and length, so one more open screen costs another round.
        if (screens == std::vector<std::string>{"UI/MainBoard", "UI/TopPanel"} && !IsHostPanelOpen()) return;
        if (std::ranges::count(screens, "UI/ActivityAdventureStartsDialog") > 0) {
            Tap("BtnClose");
            RunFrames(FramesPerSecond);
            continue;
        }
        // `Key` goes through the driver and not through `Give`, so the input is noted here.
        _given.push_back({_frames, {InputEvent::Kind::Key, 0, {}, 0, "Escape"}});
        _driver->Key("Escape");
        _driver->Wait(SettleSeconds);
    }
    throw std::runtime_error("the home screen does not come back");
}

JObject GameAtHome::Quit() {
    // The save is read only once the game has ended. `_driver` is empty from here on, so methods
    // that reach through it, such as `RunFrame` and `Tap`, must not be called afterwards.
    _driver.reset();
    return JObject::Parse(files::Read(_dataFolder.Path / "SaveData"));
}

void GameAtHome::OpenLevel(int levelIndex) {
    GameModule& game = *Client::Ins->Game;
    // Cleared before `InitLevel`, so that the board does not start from cells saved earlier.
    game.GetLevelInfo(levelIndex, LevelType::Normal)->ClearSaveData();
    game.InitLevel(levelIndex, LevelType::Normal);
    GameBoard::Show(false);
    RunFrame();
}

void GameAtHome::Touch(InputEvent::Kind touch, BLpoint cell) {
    const Vec2 place = GameBoard::Ins()->Board()->GetOneBlock(cell).Object().ScreenPosition();
    Give({touch, 0, screen::ToPixels(place)});
    RunFrame();
}

void GameAtHome::AwaitParticles() {
    // An emitter may stand outside the window, as one that drops confetti from above does, or wait in an
    // inactive object to be shown.
    const auto isPlaying = [] {
        for (SceneObject* root : scene::Roots()) {
            for (const ParticleSystem* particles : root->GetComponentsInChildren<ParticleSystem>()) {
                if (particles->IsPlaying()) return true;
            }
        }
        return false;
    };
    // Gives up after 3600 frames, a minute of game time, and returns as if the particles had
    // ended. `AwaitScreen` has the same limit.
    for (int frame = 0; frame < LongestFrames && isPlaying(); ++frame) RunFrame();
}

void GameAtHome::AwaitScreen(const std::string& name) {
    for (int frame = 0; frame < LongestFrames && std::ranges::count(_driver->Screens(), name) == 0; ++frame)
        RunFrame();
}

void GameAtHome::SolveLevel() {
    using enum InputEvent::Kind;
    // A stroke takes three frames, one for each touch, so ten strokes take half a second of game
    // time.
    for (const auto& [first, last] : SolvingStrokes(*GameBoard::Ins()->Game())) {
        Touch(Down, first);
        Touch(Move, last);
        Touch(Up, last);
    }
}

}  // namespace tallygrid
