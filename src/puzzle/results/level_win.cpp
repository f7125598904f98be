/*
 * Books a win in one pass: OnGameWin reports it, raises the task events, marks the level
 * completed, pays the reward and then unlocks what the new state allows. The order matters,
 * because the task events read the completed flag as it stood before this win, while the unlock
 * checks run once it is set. The game module and the level's record are held by reference and
 * changed in place, so both must outlive the object.
 */
#include "puzzle/results/level_win.h"

#include <algorithm>
#include <array>
#include <utility>

#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "game/items/bag_module.h"
#include "game/tasks/task_module.h"
#include "puzzle/results/level_reward.h"
#include "screens/currency/top_panel.h"

namespace tallygrid {
namespace {

// Must match the number of entries in DifficultyEvents, since the range check before the lookup
// relies on it.
constexpr int HardestDifficulty = 5;

// By difficulty, from 1.
constexpr std::array DifficultyEvents{&StatEvent::Level_Success_soeasy, &StatEvent::Level_Success_easy,
                                      &StatEvent::Level_Success_medium, &StatEvent::Level_Success_hard,
                                      &StatEvent::Level_Success_veryhard};

// A level may have none: the tutorial starts the guided level itself.
void TellOpener(Ref<LevelOpener>& opener) {
    // The opener is dropped after the call, so that a later win does not reach it again.
    if (opener) opener->OnGameWin();
    opener = nullptr;
}

}  // namespace

// Map ids count from 1: with five maps, map 4 can open another, but map 5 fails the test 5 < 5. A
// map with no levels would count as finished, because all_of is true for an empty list.
bool LevelWin::OpensNextAdventureMap(GameModule& game) {
    return game.AdventureMapID < game.ActivityAdventureDatas.Count() &&
           std::ranges::all_of(game.GetLevelInfoByActivityAdventureID(game.AdventureMapID),
                               &LevelInfo::isCompleted);
}

void LevelWin::OnGameWin(int secondsPlayed) {
    // It is written at the end of the frame, with all that follows.
    Client::Ins->Save();
    ReportSuccess(secondsPlayed);
    CheckPointLevelDifficulty();
    ++_game.LevelPassTimes;
    // Has to come before isCompleted is set below, or a first win would be raised as a repeated
    // one.
    RaiseTaskEvents();
    // Finishing the tutorial moves GuideState from 0 to 1, and winning the guided level moves it
    // on to 2.
    if (_game.IsGuidedLevelDue()) {
        StatEvent::Level_Success_one.Trigger();
        _game.GuideState = 2;
    }

    // Set ahead of the unlock steps, which ask the game module how much has been completed.
    _level.isCompleted = true;
    _level.isResolving = false;
    _level.ClearSaveData();

    GetReward();
    UnlockPictureActivity();
    UnlockChallenge();
    FollowUpByKind();
}

// An adventure win sends its own event besides the general one, picture and challenge wins share
// another, and a normal win sends just the general one.
void LevelWin::ReportSuccess(int secondsPlayed) const {
    StatEvent::Level_Success.Trigger("id", _data.ID, "time", secondsPlayed);
    if (_game.CurrentLevelType == LevelType::Adventure) {
        StatEvent::ActivityAdventureLevel_Success.Trigger("id", _data.ID);
    } else if (_game.CurrentLevelType != LevelType::Normal) {
        StatEvent::ActivityLevel_Success.Trigger("id", _data.ID);
    }
}

void LevelWin::CheckPointLevelDifficulty() const {
    // A difficulty outside 1 to 5 is not reported, which also keeps the index in range: difficulty
    // 5 reads entry 4.
    if (_data.Difficulty < 1 || _data.Difficulty > HardestDifficulty) return;
    DifficultyEvents[_data.Difficulty - 1]->Trigger("id", _level.LevelIndex);
}

void LevelWin::RaiseTaskEvents() const {
    // Still the record from before this win. A first win at difficulty 5 raises both the plain and
    // the hard event.
    if (_level.isCompleted) {
        TaskModule::EventOnPuzzleRepeatedly.Trigger();
        return;
    }
    TaskModule::EventOnCompletePuzzle.Trigger();
    if (_data.Difficulty == HardestDifficulty) TaskModule::EventOnCompleteHardPuzzle.Trigger();
}

// An adventure win leaves by its own path before isRewarded is touched, so the first-win rule does
// not apply to it.
void LevelWin::GetReward() {
    if (_game.CurrentLevelType == LevelType::Adventure) return GetAdventureReward();

    // The exchange sets the flag and hands back its old value: false on the first win, so
    // isFirstWin is true, and true on later ones.
    const bool isFirstWin = !std::exchange(_level.isRewarded, true);
    _game.IsFirstSuccess = isFirstWin;
    if (isFirstWin && _game.CurrentLevelType == LevelType::Normal && _data.Piece == 1) {
        _game.GetJigsawPiece();
        ++_game.JigsawRedPointNum;
        GameModule::EventOnRefreshJigsawRedPoint.Trigger();
    }

    const LevelReward reward = LevelReward::Of(_data, isFirstWin);
    TopPanel::isRefreshNum = false;
    Client::Ins->Bag->AcquireItemInfo(reward.Type)->ChangeAmount(reward.Amount, false);
    if (reward.Type == ItemType::Gold) TaskModule::EventOnEarnCoin.Trigger(reward.Amount);
}

// A key goes to the bag, a chest is stored in the game module under its number, and any other
// reward pays nothing.
void LevelWin::GetAdventureReward() {
    const AdventureRewardType reward = AdventureRewardOf(_data);
    if (reward == AdventureRewardType::Key) {
        Client::Ins->Bag->AcquireItemInfo(ItemType::Key_AdventureBox)->ChangeAmount(1, false);
        GameModule::EventOnRefreshKey.Trigger();
    } else if (IsChest(reward)) {
        _game.AddOneAdventureBox(static_cast<int>(reward));
    }
}

void LevelWin::UnlockPictureActivity() {
    ActivityPictureInfo* first = _game.GetActivityPictureInfo(1);
    if (!first) return;
    // At the threshold the flag is set first, so the test at the end fails and the refresh event
    // is raised once.
    if (_game.GetCompletedLevelNum() == GameModule::UnLockActivityPictureLevel) {
        first->IsUnlock = true;
        GameModule::EventOnRefreshPictureActScroll.Trigger();
        AddActivityRedPoint();
    }
    // Its lock shows how many levels are still needed. So does the challenge's.
    if (!first->IsUnlock) GameModule::EventOnRefreshPictureActScroll.Trigger();
}

void LevelWin::UnlockChallenge() {
    ActivityProInfo* first = _game.GetActivityProInfo(1);
    if (!first) return;
    // Same pattern as for the pictures: unlocking here makes the last test false, so there is no
    // second refresh.
    if (_game.GetCompletedLevelNum() == GameModule::UnLockActivityProLevel) {
        first->IsUnlock = true;
        AddActivityRedPoint();
        GameModule::EventOnRefreshPro.Trigger();
    }
    if (!first->IsUnlock) GameModule::EventOnRefreshPro.Trigger();
}

void LevelWin::AddActivityRedPoint() {
    ++_game.ActivityRedPointNum;
    GameModule::EventOnRefreshActivityRedPoint.Trigger();
}

void LevelWin::FollowUpByKind() {
    switch (_game.CurrentLevelType) {
        case LevelType::Normal: FollowUpPuzzle(); break;
        case LevelType::Picture: TellOpener(_game.CurrentActivityPicture); break;
        case LevelType::Challenge: FollowUpChallenge(); break;
        case LevelType::Adventure: FollowUpAdventure(); break;
    }
}

// An unfinished puzzle, or a next one that was open already, just refreshes the level list. The
// unlock and scroll events are kept for the win that really opens the next puzzle, and finishing
// the last puzzle raises none of them.
void LevelWin::FollowUpPuzzle() {
    TellOpener(_game.CurrentCellTip);
    const int puzzle = _level.PuzzleIndex;
    if (!_game.GetPuzzleData(puzzle) || !_game.CheckPuzzleFinish(puzzle)) {
        GameModule::EventOnRefreshSelectLevel.Trigger();
        return;
    }
    PuzzleInfo* next = _game.GetPuzzleInfo(puzzle + 1);
    if (!next) return;
    // Opens the next puzzle and tells in the same step whether it was open before.
    if (std::exchange(next->IsUnlock, true)) {
        GameModule::EventOnRefreshSelectLevel.Trigger();
        return;
    }
    GameModule::EventOnUnlockPuzzle.Trigger(next->PuzzleIndex);
    GameModule::EventOnRefreshPuzzle.Trigger();
    GameModule::EventOnGuideScrollNextPuzzle.Trigger();
}

void LevelWin::FollowUpChallenge() {
    TellOpener(_game.CurrentChallengeCellTip);
    const int page = _level.ProIndex;
    if (!_game.GetActivityProData(page) || !_game.CheckProFinish(page)) {
        GameModule::EventOnRefreshSelectLevelPro.Trigger();
        return;
    }
    ActivityProInfo* next = _game.GetActivityProInfo(page + 1);
    if (!next) return;
    // The old value picks the refresh: the level list if the next page was open, or the pages if
    // it has just been opened. The scroll follows in both cases.
    const bool wasUnlocked = std::exchange(next->IsUnlock, true);
    (wasUnlocked ? GameModule::EventOnRefreshSelectLevelPro : GameModule::EventOnRefreshPro).Trigger();
    GameModule::EventOnScrollToLatestPro.Trigger();
}

void LevelWin::FollowUpAdventure() {
    const int map = _game.AdventureMapID;
    const std::vector<LevelInfo*> levels = _game.GetLevelInfoByActivityAdventureID(map);
    // Cell ids count from 1, so cell 3 is entry 2. An id beyond the map's levels makes at() throw.
    LevelInfo& won = *levels.at(_game.AdventureCellID - 1);
    won.isCompleted = true;
    // LevelNext holds cell ids of the same map, with 0 for an empty place. Followers on the main
    // path are left out, and just the branches are recorded as unlocked.
    for (const int next : won.Data->LevelNext) {
        if (next != 0 && !levels.at(next - 1)->Data->IsMain)
            _game.unlockedBranchAdventureLevel.push_back(next);
    }

    // Relies on the won level being marked above, since it tests the levels of the map again.
    if (!OpensNextAdventureMap(_game)) return;
    if (ActivityAdventureInfo* finished = _game.GetActivityAdventureInfo(map)) finished->IsCompleted = true;
    if (ActivityAdventureInfo* next = _game.GetActivityAdventureInfo(map + 1)) next->IsUnlock = true;
}

}  // namespace tallygrid
