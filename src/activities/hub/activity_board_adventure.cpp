/*
 * Keeps the adventure section of the hub in step with the season and with the player's progress.
 * SetUnlockedCellIndex picks the current map from the saved map states and stores it as the
 * section's page index. The title, the lock texts and the scrolls all read that index, so it has
 * to be set before any of them runs. Game events wired up in ListenToSeason start most of the
 * work, and the arrows reach it through TurnAdventure. A page change fades the title and scrolls
 * the list side by side, and tells the map pages through further events.
 */
#include "activities/adventure/map/adventure_start_game_guide_board.h"
#include "activities/hub/activity_board.h"
#include "activities/hub/lock_text.h"
#include "client/core/utility.h"
#include "screens/widgets/countdown_text.h"

namespace tallygrid {
namespace {

using Status = LimitedTimeActivityStatus;

constexpr float TitleFadeOutSeconds = 0.5f;
constexpr float TitleFadeInSeconds = 0.8f;

}  // namespace

// The adventure is the first section, and no higher than the smallest page.
void ActivityBoard::ShowChestRow() {
    // The glide is stopped first, since one still under way could carry the page off again after
    // the offset is set.
    _sections->StopMovement();
    _sections->SetOffset(0);
}

void ActivityBoard::ListenToSeason() {
    GameModule::EventOnRefreshAdventureCountDownTime.Register(
        this, &ActivityBoard::OnRefreshAdventureCountDownTime);
    // The settling of the season shares the countdown's handler, which takes no time from the
    // event but reads what is left from Game.
    GameModule::EventOnAdventureSettleAccounts.Register(this,
                                                        &ActivityBoard::OnRefreshAdventureCountDownTime);
    GameModule::EventOnShowAdventureStartGameGuide.Register(this,
                                                            &ActivityBoard::OnShowAdventureStartGameGuide);
    GameModule::EventOnPauseActivityAdventure.Register(this, &ActivityBoard::OnPauseAdventure);
    GameModule::EventOnResumeActivityAdventure.Register(this, &ActivityBoard::OnResumeAdventure);
    GameModule::EventOnCloseActivityAdventure.Register(this, &ActivityBoard::OnCloseAdventure);
    GameModule::EventOnShowActivityAdventure.Register(this, &ActivityBoard::OnShowAdventure);
    GameModule::EventOnAdventureLevelComplete.Register(this, &ActivityBoard::EventAdventrueLevelCompleted);
    GameModule::EventOnRefreshAdventureActScroll.Register(this, &ActivityBoard::OnPageBack);
    GameModule::EventOnUnlockAdventure.Register(this, &ActivityBoard::OnUnlockAdventure);
}

void ActivityBoard::InitAdventure() {
    const Status status = Game->ActivityAdventureStatus;
    // A season that has not begun is hidden while there is no network. The pages are filled all
    // the same, so OnShowAdventure can later reveal a complete section.
    const bool isOutOfReach = status == Status::Unopened && !Utility::IsNetWorkReachable();
    _adventure->Object().SetActive(status != Status::Closed && !isOutOfReach);
    // A closed season leaves before SetPages, and its list stays empty.
    if (status == Status::Closed) return;

    // This must come before SetPages, which is handed the index chosen here as the page to show.
    SetUnlockedCellIndex();
    _adventure->SetPages(Game->GetAllActivityAdventureData(), _adventure->Index());
    WriteMapTitle();
    if (status == Status::Opening) OnRefreshAdventureCountDownTime();
    if (status == Status::Pause) OnPauseAdventure();
}

void ActivityBoard::TurnAdventure(int pages) {
    if (!TakePagingLock()) return;
    // The scroll takes as long as the pause since the last click, up to half a second: a gap of
    // 0.2 s gives a scroll of 0.2 s, and one of 3 s gives 0.5 s.
    clickSpeed = std::min(MeasureClickGap(), maxSwitchPictureTime);
    _adventure->Step(pages);
    const bool isBackward = pages < 0;
    // A turn forward raises this event twice, now and when the scroll ends. A turn backward raises
    // it at the end alone, with true.
    if (!isBackward) GameModule::EventOnChangeAdventureCellPage.Trigger(false);
    // Game learns of the new page when the scroll is done. The callback reads the index at that
    // moment instead of keeping the one from the click.
    _adventure->ScrollTo(_adventure->Index(), clickSpeed, [this, isBackward] {
        Game->curAdventureCellIndex = _adventure->Index();
        GameModule::EventOnChangeAdventureCellPage.Trigger(isBackward);
    });
    ChangeAdventurePageIndex();
}

// Expects the index to be at the new page already, because the title and the lock text are taken
// from it while the list may still be moving.
void ActivityBoard::ChangeAdventurePageIndex() {
    GameModule::EventOnChangeAdventurePageStart.Trigger();
    FadeToMapTitle();
    RefreshAdventureMapLockState();
}

void ActivityBoard::FadeToMapTitle() {
    // Without this, a fade from an earlier page change would go on pulling at the same text's
    // alpha. The new title is written between the two fades, while the text is invisible.
    adventureTxtTween.Kill();
    adventureTxtTween = tween::Sequence(this)
                            .Append(tween::Fade(AdventureTitleTxt, 0, TitleFadeOutSeconds))
                            .AppendCallback([this] { WriteMapTitle(); })
                            .Append(tween::Fade(AdventureTitleTxt, 1, TitleFadeInSeconds));
}

void ActivityBoard::WriteMapTitle() {
    AdventureTitleTxt->SetText(Game->GetActivityAdventureData(_adventure->Index() + 1)->Title);
}

// Whether the cover or the chest row shows depends on the first map alone, whichever page is in
// sight; a missing first map counts as locked. The page decides just the wording of the cover.
void ActivityBoard::RefreshAdventureMapLockState() {
    const ActivityAdventureInfo* firstMap = Game->GetActivityAdventureInfo(1);
    const bool isOpen = firstMap && firstMap->IsUnlock;
    ActivityLockBG->SetActive(!isOpen);
    ActivityAdventureBox->SetActive(isOpen);
    ActivityTxtLock->SetText(LockText(_adventure->Index() == 0, GameModule::UnLockActivityAdventureLevel));
}

void ActivityBoard::SetUnlockedCellIndex() {
    const std::vector<ActivityAdventureInfo*> maps = Game->ActivityAdventureInfos.Values();
    const bool isAllDone = std::ranges::all_of(maps, &ActivityAdventureInfo::IsCompleted);
    // The loop runs to its end, so the last match wins. With map 1 completed, map 2 unlocked and
    // map 3 locked, the index becomes 1; with all three completed it becomes 2. If nothing
    // matches, or there are no maps, the index stays as it was.
    for (int index = 0; index < std::ssize(maps); ++index) {
        if (isAllDone || (maps[index]->IsUnlock && !maps[index]->IsCompleted)) _adventure->SetIndex(index);
    }
    // The ID counts from 1 and the cell index from 0, so the second map is stored as 2 and 1.
    Game->AdventureMapID = _adventure->Index() + 1;
    Game->curAdventureCellIndex = _adventure->Index();
}

// Completing a level can make another map the current one. The pages hear of the start of the
// change at once and of its end after the scroll, as they do for a click on an arrow.
void ActivityBoard::EventAdventrueLevelCompleted() {
    SetUnlockedCellIndex();
    ChangeAdventurePageIndex();
    _adventure->ScrollTo(_adventure->Index(), clickSpeed,
                         [] { GameModule::EventOnChangeAdventureCellPage.Trigger(false); });
}

// Brings the list back to the current map, wherever it was turned to, but without raising the page
// change events.
void ActivityBoard::OnPageBack() {
    if (!_adventure->Object().IsActive()) return;
    SetUnlockedCellIndex();
    RefreshAdventureMapLockState();
    FadeToMapTitle();
    _adventure->ScrollTo(_adventure->Index(), clickSpeed);
}

// The first map must be in sight for its reveal, wherever the player has been browsing before the season.
void ActivityBoard::OnUnlockAdventure() {
    SetUnlockedCellIndex();
    // A jump, not a scroll, so the map is in place before ShowChestRow moves the page to it.
    _adventure->JumpTo(_adventure->Index());
    WriteMapTitle();
    RefreshAdventureMapLockState();
    OnRefreshAdventureCountDownTime();
    ShowChestRow();
}

void ActivityBoard::OnShowAdventureStartGameGuide() {
    AdventureStartGameGuideBoard::show(*this);
}

void ActivityBoard::OnOpenLockedBoxTip(AdventureStartGameGuideBoard& guide) const {
    guide.FrameSlot(ChestSlot(0));
}

void ActivityBoard::OnUnlockSeatTip(AdventureStartGameGuideBoard& guide) const {
    guide.FrameSlot(ChestSlot(2));
}

void ActivityBoard::OnOpenUnlockedBoxTip(AdventureStartGameGuideBoard& guide) const {
    const auto& chests = Game->AdventureBoxList;
    // Ready means an open time of exactly 0. The position in the chest list doubles as the slot's
    // index, and the first match is taken.
    const auto ready = std::ranges::find(chests, 0.f, &AdventureBox::OpenTime);
    if (ready != chests.end()) guide.FrameSlot(ChestSlot(static_cast<int>(ready - chests.begin())));
}

void ActivityBoard::UpdateTime(std::int64_t time, Text& txt) {
    txt.SetText(CountdownText(time));
}

void ActivityBoard::OnRefreshAdventureCountDownTime() {
    UpdateTime(Game->ActivityAdventureLeftTime, *TxtAdventureCountDownTime);
    ShowCountdown();
}

// The dashes outlast OnResumeAdventure, which merely hides the offline cover; the next countdown
// refresh writes the time over them.
void ActivityBoard::OnPauseAdventure() {
    OfflineLockBG->SetActive(true);
    TxtAdventureCountDownTime->SetText("----");
    ShowCountdown();
}

void ActivityBoard::ShowCountdown() {
    TxtAdventureCountDownTime->Object().Parent()->SetActive(true);
}

}  // namespace tallygrid
