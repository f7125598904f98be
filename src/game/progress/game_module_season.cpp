/*
 * Runs the limited-time adventure season: its status, its countdown and its chests. The status
 * check moves between states, and a second method announces the state it finds. While a season is
 * open or paused, AdvanceSeasonClock moves a local copy of the network time forward and, as the
 * seconds change, counts down or looks for the connection. A season that runs out becomes Ended,
 * and clearing its chests and keys makes it Closed.
 */
#include <algorithm>

#include "client/core/client.h"
#include "client/core/utility.h"
#include "framework/util/date_time_ext.h"
#include "game/game_screens.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"

namespace tallygrid {
namespace {

using Status = LimitedTimeActivityStatus;

constexpr size_t ChestSlots = 2;
constexpr size_t ChestSlotsWithVip = 3;

}  // namespace

// Takes at most one step per call. A Closed season that may restart becomes PreOpened even
// offline, and the next offline check then moves it to Unopened.
void GameModule::CheckActivityAdventureStatus() {
    const bool isOnline = Utility::IsNetWorkReachable();
    switch (ActivityAdventureStatus) {
        case Status::Unopened:
            if (isOnline && GetCompletedLevelNum() >= UnLockActivityAdventureLevel) {
                ActivityAdventureStatus = Status::PreOpened;
            }
            break;
        case Status::PreOpened:
            if (!isOnline) ActivityAdventureStatus = Status::Unopened;
            break;
        case Status::Pause:
            if (!isOnline) break;
            ActivityAdventureStatus = Status::Opening;
            // After an offline start the left time is still 0, which would end the season.
            SyncSeasonClock();
            break;
        case Status::Closed:
            // ActivityAdventureStart counts each play. With a limit of 3, a closed season reopens
            // after plays 1 and 2 but not after play 3.
            if (ActivityAdventurePlayTimes < ActivityAdventureReStartTimes) {
                ActivityAdventureStatus = Status::PreOpened;
            }
            break;
        // These two are left elsewhere: Opening when the clock runs out or the connection is
        // missing on entry, Ended in ClearAllBoxAndKeyOnEnd.
        case Status::Opening:
        case Status::Ended: break;
    }
}

void GameModule::DoAfterCheckActivityAdventureStatus() {
    switch (ActivityAdventureStatus) {
        case Status::PreOpened: GameScreens::Ins().ShowSeasonStartNotice(); break;
        case Status::Opening:
            EventOnResumeActivityAdventure.Trigger();
            // The guide is announced again on every call until its state leaves 0.
            if (AdventureKeyGuideState == 0) EventOnAdventureKeyGuide.Trigger();
            break;
        case Status::Pause: EventOnPauseActivityAdventure.Trigger(); break;
        case Status::Ended: EventOnAdventureSettleAccounts.Trigger(); break;
        case Status::Unopened:
        case Status::Closed: break;
    }
}

void GameModule::ActivityAdventureStart() {
    EventOnShowActivityAdventure.Trigger();
    ActivityAdventureStatus = Status::Opening;
    ++ActivityAdventurePlayTimes;

    // Must come before the end time, which is computed from the clock set here.
    SetNetWorkTime();
    ActivityAdventureEndTime = DateTimeExt::ToTimeStamp(NetworkCurrentTime) + ActivityAdventureDuration;
    ActivityAdventureLeftTime = ActivityAdventureDuration;

    if (ActivityAdventureInfo* firstMap = GetActivityAdventureInfo(1)) firstMap->IsUnlock = true;
    IsShowUnlockAdventureAnim = true;
}

// Overwrites the status whatever it was, so it is meant for a running season only; from any other
// state it would open or pause one.
void GameModule::RefreshNetWorkTimeOnEnterGame() {
    if (!Utility::IsNetWorkReachable()) {
        EventOnPauseActivityAdventure.Trigger();
        ActivityAdventureStatus = Status::Pause;
        return;
    }
    EventOnResumeActivityAdventure.Trigger();
    ActivityAdventureStatus = Status::Opening;
    SyncSeasonClock();
}

void GameModule::SetNetWorkTime() {
    NetworkCurrentTime = Utility::GetBeijingTime();
}

bool GameModule::IsSeasonRunning() const {
    return ActivityAdventureStatus == Status::Opening || ActivityAdventureStatus == Status::Pause;
}

void GameModule::SyncSeasonClock() {
    SetNetWorkTime();
    NetWorkTimeOnEnterGame = DateTimeExt::ToTimeStamp(NetworkCurrentTime);
    // With an end at 10000 and a clock at 9400, 600 remain. A season that expired while the game
    // was away gives zero or less, and the next countdown tick ends it.
    ActivityAdventureLeftTime = ActivityAdventureEndTime - NetWorkTimeOnEnterGame;
}

void GameModule::AdvanceSeasonClock(float seconds) {
    if (!IsSeasonRunning()) return;
    const int secondBefore = NetworkCurrentTime.Second();
    NetworkCurrentTime = NetworkCurrentTime.AddSeconds(seconds);
    // Frames are much shorter than a second, so most calls stop here. A step from 12.9 to 13.1
    // seconds passes and does one tick of work.
    if (NetworkCurrentTime.Second() == secondBefore) return;

    if (ActivityAdventureStatus == Status::Opening) {
        UpdateActivityAdventureLeftTime();
        GameScreens::Ins().RefreshChestCountdowns(NetworkCurrentTime);
    } else {
        GameScreens::Ins().PauseChestCountdowns();
        // The local clock keeps moving during a pause, so the connection is tried as the seconds
        // change. Once it is back, the left time is recomputed from the network time.
        if (Utility::IsNetWorkReachable()) RefreshNetWorkTimeOnEnterGame();
    }
}

void GameModule::UpdateActivityAdventureLeftTime() {
    // A left time of 1 drops to 0 and is still shown; the season ends on the following tick.
    if (ActivityAdventureLeftTime > 0) {
        --ActivityAdventureLeftTime;
        EventOnRefreshAdventureCountDownTime.Trigger();
    } else {
        ActivityAdventureLeftTime = 0;
        ActivityAdventureEnd();
    }
}

void GameModule::ActivityAdventureEnd() {
    ActivityAdventureStatus = Status::Ended;

    // Anywhere else the settlement waits for the next status check.
    const bool isOnFittingPage = CurrentMenuType == MenuType::Activity || CurrentMenuType == MenuType::Puzzle;
    if (!isOnFittingPage || !GameScreens::Ins().IsHomeShowing()) return;
    GameScreens::Ins().ReturnHome();
    EventOnAdventureSettleAccounts.Trigger();
}

// Chests, keys, status and map records are all changed before Save, so the save never sees a
// closed season that still has its chests. The closing event comes last.
void GameModule::ClearAllBoxAndKeyOnEnd() {
    AdventureBoxList.clear();
    if (BagItemInfo* keys = Client::Ins->Bag->AcquireItemInfo(ItemType::Key_AdventureBox)) {
        keys->SetAmount(0, false);
    }
    ActivityAdventureStatus = Status::Closed;
    ClearActivityAdventureInfo();
    Client::Ins->Save();
    EventOnCloseActivityAdventure.Trigger();
}

bool GameModule::HasAdventureBoxPlace() const {
    return AdventureBoxList.size() < (IsVipGirdUnlock ? ChestSlotsWithVip : ChestSlots);
}

// With no free slot the chest is dropped without an event or a result, so a caller that must know
// asks HasAdventureBoxPlace first.
void GameModule::AddOneAdventureBox(int boxID) {
    if (!HasAdventureBoxPlace()) return;
    AdventureBoxList.emplace_back(boxID);
    EventOnRefreshAdventureBox.Trigger();
}

// The pointer leads into the list itself; do not keep it across adding or removing a chest.
AdventureBox* GameModule::FindAdventureBox(int serial) {
    const auto chest = std::ranges::find(AdventureBoxList, serial, &AdventureBox::Serial);
    return chest == AdventureBoxList.end() ? nullptr : &*chest;
}

// Takes a position in the list, not the serial that FindAdventureBox takes. A position out of
// range removes nothing, but the grid is still refreshed.
void GameModule::RemoveOneAdventureBox(int index) {
    if (index >= 0 && index < std::ssize(AdventureBoxList)) {
        AdventureBoxList.erase(AdventureBoxList.begin() + index);
        Client::Ins->Save();
        EventOnRefreshAdventureBox.Trigger();
    }
    EventOnRefreshAdventureBoxGrid.Trigger();
}

}  // namespace tallygrid
