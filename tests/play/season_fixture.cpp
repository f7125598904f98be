/*
 * Brings a game into the adventure season by marking levels as won and starting again, then drives
 * it by taps and waits; LaunchInSeason builds on LaunchAtNotice, and WinProposedLevel needs a
 * level's tip to be open.
 */
#include "play/season_fixture.h"

#include "client/core/client.h"
#include "game/items/bag_module.h"

namespace tallygrid {

GameModule& SeasonFixture::Progress() {
    return *Client::Ins->Game;
}

void SeasonFixture::LaunchAtNotice(const JObject& save) {
    LaunchAtHome(save);
    for (int i = 0; i < GameModule::UnLockActivityAdventureLevel; ++i) {
        // Follows the order of LevelSelectList, whose entries need not be 1, 2, 3.
        Progress().GetLevelInfo(GameModule::LevelSelectList[i])->isCompleted = true;
    }
    Restart();
}

void SeasonFixture::LaunchInSeason(const JObject& save) {
    LaunchAtNotice(save);
    Tap("BtnCheck");
    Wait(2.5);
}

void SeasonFixture::OpenActivityPage() {
    Tap("TabActivity");
    Wait(1);
}

void SeasonFixture::WinProposedLevel() {
    Tap("AdventureTip/BtnPlay");
    Wait(0.5);
    if (IsOpen("UI/SuperGiftDialog")) Dismiss();
    SolveLevel();
    ContinueHome();
    if (IsShown("CloseAdvert")) Tap("CloseAdvert");
    if (IsOpen("UI/EvaluationDialog")) Dismiss();
    if (IsOpen("UI/DailySignDialog")) Dismiss();
}

void SeasonFixture::Dismiss() {
    Wait(0.4);
    Game().Key("Escape");
    Wait(0.5);
}

void SeasonFixture::AddKeys(int count) {
    Client::Ins->Bag->AcquireItemInfo(ItemType::Key_AdventureBox)->ChangeAmount(count, false);
    // The amount is changed directly in the bag, so the refresh is triggered by hand.
    GameModule::EventOnRefreshKey.Trigger();
}

}  // namespace tallygrid
