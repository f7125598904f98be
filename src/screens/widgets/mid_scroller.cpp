/*
 * Turns a list by one item, or settles it back, when a routed drag ends. The vertical travel picks
 * the next item, the previous one or the current; TurnTo moves curItemIndex only to an index that
 * has an item.
 */
#include "screens/widgets/mid_scroller.h"

#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float ScrollSeconds = 1;
// Of the screen's height.
constexpr float TurningShare = 0.3f;

}  // namespace

void MidScroller::SetIndex(int index) {
    if (!HasItem(index)) {
        log::Error("index超出边界");
        return;
    }
    curItemIndex = index;
    JumpTo(index);
}

void MidScroller::ScrollCurrentMiddle() {
    ScrollTo(curItemIndex, ScrollSeconds);
}

void MidScroller::Bind(Binder& bind) {
    ListView::Bind(bind);
    bind.Value("autoItemSize", _hasAutoItemSize);
}

void MidScroller::OnDragDispatchEnd(PointerEvent& event) {
    // On a screen 2000 high the limit is 600: a travel of 700 goes to the next item, -700 to the
    // previous, and exactly 600 back to the current.
    const float travel = event.Position.y - event.PressPosition.y;
    const float turningTravel = TurningShare * screen::Size().y;
    if (travel > turningTravel) {
        ScrollNext();
    } else if (travel < -turningTravel) {
        ScrollPre();
    } else {
        ScrollCurrentMiddle();
    }
}

void MidScroller::PrepareView(SceneObject& view) {
    if (const SceneObject* canvas = scene::FindWithTag("MainCanvas"))
        view.SetSize({view.Width(), canvas->Height()});
}

float MidScroller::ViewLength(const SceneObject& view) const {
    // With autoItemSize, an item 1000 long at scale 0.8 takes up 800.
    return ListView::ViewLength(view) * (_hasAutoItemSize ? view.Scale()[_axis] : 1);
}

void MidScroller::TurnTo(int index) {
    const bool turns = HasItem(index);
    if (turns) curItemIndex = index;
    // Runs without a new item too, which brings the list back after a pull past either end.
    ScrollCurrentMiddle();
    if (turns && OnScrollFinish) OnScrollFinish();
}

}  // namespace tallygrid
