#pragma once

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "game/game_screens.h"
#include "game/items/bag_module.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "game/tasks/task_module.h"
#include "support/client_fixture.h"

namespace tallygrid {

class RecordingGameScreens : public GameScreens {
public:
    void ShowSeasonStartNotice() override { ++NoticeCount; }
    void RefreshChestCountdowns(DateTime) override { ++ChestRefreshCount; }
    void PauseChestCountdowns() override { ++ChestPauseCount; }
    bool IsHomeShowing() const override { return IsAtHome; }
    void ReturnHome() override { ++ReturnCount; }
    void FlyTaskReward(ItemType type, int amount) override { Flights.emplace_back(type, amount); }

    bool IsAtHome = true;
    int NoticeCount = 0;
    int ChestRefreshCount = 0;
    int ChestPauseCount = 0;
    int ReturnCount = 0;
    std::vector<std::pair<ItemType, int>> Flights;
};

// The client fixture for tests of the game's rules. It is noon on 10 March 2025, in UTC.
class GameFixture : public ClientFixture {
protected:
    GameFixture();
    ~GameFixture() override;

    static GameModule& Game() { return *Client::Ins->Game; }
    static BagModule& Bag() { return *Client::Ins->Bag; }
    static PlayerModule& Player() { return *Client::Ins->Player; }
    static TaskModule& Tasks() { return *Client::Ins->Task; }
    static int Amount(ItemType type) { return Bag().AcquireItemInfo(type)->Amount; }

    // Changes a cell of `Tables`. Rows count from 1.
    void SetCell(const std::string& table, int row, const std::string& column, JToken value);

    // The arguments of every raise of the event from now on, under this client.
    const std::vector<Args>& Watch(const ClientEvent& event);

    // Moves the wall clock without running a frame.
    static void Skip(double seconds);
    static void HoldAtLocal(DateTime time);

    // The save file after one more frame.
    JObject SaveAfterFrame();
    // Starts, expects that to fail, and takes the errors out of the log.
    std::string StartUpFailure();

    const std::shared_ptr<RecordingGameScreens> GameUi = std::make_shared<RecordingGameScreens>();

private:
    Tracked _watcher;
    std::list<std::vector<Args>> _raises;
};

}  // namespace tallygrid
