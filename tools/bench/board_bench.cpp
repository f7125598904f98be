#include <filesystem>

#include <benchmark/benchmark.h>

#include "client/core/client.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/graphics/draw_list.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "engine/scene/screen.h"
#include "game/progress/game_module.h"
#include "puzzle/board/block_manager.h"
#include "puzzle/play/game_board.h"
#include "screens/home/home_flags.h"

namespace tallygrid {
namespace {

constexpr int Side = 35;
constexpr float FrameSeconds = 1.f / 60;

// The whole game at its home screen, on a data folder of its own.
class GameAtHome {
public:
    GameAtHome() {
        DriveOptions options;
        options.DataFolder = _dataFolder;
        std::filesystem::create_directories(_dataFolder);
        const JObject save{{"ModGame", JObject{{"GuideState", 2}, {"IsAutoFillX", true}}},
                           {"ModDailySign", JObject{{"DayNum", 1}, {"LastSignTime", options.Now}}}};
        files::Replace(_dataFolder / "SaveData", save.ToString());
        _driver.emplace(options).Wait(1);
        DrawFrame();
    }

    ~GameAtHome() {
        _driver.reset();
        std::filesystem::remove_all(_dataFolder);
    }

    // A fresh board, up to the recording of its first frame.
    void OpenLargestLevel() {
        GameModule& game = *Client::Ins->Game;
        const std::vector<LevelInfo*> levels = game.LevelInfos.Values();
        LevelInfo& level =
            **std::ranges::find(levels, Side, [](const LevelInfo* known) { return known->Data->Size; });
        level.ClearSaveData();
        game.InitLevel(level.LevelIndex, LevelType::Normal);
        GameBoard::Show(false);
        DrawFrame();
    }

    void DrawFrame() {
        engine::RunFrame(FrameSeconds);
        _frame.Record();
    }

    void DrawFrame(InputEvent::Kind touch, BLpoint cell) {
        const Vec2 place = GameBoard::Ins()->Board()->GetOneBlock(cell).Object().ScreenPosition();
        input::Push({touch, 0, screen::ToPixels(place)});
        DrawFrame();
    }

    double DrawCalls() const { return static_cast<double>(_frame.Batches.size()); }

private:
    std::filesystem::path _dataFolder =
        std::filesystem::temp_directory_path() / ("tallygrid-" + random::Guid());
    std::optional<Driver> _driver;
    DrawList _frame;
};

void OpenLevelOf35(benchmark::State& state) {
    GameAtHome game;
    for (auto _ : state) {
        game.OpenLargestLevel();
        state.PauseTiming();
        HomeFlags::ReturnHome();
        game.DrawFrame();
        state.ResumeTiming();
    }
}
// With nothing of the board loaded or rasterised yet.
BENCHMARK(OpenLevelOf35)->Name("OpenLevelOf35FirstTime")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLevelOf35)->Unit(benchmark::kMillisecond);

// On a full board, a finger clears and fills the middle row in turn, a cell each frame.
void StrokeFrameOn35(benchmark::State& state) {
    using enum InputEvent::Kind;
    GameAtHome game;
    game.OpenLargestLevel();
    for (int row = 0; row < Side; ++row) {
        game.DrawFrame(Down, {row, 0});
        game.DrawFrame(Move, {row, Side - 1});
        game.DrawFrame(Up, {row, Side - 1});
    }

    int step = 0;
    for (auto _ : state) {
        const InputEvent::Kind touch = step == 0 ? Down : Move;
        game.DrawFrame(step == Side ? Up : touch, {Side / 2, std::min(step, Side - 1)});
        step = (step + 1) % (Side + 1);
    }
    state.counters["Strokes"] = static_cast<double>(GameBoard::Ins()->Game()->operateStack_Pre.size());
    state.counters["DrawCalls"] = game.DrawCalls();
}
BENCHMARK(StrokeFrameOn35)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallygrid
