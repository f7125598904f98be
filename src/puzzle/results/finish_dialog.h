#pragma once

#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"
#include "framework/ui/ui_behaviour.h"
#include "puzzle/results/level_reward.h"

namespace tallygrid {

// The end of a won level. It lies unseen over the play screen while that reveals the picture, then moves in
// to show the reward, which is in the bag already, and to offer it tripled for a video. Both ways lead home.
class FinishDialog : public SingleUiBehaviour<FinishDialog> {
public:
    static void Show(SpritePtr sprite);

    // The picture sets out from where `boardPicture` is.
    void DoMoveAndZoomIn(const SceneObject& boardPicture);

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;
    void OnUIResume(bool fromCover) override;
    void OnUIClose() override;

private:
    void InitRewardInfo();
    void ShowAdventureReward(AdventureRewardType reward);
    void ShowNewestPiece(const LevelData& level);

    // A handler for a template that offers the video only when one is ready.
    void InitBtnAdsState();
    void ShowContinueLater();
    void ContinueTextShow();

    void MainPage();
    void OnBtnAdsClick();

    Ref<Image> finish_img;
    Ref<Image> bg_img;
    Ref<SceneObject> finishPanel;
    // Hidden until the dialog moves in.
    std::vector<Ref<SceneObject>> otherItem;
    Ref<SceneObject> ItemJigsawPiece;
    Ref<Image> IconJigsawPiece;
    Ref<SceneObject> IconCoin;
    Ref<SceneObject> IconDiamond;
    Ref<Text> TxtDiamondCount;
    Ref<SceneObject> RewardItem_AdventureKey;
    Ref<SceneObject> RewardItem_AdventureBox;
    Ref<Image> img_RewardBox;
    Ref<SceneObject> Btn_Ads;
    Ref<Button> ContinueText;
    Ref<Text> ContinueText_Label;
    Ref<Image> ContinueText_Child;

    // Of the amount 0 after an adventure level.
    LevelReward _reward;
};

}  // namespace tallygrid
