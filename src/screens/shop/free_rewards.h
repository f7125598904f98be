#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace tallygrid {

class Text;

// The free coins and the free diamonds that a video earns, in the shop and in the not-enough offer. Every two
// seconds it asks whether a video is ready, and shows either the buttons or their waiting marks.
//
// Attribute: place ("page", "dialog" or "offer"). Handlers: OnClickFreeCoin, OnClickFreeDiamond.
class FreeRewards : public Component {
public:
    static constexpr int Coins = 100;
    static constexpr int Diamonds = 13;

    // The places differ in their analytics and their flights, and the offer closes after a reward.
    enum class Place { ShopPage, ShopDialog, NotEnoughOffer };

    void RefreshFreeDiamondTimes();

    void Bind(Binder& bind) override;

private:
    static constexpr float RefreshInterval = 2;

    void OnCreate() override;
    void OnUpdate() override;

    void OnClickFreeCoin();
    void OnClickFreeDiamond();
    std::string PageName() const;
    void CloseIfOffer();

    Place _place = Place::ShopPage;
    Ref<SceneObject> ObjLoadingCoin;
    Ref<SceneObject> ObjLoadingDiamond;
    Ref<SceneObject> ObjFreeCoin;
    Ref<SceneObject> ObjFreeDiamond;
    Ref<SceneObject> ObjIconVideoDiamond;
    Ref<SceneObject> ObjDiamondTimes;
    Ref<Text> TxtFreeDiamondTimes;
    Ref<Text> _coinAmount;
    Ref<Text> _diamondAmount;
    // Seconds since it last asked for a video.
    float _time = 0;
};

}  // namespace tallygrid
