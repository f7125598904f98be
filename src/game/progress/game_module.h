#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/core/base_module.h"
#include "engine/platform/date_time.h"
#include "engine/scene/component.h"
#include "game/level_opener.h"
#include "game/progress/adventure_box.h"
#include "game/progress/game_events.h"
#include "game/progress/progress_records.h"

namespace tallygrid {

// The pages of the home screen, from left to right.
enum class MenuType { Shop, Jigsaw, Puzzle, WeeklyTask, Activity };

// The life of the adventure season: offered, running (or paused while offline), ended, and closed once its
// chests are settled.
enum class LimitedTimeActivityStatus { Unopened, PreOpened, Opening, Pause, Ended, Closed };

// The player's progress through the game, saved as "ModGame". To the content tables and the records of its
// bases it adds the choice and start of levels, the adventure season with its chests, the change of day, and
// the flags that screens keep here. Screens read and write the public fields directly, and charge for a level
// before they start it.
class GameModule : public Component, public BaseModule, public ProgressRecords, public GameEvents {
public:
    // The numbers of completed levels that open the three activities.
    static constexpr int UnLockActivityAdventureLevel = 5;
    static constexpr int UnLockActivityPictureLevel = 12;
    static constexpr int UnLockActivityProLevel = 24;
    // In seconds.
    static constexpr std::int64_t ActivityAdventureDuration = 604800;

    void Init(const JsonLiteDB& db, const JObject& json, Action cb) override;
    std::string ToJsonKey() override { return "ModGame"; }
    JObject ToJsonValue() override;

    // The level to suggest: the next of `LevelSelectList` until its last is completed, then the cheapest and
    // easiest that the player can pay for. Nothing in it is random. Both give 1 when all are completed.
    int GetRandomLevelCanPlayByPuzzleID(int puzzleID);
    int GetRandomLevelCanPlayByProID(int proID);
    // Makes the level the current one and marks it started. Without such a level `CurrentLevelData` is null.
    void InitLevel(int level, LevelType levelType);
    // The guided first level is the current one, and has not been won yet.
    bool IsGuidedLevelDue() const;
    // Reports the start of a level of this difficulty.
    static void CheckPointLevelDifficulty(const LevelInfo& info);
    // Also unlock the next puzzle or page.
    void CompleteAllLevelByPuzzleIndex(int puzzleID);
    void CompleteAllLevelByProIndex(int proID);
    // Earns a piece of the jigsaw of the current level's puzzle. Null when there is none to earn.
    JigSawPieceInfo* GetJigsawPiece();

    // On coming home: takes one step of the season's life, then shows what the status calls for.
    void CheckActivityAdventureStatus();
    void DoAfterCheckActivityAdventureStatus();
    void ActivityAdventureStart();
    // Takes a second off the left time, or ends the season.
    void UpdateActivityAdventureLeftTime();
    void ActivityAdventureEnd();
    // Closes the season after its settlement.
    void ClearAllBoxAndKeyOnEnd();
    // Resumes the season on the network's time, or pauses it while offline.
    void RefreshNetWorkTimeOnEnterGame();
    void SetNetWorkTime();

    bool HasAdventureBoxPlace() const;
    // Does nothing while every slot is taken.
    void AddOneAdventureBox(int boxID);
    void RemoveOneAdventureBox(int index);
    // Null once the chest with that `Serial` has left the list.
    AdventureBox* FindAdventureBox(int serial);

    // Begins the new day when there is one, and tells whether it did.
    bool isTomorrow();
    // The first entry of the day is still due.
    static bool FirstInEachTime();
    static void SetFirstInEachTime(bool due);

    // Whether the player is still spared interstitial adverts. Once false, it is false for good.
    bool IsNewPlayer() const;
    void AddPlayNum(int num) { PlayNum += num; }
    // For a purchase that has set `IsNoADS`.
    void RemoveAds();
    bool IsCanWatchVideo() const;

    void ChangeIsHintX(bool isOpen) { IsHintX = isOpen; }
    void ChangeHintOpen() { HintOpen = false; }
    void ChangeHintClose() { HintClose = false; }

    // Neither a restart nor the way home changes progress: everything that matters is saved as it happens.
    void OnReSetGame() {}
    void BackToHome() {}

