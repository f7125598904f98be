#pragma once

#include <cstdint>
#include <queue>

#include "activities/hub/paged_section.h"
#include "engine/graphics/text.h"
#include "engine/platform/date_time.h"
#include "game/progress/game_module.h"

namespace tallygrid {

class AdventureStartGameGuideBoard;

// The home screen's activity page: the adventure, the pictures and the challenges, one below the other. It
// fills and turns their three lists, and shows the season's countdown and locks. Page i of a list holds the
// row with the ID i + 1.
//
// Its listeners are registered before those of the pages, which count on its having chosen the current map.
//
// Handlers: OnPrePictureActClick, OnNextPictureActClick, OnPreProActClick, OnNextProActClick,
// OnPreAdventureActClick, OnNextAdventureActClick.
class ActivityBoard : public Component {
public:
    // Writes the time left, in whole seconds.
    static void UpdateTime(std::int64_t time, Text& txt);

    // Scrolls the page so that the chest row is in sight, for a guide that points at it.
    void ShowChestRow();
    // The third slot is the VIP's.
    SceneObject& ChestSlot(int index) const { return BoxArea->Child(index); }
    // These have the start guide frame a slot: the first, the VIP's, the first again for a VIP, and that of
    // the first chest that is ready to open (none when there is no such chest).
    void OnOpenLockedBoxTip(AdventureStartGameGuideBoard& guide) const;
    void OnUnlockSeatTip(AdventureStartGameGuideBoard& guide) const;
    void OnOpenLockedVipBoxTip(AdventureStartGameGuideBoard& guide) const { OnOpenLockedBoxTip(guide); }
    void OnOpenUnlockedBoxTip(AdventureStartGameGuideBoard& guide) const;

    void Bind(Binder& bind) override;

private:
    // A change of the picture page that waits for its turn.
    struct ScrollOperate {
        int pictureIndex;
        float clickSpeed;
    };

    // In seconds: the longest that a change of page takes.
    static constexpr float maxSwitchPictureTime = 0.5f;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void InitActivityList();

    // The seconds since the last click on any arrow.
    float MeasureClickGap();
    // False while the challenge and adventure arrows rest after a click.
    bool TakePagingLock();

    void TurnPicture(int pages);
    void OnPrePictureActClick() { TurnPicture(-1); }
    void OnNextPictureActClick() { TurnPicture(1); }
    void RefreshPictureScroller() { _pictures->Refresh(); }
    void RefreshPictureActOperate();
    void RefreshFinishNum();
    void Event_RefreshFinishNum(const Args& args);
    void TurnPro(int pages);
    void OnPreProActClick() { TurnPro(-1); }
    void OnNextProActClick() { TurnPro(1); }
    void RefreshProScroller() { _challenges->Refresh(); }
    void ScrollToLastUnlockProPage();

    void ListenToSeason();
    void InitAdventure();
    void TurnAdventure(int pages);
    void OnPreAdventureActClick() { TurnAdventure(-1); }
    void OnNextAdventureActClick() { TurnAdventure(1); }
    // Nothing raises this; the pages rebind by themselves.
    void RefreshAdventureScroller() { _adventure->Refresh(); }
    void ChangeAdventurePageIndex();
    void FadeToMapTitle();
    void WriteMapTitle();
    void RefreshAdventureMapLockState();
    void SetUnlockedCellIndex();
    void EventAdventrueLevelCompleted();
    void OnPageBack();
    void OnUnlockAdventure();
    void OnRefreshAdventureCountDownTime();
    void OnShowAdventureStartGameGuide();
    void OnPauseAdventure();
    void OnResumeAdventure() { OfflineLockBG->SetActive(false); }
    void OnCloseAdventure() { _adventure->Object().SetActive(false); }
    void OnShowAdventure() { _adventure->Object().SetActive(true); }
    void ShowCountdown();

    Ref<ScrollView> _sections;
    Ref<PagedSection> _pictures;
    Ref<PagedSection> _challenges;
    Ref<PagedSection> _adventure;
    Ref<Text> pictureFinishNum;
    Ref<Text> TxtAdventureCountDownTime;
    Ref<Text> AdventureTitleTxt;
    Ref<Text> ActivityTxtLock;
    Ref<SceneObject> ActivityLockBG;
    Ref<SceneObject> OfflineLockBG;
    Ref<SceneObject> ActivityAdventureBox;
    Ref<SceneObject> BoxArea;

    Ref<GameModule> Game;
    DateTime lastClickTime;
    // The seconds that the next scroll takes: quick clicks make quick pages.
    float clickSpeed = maxSwitchPictureTime;
    std::queue<ScrollOperate> pictureChangeOperate;
    bool _clickBlock = false;
    float _clickInterval = 0;
    Tween adventureTxtTween;
};

}  // namespace tallygrid
