#include "bench/game_at_home.h"

#include <chrono>

#include "client/core/client.h"
#include "drive/solving_strokes.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "game/progress/game_module.h"
#include "host/host_panel.h"
#include "puzzle/board/block_manager.h"
#include "puzzle/play/game_board.h"

namespace tallygrid {
namespace {

constexpr float FrameSeconds = 1.f / 60;
constexpr double SettleSeconds = 1;

}  // namespace

GameAtHome::GameAtHome()
    : _dataFolder(std::filesystem::temp_directory_path() / ("tallygrid-" + random::Guid())) {
    DriveOptions options;
    options.DataFolder = _dataFolder;
    options.IsOffline = true;
    std::filesystem::create_directories(_dataFolder);
    const JObject save{{"ModGame", JObject{{"GuideState", 2}, {"IsAutoFillX", true}}},
                       {"ModDailySign", JObject{{"DayNum", 1}, {"LastSignTime", options.Now}}}};
    files::Replace(_dataFolder / "SaveData", save.ToString());
    _driver.emplace(options).Wait(SettleSeconds);
    ReturnHome();
}

GameAtHome::~GameAtHome() {
    _driver.reset();
    std::filesystem::remove_all(_dataFolder);
}

GameAtHome::Frame GameAtHome::RunFrame() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    _driver->MoveClock(FrameSeconds);
    engine::RunFrame(FrameSeconds);
    Frame frame;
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
    const Vec2 place = _driver->Find(pathEnd).Place.Center();
    input::Push({InputEvent::Kind::Down, 0, place});
    RunFrame();
    input::Push({InputEvent::Kind::Up, 0, place});
    RunFrame();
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
        if (screens == std::vector<std::string>{"UI/MainBoard", "UI/TopPanel"} && !IsHostPanelOpen()) return;
        _driver->Key("Escape");
        _driver->Wait(SettleSeconds);
    }
    throw std::runtime_error("the home screen does not come back");
}

void GameAtHome::OpenLevel(int levelIndex) {
    GameModule& game = *Client::Ins->Game;
    game.GetLevelInfo(levelIndex, LevelType::Normal)->ClearSaveData();
    game.InitLevel(levelIndex, LevelType::Normal);
    GameBoard::Show(false);
    RunFrame();
}

void GameAtHome::Touch(InputEvent::Kind touch, BLpoint cell) {
    const Vec2 place = GameBoard::Ins()->Board()->GetOneBlock(cell).Object().ScreenPosition();
    input::Push({touch, 0, screen::ToPixels(place)});
    RunFrame();
}

void GameAtHome::SolveLevel() {
    using enum InputEvent::Kind;
    for (const auto& [first, last] : SolvingStrokes(*GameBoard::Ins()->Game())) {
        Touch(Down, first);
        Touch(Move, last);
        Touch(Up, last);
    }
}

}  // namespace tallygrid
