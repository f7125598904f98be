/*
 * Keeps the scroll view, the tabs and the highlight on one normalised position. ChangePanel,
 * SlideTo and JumpTo move the scroll view; FoollowScrollAnim works out the tabs' shares, the
 * highlight's place and the pages' visibility from where it stands, and has a page built when it
 * first comes near enough.
 */
#include "screens/home/pannel_change.h"

#include "engine/scene/scene.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float SlideSeconds = 0.5f;

}  // namespace

void PannelChange::ChangePanel() {
    for (int page = 0; page < std::ssize(toggles); ++page) {
        if (toggles[page]->IsOn()) SlideTo(page);
    }
}

void PannelChange::SlideTo(int page) {
    StopSliding();
    _slide = tween::Value(this, pannelScr->NormalizedPosition(), PositionOf(page), SlideSeconds,
                          [this](float position) { pannelScr->SetNormalizedPosition(position); });
}

void PannelChange::JumpTo(int page) {
    StopSliding();
    Tab(page).SetOnSilently(true);
    pannelScr->SetNormalizedPosition(PositionOf(page));
    // Called directly so that the tabs, the highlight and the page's board are right at once, even
    // if the scroll view already stood at this position.
    FoollowScrollAnim(PositionOf(page));
}

void PannelChange::ReadyPage(int page) {
    BuildPage(page);
    scene::StartWaiting();
}

void PannelChange::FoollowScrollAnim(float scrollH) {
    const int count = static_cast<int>(bottomItemList.size());
    const float x = step * (count - 1) * scrollH;
    selectedImg->SetAnchoredPosition({x, 0});

    // With a step of 200 and five tabs, a scrollH of 0.3125 gives x = 250: tab 1 is the left one
    // with a share of 0.75, and tab 2 has 0.25. The clamp holds the share at 1 when x is negative,
    // as when the pages are pulled past the first one.
    const int left = static_cast<int>(x) / step;
    const float leftRate = std::clamp(1 - std::fmod(x, static_cast<float>(step)) / step, 0.f, 1.f);
    for (int tab = 0; tab < count; ++tab) {
        float rate = 0;
        if (tab == left) rate = leftRate;
        if (tab == left + 1) rate = 1 - leftRate;
        bottomItemList[tab]->PlaySelectedAnim(tab, left, rate);
    }
    HidePagesOutOfSight(scrollH);
}

void PannelChange::Bind(Binder& bind) {
    bind.Field("pannelScr", pannelScr);
    bind.Field("bottomItemList", bottomItemList);
    bind.Field("PagesCanvasGroups", PagesCanvasGroups);
    bind.Value("PagePrefabs", PagePrefabs);
    bind.Field("selectedImg", selectedImg);
    bind.Value("step", step);
    bind.Handler("ChangePanel", &PannelChange::ChangePanel);
}

void PannelChange::OnCreate() {
    for (Toggle* toggle : Object().GetComponentsInChildren<Toggle>()) toggles.emplace_back(toggle);
    _isBuilt.assign(PagePrefabs.size(), false);
}

float PannelChange::PositionOf(int page) const {
    return static_cast<float>(page) / static_cast<float>(toggles.size() - 1);
}

void PannelChange::HidePagesOutOfSight(float scrollH) {
    const int count = static_cast<int>(PagesCanvasGroups.size());
    const float position = (count - 1) * scrollH;
    for (int page = 0; page < count; ++page) {
        // At position 1 both page 0 and page 1 get alpha 1, but only page 1 is built, since the
        // build test below leaves out a distance of exactly 1.
        const bool isNear = position - 1 <= page && page < position + 1;
        PagesCanvasGroups[page]->SetAlpha(isNear ? 1 : 0);
        if (std::abs(page - position) < 1) BuildPage(page);
    }
}

void PannelChange::BuildPage(int page) {
    if (_isBuilt.at(page)) return;
    _isBuilt[page] = true;
    PagePrefabs.at(page)->Instantiate(&PagesCanvasGroups.at(page)->Object());
}

}  // namespace tallygrid
