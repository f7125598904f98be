#pragma once

#include <cstdint>
#include <optional>

#include "framework/util/singleton.h"
#include "screens/home/pannel_change.h"

namespace tallygrid {

// Turns a sideways drag of the home pages into a snap to a whole page. It passes every drag event on to the
// scroll view, so that a page which routes its own drags can hand them here.
//
// Attributes: PageCount, PageWidth, speed (of a flick, in units a second). Handler: OnScrollerValueChanged.
class SelectScrollerPage : public Singleton<SelectScrollerPage>, public DragHandler {
public:
    // The page that the last swipe, tab or requested change led to.
    int CurPage() const { return _curPage; }
    // A change raises `EventManager::MainBoardPageChange`.
    void SetCurPage(int page);
    void onClickChangeCurPage(int pageIndex) { SetCurPage(pageIndex); }

    void ToCurPage();
    void ToLeftPage();
    void ToRightPage();

    void Bind(Binder& bind) override;
    void OnInitializePotentialDrag(PointerEvent& event) override { rect->OnInitializePotentialDrag(event); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override { rect->OnDrag(event); }
    void OnEndDrag(PointerEvent& event) override;
    bool AcceptsDrag(Vec2 travel) const override { return rect->AcceptsDrag(travel); }

private:
    void OnDisable() override;
    void OnScrollerValueChanged();
    float ScrollPosition() const;

    Ref<ScrollView> rect;
    Ref<PannelChange> bottomPannelComp;
    int PageCount = 5;
    int PageWidth = 1080;
    int speed = 1000;
    int _curPage = 0;

    // The finger that is swiping, and where and when it began.
    std::optional<int> _finger;
    float startPos = 0;
    std::int64_t startTime = 0;
};

}  // namespace tallygrid
