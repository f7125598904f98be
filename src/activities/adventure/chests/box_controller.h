#pragma once

#include <vector>

#include "activities/adventure/chests/box_slot.h"
#include "client/core/client_event.h"
#include "engine/platform/date_time.h"
#include "framework/util/singleton.h"

namespace tallygrid {

// The chest row under the adventure map: two slots, a third that a VIP can unlock, and the keys held. It
// shows the progress module's chests, and that module drives its countdowns once a second.
//
// Handlers: OnBtnOpenBoxClick(slot), OnBtnUnlockClick, OnBtnBuyVipClick, OnBtnBuyKeyClick.
class BoxController : public Singleton<BoxController> {
public:
    // Follows each refresh of the countdowns, while there is a chest.
    static inline const ClientEvent EventOnRefreshLeftTime;

    void RefreshBoxLeftTime(DateTime curTime);
    // While the season is paused.
    void PauseBoxLeftTime();

    void Bind(Binder& bind) override;

private:
    void OnStart() override;
    void OnEnable() override;

    size_t OccupiedSlots() const;
    void RefreshBoxState();
    void RefreshVipGrid();
    void RefreshKeyNum();

    void SetBoxAnimState(size_t index, bool state);
    void ResetAllBoxAnimState();
    void RestartOpenAnim(float waitTime);
    Task WaitOpenAnimTogether(float waitTime);

    void OnBtnOpenBoxClick(int index);
    void OnBtnUnlockClick();
    void OnBtnBuyVipClick();
    void OnBtnBuyKeyClick();

    std::vector<Ref<BoxSlot>> obj_Box;
    Ref<SceneObject> vipGrid_Lock;
    Ref<SceneObject> vipGrid_Unlock;
    Ref<SceneObject> obj_BtnBuyVip;
    Ref<SceneObject> obj_BtnUnlock;
    Ref<Text> txt_KeyNum;
    TaskHandle anim_TogetherCorotine;
    bool hasStart = false;
};

}  // namespace tallygrid
