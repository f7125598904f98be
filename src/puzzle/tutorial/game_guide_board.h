#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/widgets/toggle.h"
#include "framework/ui/ui_behaviour.h"
#include "puzzle/tutorial/game_guide_steps.h"

namespace tallygrid {

class BlockGuide;
class GuideBanner;
class GuideFinger;
class Text;

// The first-run tutorial: a page that walks the player through a small puzzle, row by row. Finishing it for
// the first time starts the guided level. A later visit can be left at any time, and changes nothing.
class GameGuideBoard : public SingleUiBehaviour<GameGuideBoard> {
public:
    static void Show();

    // For the cells: whether it is fill mode, and the report that one was painted.
    bool IsBlack() const { return Toggle_XO_->IsOn(); }
    void OnBlockStateChange(int px, int py);

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;
    void OnUIResume(bool fromCover) override;

private:
    void InitBoard();
    BlockGuide& BlockAt(BLpoint cell) const;

    void OnToggleClick(bool isOn);
    void OnBtnBackClick();
    void OnBtnFinishClick();

    const GameGuideStep& Step() const { return GameGuideStep::Of(guideProgress); }
    void ShowStart();
    void NextStep();
    void ShowControls();

    // Shows the step's highlight, if it has one, and hides the others.
    void ShowPurpleGird();
    void HidePurpleGird();
    void ShowCenterGuide(const std::string& text);
    void HideCenterGuide();
    void SetRowScaleState(int rowIndex, bool isScale);
    void HideOneRow(int rowIndex);
    void ShowOneRow(int rowIndex);
    void OnRowShown(int rowIndex);
    void HideColLimit();
    void ShowColLimit();
    void SetBlockBG(int rowNum, bool needAnim);

    Ref<SceneObject> btn_Back;
    Ref<SceneObject> btn_Finish;
    Ref<Toggle> Toggle_XO_;
    Ref<SceneObject> obj_GuideCenter;
    Ref<Text> text_GuideCenter;
    Ref<GuideBanner> obj_GuideTop;
    Ref<GuideFinger> obj_GuideFinger;
    std::map<GameGuideType, Ref<SceneObject>> fingerPosInfo;
    std::map<GameGuideType, Ref<SceneObject>> purpleGirdInfo;
    Ref<SceneObject> rectTrans_BlockBG;
    // The parents of the cells, row by row, and of the two kinds of clue strip.
    Ref<SceneObject> rectTrans_Block;
    Ref<SceneObject> rectTrans_RowLimit;
    Ref<SceneObject> rectTrans_ColLimit;

    GameGuideType guideProgress = GameGuideType::Start;
    // The cells that the step still waits for.
    std::vector<BLpoint> curGuideBlockPoints;
    Tween rowTextTweenScale;
};

}  // namespace tallygrid