    // Each may arrive twice for one occasion.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Where the player is. None of this is saved.
    MenuType CurrentMenuType = MenuType::Puzzle;
    // 0 when no level is picked, -1 when the player closed its tip.
    int CurrentSelectLevelIndex = 0;
    int CurrentSelectLevelProIndex = 0;
    LevelType CurrentLevelType = LevelType::Normal;
    const LevelData* CurrentLevelData = nullptr;
    Ref<LevelOpener> CurrentCellTip;
    Ref<LevelOpener> CurrentChallengeCellTip;
    Ref<LevelOpener> CurrentActivityPicture;
    // The map, from 1, and the level on it, 1 to 14, that is being played.
    int AdventureMapID = 0;
    int AdventureCellID = 1;
    // The map page shown, from 0.
    int curAdventureCellIndex = 0;
    // The branch levels that the last adventure win opened.
    std::vector<int> unlockedBranchAdventureLevel;
    // The last win was the level's first.
    bool IsFirstSuccess = false;
    bool IsJigsawGuidePlaying = false;

    // Wins of all kinds, replays included.
    int LevelPassTimes = 0;
    // In minutes.
    int TotalGameTime = 0;
    int JigsawRedPointNum = 0;
    int ActivityRedPointNum = 0;
    bool IsShowTaskRewardHintBubble = false;
    bool IsShowNewActivityHintBubble = false;

    LimitedTimeActivityStatus ActivityAdventureStatus = LimitedTimeActivityStatus::Unopened;
    // Another season opens only while fewer have been played in this run than may be restarted.
    int ActivityAdventureReStartTimes = 0;
    int ActivityAdventurePlayTimes = 0;
    // `DateTimeExt` stamps of the network clock.
    std::int64_t ActivityAdventureEndTime = 0;
    std::int64_t NetWorkTimeOnEnterGame = 0;
    std::int64_t ActivityAdventureLeftTime = 0;
    // The time at UTC+8. It runs only during a season.
    DateTime NetworkCurrentTime;
    bool IsShowUnlockAdventureAnim = false;
    // The steps of the chest guide that are done.
    std::vector<int> AdventureStartsGuideProgress;
    // 0 not yet followed, 1 followed, 2 the key hint shown.
    int AdventureKeyGuideState = 0;
    // In slot order.
    std::vector<AdventureBox> AdventureBoxList;
    // The third chest slot is open.
    bool IsVipGirdUnlock = false;
    // What bought chests have shown but not yet paid. The next start pays what is left here.
    int AdventureBoxTempGold = 0;
    int AdventureBoxTempDiamond = 0;

    // `SUtility` stamps: the start of this run, the end of the day last seen, and the pause if one is on.
    std::int64_t RunAppTime = 0;
    std::int64_t TodayTime235959 = 0;
    std::int64_t ExitTime = 0;
    // "yyyy-MM-dd".
    std::string FirstOpenGameTime;
    int playedDate = 0;

    // Levels finished in this run since the last advert.
    int PlayNum = 0;
    float AdsColdTime = 0;
    bool IsNoADS = false;
    // The rating prompt was shown today; the player has rated the game.
    bool IsFirstPraise = false;
    bool IsAlreadyPraise = false;

    // Finished lines get their other cells crossed.
    bool IsAutoFillX = false;
    // New levels start with some cells crossed. The two notices about that are each shown once.
    bool IsHintX = false;
    bool HintOpen = false;
    bool HintClose = false;

    // 0 before the tutorial, 1 after it, 2 once the guided level is won.
    int GuideState = 0;
    // The picture activity's guide is done.
    bool HasDonePuzzleGuide = false;
    // The jigsaw's guide is still due.
    bool JigsawGuide = false;

protected:
    void OnUpdate() override;

private:
    void InitForGame(const SavedPart& saved);

    bool IsSeasonRunning() const;
    void SyncSeasonClock();
    void AdvanceSeasonClock(float seconds);

    void CountPlayTime(float seconds);
    void OnRefreshInfo();
    void SaveOnLeaving();

    // Seconds toward the next minute.
    float _playTime = 0;
};

}  // namespace tallygrid
