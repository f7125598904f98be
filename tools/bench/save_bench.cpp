/*
 * Measures how long it takes to build the save of a player far into the game, and to start the
 * modules from such a save. StartedClient sets up the engine, the client and a data folder for as
 * long as it lives, and PlayNearlyEverything fills the progress in memory. All of this works on
 * global state, so one StartedClient has to be gone before the next is made.
 */
#include <filesystem>

#include <benchmark/benchmark.h>

#include "client/core/client.h"
#include "client/core/event_module.h"
#include "client/core/utility.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"
#include "game/items/bag_module.h"
#include "game/items/item_module.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "game/signin/daily_sign_module.h"
#include "game/tasks/task_module.h"

namespace tallygrid {
namespace {

// Shared by the four lists of levels together, not for each.
constexpr int CompletedLevels = 750;

// The modules that hold the player's state, started on the real tables and a data folder with `save`, if any.
class StartedClient {
public:
    // The folder and the save have to be in place before Init. The callers look at IsInited only
    // after the two frames, which pass no game time.
    explicit StartedClient(std::string_view save = {}) {
        device::SetDataFolder(_dataFolder);
        if (!save.empty()) files::Replace(_dataFolder / "SaveData", save);
        Client::SetModuleList([](Client& client) {
            client.AddModule(client.Event);
            client.AddModule(client.Item);
            client.AddModule(client.Game);
            client.AddModule(client.Sign);
            client.AddModule(client.Bag);
            client.AddModule(client.Player);
            client.AddModule(client.Task);
        });
        SceneObject::Create("Utility").AddComponent<Utility>();
        Client::Create().Init(nullptr);
        for (int frame = 0; frame < 2; ++frame) engine::RunFrame(0);
    }

    // The client is shut down while its folder still exists. The log sink comes back last, so that
    // nothing logged on the way down reaches it.
    ~StartedClient() {
        engine::Shutdown();
        Client::SetModuleList(nullptr);
        preferences::Reset();
        device::Reset();
        std::filesystem::remove_all(_dataFolder);
        log::SetSink(_previousSink);
    }

private:
    const std::filesystem::path _dataFolder = std::filesystem::temp_directory_path() / random::Guid();
    // Members are set before the constructor's body runs, so the log is already silent when the
    // client starts.
    const log::Sink _previousSink = log::SetSink([](log::Level, std::string_view) {});
};

void PlayNearlyEverything(GameModule& game) {
    int left = CompletedLevels;
    for (auto* levels :
         {&game.LevelInfos, &game.LevelProInfos, &game.LevelAdventureInfos, &game.LevelPictureInfos}) {
        // Counts down across the lists: if the first held 600 levels, 150 of the second would be
        // completed. The levels after those are set to not completed.
        for (auto& [id, level] : *levels) level.isCompleted = level.isRewarded = left-- > 0;
    }
    for (auto& [id, jigsaw] : game.JigsawInfos) {
        // Ends when AddRandomPiece has no further piece to give, with each piece it gave put in
        // its right place.
        while (JigSawPieceInfo* piece = jigsaw.AddRandomPiece()) {
            piece->PosCurrent = piece->PosCorrect;
            piece->SetCompleted(true);
        }
    }
}

void BuildFullSave(benchmark::State& state) {
    const StartedClient started;
    if (!Client::IsInited()) {
        state.SkipWithError("the client did not start");
        return;
    }
    PlayNearlyEverything(*Client::Ins->Game);

    // The time covers both collecting the save and turning it into text.
    for (auto _ : state) benchmark::DoNotOptimize(Client::Ins->BuildSave().ToString());
    state.counters["levels"] = Client::Ins->Game->GetCompletedLevelNum();
    state.counters["bytes"] = static_cast<double>(Client::Ins->BuildSave().ToString().size());
}
BENCHMARK(BuildFullSave)->Unit(benchmark::kMillisecond);

// A start of the modules from the save of a player who has done nearly everything, as read from the disk.
void StartFromFullSave(benchmark::State& state) {
    std::string save;
    {
        // The block ends this client before the loop starts others.
        const StartedClient started;
        PlayNearlyEverything(*Client::Ins->Game);
        save = Client::Ins->BuildSave().ToString();
    }
    for (auto _ : state) {
        // Made and destroyed within the iteration, so the time includes the shutdown and the
        // removal of the folder.
        const StartedClient started(save);
        // A save that was read with damage would be a different start from the one to be measured.
        if (!Client::IsInited() || !Client::Ins->Damage().IsEmpty()) {
            state.SkipWithError("the client did not start from the whole save");
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(save.size());
}
BENCHMARK(StartFromFullSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallygrid
