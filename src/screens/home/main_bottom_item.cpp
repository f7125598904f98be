/*
 * Lays out one tab of the bar from its share of the selection, setting place, width, icon and
 * caption together from the arguments of a single call.
 */
#include "screens/home/main_bottom_item.h"

#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float Pitch = 200;
// What the selected tab takes beyond the pitch, and so pushes the tabs on its right aside by.
constexpr float SelectedExtra = 80;
constexpr float TabHeight = 174;

Color Blend(Color from, Color to, float share) {
    return {Lerp(from.R, to.R, share), Lerp(from.G, to.G, share), Lerp(from.B, to.B, share)};
}

}  // namespace

void MainBottomItem::PlaySelectedAnim(int index, int startIndex, float rate) {
    // With the default widths and shares of 0.75 and 0.25 on tabs 0 and 1, tab 0 is 260 wide
    // around 130, tab 1 is 220 wide around 370 and tab 2 is 200 wide around 580, so their edges
    // meet at 260 and 480. This needs maxPageWdith - minPageWidth to equal SelectedExtra.
    const float growth = (maxPageWdith - minPageWidth) * rate;
    float x = Pitch * index + Pitch / 2 + growth / 2;
    if (index > startIndex) x += SelectedExtra;
    if (index == startIndex + 1) x -= growth;
    Object().SetAnchoredPosition({x, -TabHeight / 2});
    Object().SetSize({minPageWidth + growth, TabHeight});

    iconImgTran->Object().SetAnchoredPosition({0, anim_Y * rate});
    iconImgTran->Object().SetScale(Lerp(1.f, anim_scale, rate));
    iconImgTran->SetColor(Blend(_restColor, _selectedColor, rate));
    iconText->SetColor(Color::White().WithAlpha(rate));
    if (TaskHintBubble) TaskHintBubble->SetAlpha(1 - rate);
}

void MainBottomItem::Bind(Binder& bind) {
    bind.Field("iconImgTran", iconImgTran);
    bind.Field("iconText", iconText);
    bind.OptionalField("TaskHintBubble", TaskHintBubble);
    bind.Value("minPageWidth", minPageWidth);
    bind.Value("maxPageWdith", maxPageWdith);
    bind.Value("anim_Y", anim_Y);
    bind.Value("anim_scale", anim_scale);
    bind.Value("selectedColor", _selectedColor);
}

}  // namespace tallygrid
