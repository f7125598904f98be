/*
 * Restores the game's state from a save and writes it back. Two field lists each run with a reader
 * on loading and a writer on saving, so both directions share the same names. Around them,
 * InitForGame and ToJsonValue handle the values that need more than a plain copy: the first date,
 * the records, the chests and the guide steps.
 */
#include "engine/platform/wall_clock.h"
#include "game/loading/saved_fields.h"
#include "game/progress/game_module.h"
#include "game/time/s_utility.h"

namespace tallygrid {
namespace {

void FieldsBeforeRecords(GameModule& game, auto&& field) {
    field("IsNoADS", game.IsNoADS, false);
    // The saved name differs from the member's. Existing saves hold the value under this spelling,
    // so changing the string would lose it.
    field("PlayedData", game.playedDate, 1);
    field("TodayTime235959", game.TodayTime235959, SUtility::Stamp_Today_23_59_59());
    field("IsFirstPraise", game.IsFirstPraise, false);
    field("IsAlreadyPraise", game.IsAlreadyPraise, false);
}

void FieldsAfterRecords(GameModule& game, auto&& field) {
    field("IsAutoFillX", game.IsAutoFillX, true);
    field("GuideState", game.GuideState, 0);
    field("HasDonePuzzleGuide", game.HasDonePuzzleGuide, false);
    field("JigsawGuide", game.JigsawGuide, true);
    field("TotalGameTime", Amount{game.TotalGameTime}, 0);
    field("IsShowTaskRewardHintBubble", game.IsShowTaskRewardHintBubble, true);
    field("IsShowNewActivityHintBubble", game.IsShowNewActivityHintBubble, false);
    field("LevelPassTimes", Amount{game.LevelPassTimes}, 0);
    field("ActivityRedPointNum", Amount{game.ActivityRedPointNum}, 0);
    field("JigsawRedPointNum", Amount{game.JigsawRedPointNum}, 0);
    field("IsHintX", game.IsHintX, false);
    field("HintOpen", game.HintOpen, true);
    field("HintClose", game.HintClose, true);
    field("ActivityAdventureStatus", game.ActivityAdventureStatus, LimitedTimeActivityStatus::Unopened);
    field("IsVipGirdUnlock", game.IsVipGirdUnlock, false);
    field("AdventureKeyGuideState", game.AdventureKeyGuideState, 0);
    field("AdventureBoxTempGold", Amount{game.AdventureBoxTempGold}, 0);
    field("AdventureBoxTempDiamond", Amount{game.AdventureBoxTempDiamond}, 0);
    field("ActivityAdventureEndTime", game.ActivityAdventureEndTime, 0);
}

}  // namespace

void GameModule::InitForGame(const SavedPart& saved) {
    FieldsBeforeRecords(*this, FieldReader(saved));
    FirstOpenGameTime = saved.String("FirstOpenGameTime");
    // ToJsonValue writes the date back, so today's date is filled in once and then stays.
    if (FirstOpenGameTime.empty()) FirstOpenGameTime = wall_clock::Now().Format("yyyy-MM-dd");

    // The saved "IsNewPlayer" is only a copy of the preference. Asking ends a grace that is used up.
    saved.Pass({"IsNewPlayer"});
    RunAppTime = SUtility::Stamp_NowDateTime();
    IsNewPlayer();

    ReadRecords(saved);
    const SavedPart chests = saved.List("AdventureBoxList");
    // Chests are appended to whatever the list holds, as are the guide steps below, so both lists
    // must be empty when this runs.
    for (const std::string& chest : chests.Names())
        AdventureBoxList.emplace_back().InitInfo(chests.Object(chest));

    FieldsAfterRecords(*this, FieldReader(saved));
    // Stored as a number, 1 or 0. A missing value does not equal 1 and so reads as false.
    IsShowUnlockAdventureAnim = saved.GetInt("IsShowUnlockAdventureAnim") == 1;
    const SavedPart steps = saved.List("AdventureStartsGuideProgress");
    for (const std::string& step : steps.Names()) AdventureStartsGuideProgress.push_back(steps.Int(step));
}

JObject GameModule::ToJsonValue() {
    JObject saved;
    FieldsBeforeRecords(*this, FieldWriter(saved));
    saved.Add("FirstOpenGameTime", FirstOpenGameTime);
    // Asked afresh on each save. InitForGame does not take this member over, so editing it in a
    // save has no effect.
    saved.Add("IsNewPlayer", IsNewPlayer());

    WriteRecords(saved);
    if (!AdventureBoxList.empty()) saved.Add("AdventureBoxList", JArray::From(AdventureBoxList));

    FieldsAfterRecords(*this, FieldWriter(saved));
    saved.Add("IsShowUnlockAdventureAnim", IsShowUnlockAdventureAnim ? 1 : 0);
    saved.Add("AdventureStartsGuideProgress", JArray(AdventureStartsGuideProgress));
    return saved;
}

}  // namespace tallygrid
