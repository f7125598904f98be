/*
 * Follows one finger across the home pages and settles on a whole page when it lifts. OnBeginDrag
 * stores the finger, the place and the time; OnEndDrag measures against them and picks the left,
 * the right or the same page. ToCurPage then builds that page, announces the arrival and slides
 * there, while OnScrollerValueChanged keeps the bar in step.
 */
#include "screens/home/select_scroller_page.h"

#include <utility>

#include "engine/platform/wall_clock.h"
#include "engine/templates/binder.h"
#include "screens/home/page_arrival.h"
#include "screens/widgets/event_manager.h"

namespace tallygrid {
namespace {

// A swipe is timed in whole milliseconds, so that two reports within one millisecond make an instant flick.
std::int64_t UnixMilliseconds() {
    return (wall_clock::UtcNow() - DateTime::UnixEpoch()).TotalMicroseconds() / 1000;
}

}  // namespace

void SelectScrollerPage::SetCurPage(int page) {
    // The new page is stored before the event goes out, so a listener that calls CurPage gets the
    // new value.
    if (std::exchange(_curPage, page) != page) EventManager::MainBoardPageChange.Trigger(page);
}

void SelectScrollerPage::ToCurPage() {
    bottomPannelComp->ReadyPage(_curPage);
    ArriveOnPage(static_cast<MenuType>(_curPage), *this);
    bottomPannelComp->SlideTo(_curPage);
}

void SelectScrollerPage::ToLeftPage() {
    SetCurPage(std::max(_curPage - 1, 0));
    ToCurPage();
}

void SelectScrollerPage::ToRightPage() {
    SetCurPage(std::min(_curPage + 1, PageCount - 1));
    ToCurPage();
}

void SelectScrollerPage::Bind(Binder& bind) {
    bind.Field("rect", rect);
    bind.Field("bottomPannelComp", bottomPannelComp);
    bind.Value("PageCount", PageCount);
    bind.Value("PageWidth", PageWidth);
    bind.Value("speed", speed);
    bind.Handler("OnScrollerValueChanged", &SelectScrollerPage::OnScrollerValueChanged);
}

void SelectScrollerPage::OnBeginDrag(PointerEvent& event) {
    rect->OnBeginDrag(event);
    if (_finger && *_finger != event.Finger) return;
    bottomPannelComp->StopSliding();
    _finger = event.Finger;
    startPos = ScrollPosition();
    startTime = UnixMilliseconds();
    // A drag can catch a slide half way. With five pages a position of 0.3 gives 1.2, so this
    // swipe counts from page 1.
    SetCurPage(static_cast<int>(std::nearbyint(rect->NormalizedPosition() * (PageCount - 1))));
}

void SelectScrollerPage::OnEndDrag(PointerEvent& event) {
    rect->OnEndDrag(event);
    if (_finger != event.Finger) return;
    _finger.reset();

    const float travel = ScrollPosition() - startPos;
    const float seconds = static_cast<float>(UnixMilliseconds() - startTime) / 1000;
    // At the default speed, 300 units in 0.2 seconds exceed the 200 needed and turn the page. In
    // 0.5 seconds they miss both the 500 needed and half a page, 540, so the pages slide back.
    const bool turns = std::abs(travel) >= speed * seconds || std::abs(travel) > PageWidth / 2.f;
    if (turns && travel > 0) {
        ToRightPage();
    } else if (turns && travel < 0) {
        ToLeftPage();
    } else {
        ToCurPage();
    }
}

// A screen that opens in the middle of a swipe must not leave the pages standing half way.
void SelectScrollerPage::OnDisable() {
    if (std::exchange(_finger, std::nullopt) && bottomPannelComp) bottomPannelComp->SlideTo(_curPage);
}

void SelectScrollerPage::OnScrollerValueChanged() {
    bottomPannelComp->FoollowScrollAnim(rect->NormalizedPosition());
}

float SelectScrollerPage::ScrollPosition() const {
    return rect->NormalizedPosition() * PageCount * PageWidth;
}

}  // namespace tallygrid
