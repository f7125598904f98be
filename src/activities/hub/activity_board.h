#pragma once

#include <queue>

#include "activities/hub/paged_section.h"
#include "engine/graphics/text.h"
#include "engine/platform/date_time.h"
#include "game/progress/game_module.h"

namespace tallygrid {

// The home screen's activity page: the adventure, the pictures and the challenges, one below the other. It
// fills and turns their three lists, and shows the season's countdown and locks. Page i of a list holds the
// row with the ID i + 1.
//
// Its listeners are registered before those of the pages, which count on its having chosen the current map.
//
// Handlers, each with -1 or 1: TurnPicture, TurnPro, TurnAdventure.
class ActivityBoard : public Component {
public:
    // Scrolls the page so that the chest row is in sight, for a guide that points at it.
    void ShowChestRow();
    // The third slot is the VIP's.
    SceneObject& ChestSlot(int index) const { return BoxArea->Child(index); }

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

    // The seconds since the last click on any arrow.
    float MeasureClickGap();
    // False while the challenge and adventure arrows rest after a click.
    bool TakePagingLock();

    void TurnPicture(int pages);
    void RefreshPictureActOperate();
    void RefreshFinishNum();
    void Event_RefreshFinishNum(const Args& args);
    void TurnPro(int pages);
    void ScrollToLastUnlockProPage();

    void ListenToSeason();
    void InitAdventure();
    void TurnAdventure(int pages);
    void ChangeAdventurePageIndex();
    void FadeToMapTitle();
    void WriteMapTitle();
    void RefreshAdventureMapLockState();
    void SetUnlockedCellIndex();
    void EventAdventrueLevelCompleted();
    void OnPageBack();
    void OnUnlockAdventure();
    void OnRefreshAdventureCountDownTime();
    void OnPauseAdventure();
    void ShowCountdown(const std::string& text);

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
