#pragma once

#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"

namespace tallygrid {

// One tab of the bottom bar. The more it is selected the wider it is, the higher its icon stands, and the
// more its caption shows in place of its bubble.
//
// Attributes: minPageWidth, maxPageWdith, anim_Y, anim_scale, selectedColor (of the icon).
class MainBottomItem : public Component {
public:
    // `startIndex` is the left one of the two tabs that share the selection, and `rate` this tab's share.
    void PlaySelectedAnim(int index, int startIndex, float rate);

    void Bind(Binder& bind) override;

private:
    void OnCreate() override { _restColor = iconImgTran->GetColor(); }

    Ref<Graphic> iconImgTran;
    Ref<Graphic> iconText;
    Ref<CanvasGroup> TaskHintBubble;
    float minPageWidth = 200;
    float maxPageWdith = 280;
    float anim_Y = 35.5f;
    float anim_scale = 1.2f;
    Color _restColor;
    Color _selectedColor;
};

}  // namespace tallygrid
