#pragma once

#include <vector>

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "screens/home/main_bottom_item.h"

namespace tallygrid {

// The home screen's bottom bar. It moves the pages to the tab that is chosen, and its tabs and highlight
// follow the pages wherever they scroll. A swipe does not change which toggle is on.
//
// Attribute: step, the highlight's travel for one page. Handler: ChangePanel.
class PannelChange : public Component {
public:
    Toggle& Tab(int page) const { return *toggles.at(page); }

    // Slides to the page whose tab is on.
    void ChangePanel();
    // A new slide replaces the running one.
    void SlideTo(int page);
    void StopSliding() { _slide.Kill(); }
    void JumpTo(int page);

    // `scrollH` runs from 0 at the first page to 1 at the last.
    void FoollowScrollAnim(float scrollH);

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    float PositionOf(int page) const;
    void HidePagesOutOfSight(float scrollH);

    std::vector<Ref<Toggle>> toggles;
    Ref<ScrollView> pannelScr;
    std::vector<Ref<MainBottomItem>> bottomItemList;
    std::vector<Ref<CanvasGroup>> PagesCanvasGroups;
    Ref<SceneObject> selectedImg;
    int step = 200;
    Tween _slide;
};

}  // namespace tallygrid
