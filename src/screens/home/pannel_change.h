#pragma once

#include <vector>

#include "engine/templates/template.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "screens/home/main_bottom_item.h"

namespace tallygrid {

// The home screen's bottom bar. It moves the pages to the tab that is chosen, and its tabs and highlight
// follow the pages wherever they scroll. A swipe does not change which toggle is on. Each page is built from
// its board the first time any of it comes into sight, so that the home screen opens with only the page it
// shows.
//
// Attributes: step, the highlight's travel for one page; PagePrefabs, the boards in the order of the pages.
// Handler: ChangePanel.
class PannelChange : public Component {
public:
    Toggle& Tab(int page) const { return *toggles.at(page); }

    // Slides to the page whose tab is on.
    void ChangePanel();
    // A new slide replaces the running one.
    void SlideTo(int page);
    void StopSliding() { _slide.Kill(); }
    void JumpTo(int page);
    // Builds the page's board unless it stands, and starts it at once: what entering a page sets off is
    // raised before the slide brings the page into sight.
    void ReadyPage(int page);

    // `scrollH` runs from 0 at the first page to 1 at the last.
    void FoollowScrollAnim(float scrollH);

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    float PositionOf(int page) const;
    void HidePagesOutOfSight(float scrollH);
    void BuildPage(int page);

    std::vector<Ref<Toggle>> toggles;
    Ref<ScrollView> pannelScr;
    std::vector<Ref<MainBottomItem>> bottomItemList;
    std::vector<Ref<CanvasGroup>> PagesCanvasGroups;
    std::vector<TemplatePtr> PagePrefabs;
    std::vector<bool> _isBuilt;
    Ref<SceneObject> selectedImg;
    int step = 200;
    Tween _slide;
};

}  // namespace tallygrid
