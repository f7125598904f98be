/*
 * Fills the hub's picture and challenge sections, each opened at its last unlocked page, and turns
 * their pages. Picture turns are queued, and OnUpdate plays them one after another, faster the
 * more are waiting. Challenge turns scroll at once, but a short lock refuses taps that follow too
 * soon. Both kinds share the click clock and clickSpeed, which is a time in seconds.
 */
#include "activities/hub/activity_board.h"

#include <fmt/format.h>

#include "client/core/client.h"
#include "engine/platform/frame_time.h"
#include "engine/platform/log.h"
#include "engine/platform/wall_clock.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float PagingLockSeconds = 0.5f;
// Each further change of page that waits takes this share off the next one, which keeps at least as much.
constexpr float HasteStep = 0.1f;

// Searches from the end, so a locked page in between does not matter: unlocked, locked, unlocked
// gives 2. An empty list or one with every page locked gives no value, and the caller chooses the
// fallback.
template <class Info>
std::optional<int> LastUnlockedPage(const std::vector<Info*>& pages) {
    for (int index = static_cast<int>(pages.size()) - 1; index >= 0; --index) {
        if (pages[index]->IsUnlock) return index;
    }
    return std::nullopt;
}

}  // namespace

void ActivityBoard::Bind(Binder& bind) {
    bind.Field("Sections", _sections);
    bind.Field("PictureSection", _pictures);
    bind.Field("ChallengeSection", _challenges);
    bind.Field("AdventureSection", _adventure);
    bind.Field("pictureFinishNum", pictureFinishNum);
    bind.Field("TxtAdventureCountDownTime", TxtAdventureCountDownTime);
    bind.Field("AdventureTitleTxt", AdventureTitleTxt);
    bind.Field("ActivityTxtLock", ActivityTxtLock);
    bind.Field("ActivityLockBG", ActivityLockBG);
    bind.Field("OfflineLockBG", OfflineLockBG);
    bind.Field("ActivityAdventureBox", ActivityAdventureBox);
    bind.Field("BoxArea", BoxArea);
    bind.Handler("OnPrePictureActClick", &ActivityBoard::OnPrePictureActClick);
    bind.Handler("OnNextPictureActClick", &ActivityBoard::OnNextPictureActClick);
    bind.Handler("OnPreProActClick", &ActivityBoard::OnPreProActClick);
    bind.Handler("OnNextProActClick", &ActivityBoard::OnNextProActClick);
    bind.Handler("OnPreAdventureActClick", &ActivityBoard::OnPreAdventureActClick);
    bind.Handler("OnNextAdventureActClick", &ActivityBoard::OnNextAdventureActClick);
}

void ActivityBoard::OnCreate() {
    // Comes first because the code below and the listeners read the game through this member.
    Game = *Client::Ins->Game;
    GameModule::EventOnRefreshPro.Register(this, &ActivityBoard::RefreshProScroller);
    GameModule::EventOnScrollToLatestPro.Register(this, &ActivityBoard::ScrollToLastUnlockProPage);
    GameModule::EventOnRefreshPictureActScroll.Register(this, &ActivityBoard::RefreshPictureScroller);
    GameModule::EventOnRefreshPictureActFinishNum.Register(this, &ActivityBoard::Event_RefreshFinishNum);
    // The status is read once here, so a season that is closed at this moment gets no listeners
    // from this call.
    if (Game->ActivityAdventureStatus != LimitedTimeActivityStatus::Closed) ListenToSeason();
}

// The lock counts the levels won, and the player may come to see it by a swipe, which raises no event.
void ActivityBoard::OnEnable() {
    RefreshAdventureMapLockState();
}

void ActivityBoard::OnStart() {
    InitActivityList();
}

