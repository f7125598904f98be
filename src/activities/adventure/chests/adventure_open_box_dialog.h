#pragma once

#include "activities/adventure/chests/chest_dialog.h"

namespace tallygrid {

class Image;
class Text;

// A chest that is still waiting. A key opens it at once, and toward the end videos shorten the wait. The
// dialog closes by itself when the wait is over.
//
// Handlers: OnBtnUseKeyClick, OnBtnAdsClick.
class AdventureOpenBoxDialog : public ChestDialog {
public:
    static void Show(int boxIndex);

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;
    void OnUIClose() override;

private:
    void ShowKeyHintIfDue();
    void RefreshLeftTime(bool checkClose);
    void OnBtnUseKeyClick();
    void OnBtnAdsClick();

    Ref<Image> img_Box;
    Ref<Text> txt_Time;
    Ref<SceneObject> obj_AdsButton;
    Ref<CanvasGroup> KeyGuide_Text;
    Ref<SceneObject> KeyGuide_Finger;
};

}  // namespace tallygrid
