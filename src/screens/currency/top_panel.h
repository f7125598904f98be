#pragma once

#include "engine/core/geometry.h"
#include "framework/ui/ui_behaviour.h"
#include "game/items/item_type.h"

namespace tallygrid {

class Text;

// The currency bar: coins, diamonds with the time to the next refill, and the settings button. Every page
// that wants one opens its own; `Ins` is that of the topmost. It animates by itself when the bag tells it to.
class TopPanel : public SingleUiBehaviour<TopPanel> {
public:
    static constexpr int DiamondsInFlight = 8;

    // While either flag says so, the bars leave their diamond counter to a count-up.
    static inline bool isPlayingAni = false;
    static inline bool isRefreshNum = true;
    static void ReleaseCounter();

    // For coins or diamonds that entered the bag without animation: flies them to the topmost bar, whose
    // counter then counts up to what the player holds.
    static void FlyReward(ItemType type, int amount, int diamondIcons = DiamondsInFlight);

    void RefreshInfo();

    // In world space.
    Vec2 GetEffectPos(bool isCoinPos) const;
    Ref<Text> GetText(bool isCoinText) const { return isCoinText ? TxtGold : TxtDiamond; }

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;
    void OnUIResume(bool fromCover) override;
    void OnUIClose() override;

private:
    void OnUpdate() override;

    void RefreshGold(const Args& args);
    void RefreshStamina(const Args& args);
    void RefreshRestoreTime();
    void FlyCoins();
    void FlyDiamonds(int oldAmount, int icons);

    void OnSetBtnClick();
    void OnCoinClick();
    void OnDiamondClick();

    Ref<Text> TxtGold;
    Ref<Text> TxtDiamond;
    Ref<Text> TxtRestoreTime;
    Ref<SceneObject> TransCoinPos;
    Ref<SceneObject> TransDiamodPos;
};

}  // namespace tallygrid