void ActivityBoard::InitActivityList() {
    // Starts the click clock, so that the first tap is measured from the filling of the lists.
    lastClickTime = wall_clock::UtcNow();
    _pictures->SetPages(Game->GetAllActivityPictureData(),
                        LastUnlockedPage(Game->ActivityPictureInfos.Values()).value_or(0));
    RefreshFinishNum();
    _challenges->SetPages(Game->GetAllActivityProData(),
                          LastUnlockedPage(Game->ActivityProInfos.Values()).value_or(0));
    InitAdventure();
}

void ActivityBoard::OnUpdate() {
    if (_clickBlock) {
        _clickInterval += frame_time::Delta();
        // Frees the lock on the first frame at which the summed time reaches the limit.
        _clickBlock = _clickInterval < PagingLockSeconds;
    }
    RefreshPictureActOperate();
}

// Reading the gap also restarts the clock, so call it just once for each turn; a second call would
// measure next to nothing.
float ActivityBoard::MeasureClickGap() {
    const DateTime now = wall_clock::UtcNow();
    return static_cast<float>((now - std::exchange(lastClickTime, now)).TotalSeconds());
}

// Returns false while an earlier turn still holds the lock. Otherwise it takes the lock and
// restarts its time.
bool ActivityBoard::TakePagingLock() {
    if (_clickBlock) return false;
    _clickBlock = true;
    _clickInterval = 0;
    return true;
}

void ActivityBoard::TurnPicture(int pages) {
    // A long pause before the tap would make a slow scroll, so the time is capped.
    clickSpeed = std::min(MeasureClickGap(), maxSwitchPictureTime);
    _pictures->Step(pages);
    // Step has already moved the index, so each entry holds its own target, and taps made during a
    // scroll are kept in order.
    pictureChangeOperate.push({_pictures->Index(), clickSpeed});
}

void ActivityBoard::RefreshPictureActOperate() {
    if (pictureChangeOperate.empty() || _pictures->IsScrolling()) return;
    const ScrollOperate change = pictureChangeOperate.front();
    pictureChangeOperate.pop();
    // Counts the changes still waiting after this one: none gives 1, three give 0.7, and nine or
    // more give 0.1. A tap gap of 0.4 s with three waiting thus scrolls in 0.28 s.
    const float haste = std::max(1 - HasteStep * pictureChangeOperate.size(), HasteStep);
    _pictures->ScrollTo(change.pictureIndex, change.clickSpeed * haste,
                        [change] { log::Info("滑动到{}", change.pictureIndex); });
}

void ActivityBoard::RefreshFinishNum() {
    const auto pictures = Game->ActivityPictureInfos.Values();
    const auto finished = std::ranges::count_if(pictures, &ActivityPictureInfo::IsCompleted);
    pictureFinishNum->SetText(fmt::format("{}\\{}", finished, pictures.size()));
}

void ActivityBoard::Event_RefreshFinishNum(const Args& args) {
    RefreshFinishNum();
    _pictures->Refresh();
    // The argument counts pictures from 1 and pages count from 0, so 5 jumps to page 4.
    _pictures->JumpTo(args.Get<int>(0) - 1);
}

void ActivityBoard::TurnPro(int pages) {
    // Must come before the gap is measured, so that a refused tap does not restart the click
    // clock.
    if (!TakePagingLock()) return;
    const float gap = MeasureClickGap();
    // Within a run of taps the time can only shrink: after 0.6, a gap of 0.8 below the maximum
    // still scrolls in 0.6. A pause longer than the maximum resets it.
    clickSpeed = gap > maxSwitchPictureTime ? maxSwitchPictureTime : std::min(clickSpeed, gap);
    _challenges->Step(pages);
    _challenges->ScrollTo(_challenges->Index(), clickSpeed);
}

void ActivityBoard::ScrollToLastUnlockProPage() {
    // With nothing unlocked the current page stays, whereas the first filling falls back to page
    // 0.
    _challenges->JumpTo(LastUnlockedPage(Game->ActivityProInfos.Values()).value_or(_challenges->Index()));
}

}  // namespace tallygrid
