#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/list_view.h"
#include "screens/widgets/drag_dispatch.h"

namespace tallygrid {

// A list whose items are as tall as the main canvas. A long enough swipe, handed to it by a `DragDispatch`,
// turns one item.
//
// Attribute, beside a list's: autoItemSize, by which an item takes the room of its scaled size.
class MidScroller : public ListView, public IDragDispatchEvent {
public:
    // `scrollFinish` is called whenever the list sets out for another item.
    template <class Row>
    void SetDatas(std::vector<Row> datas, std::function<void()> scrollFinish) {
        SetItems(std::move(datas));
        OnScrollFinish = std::move(scrollFinish);
    }
    void ClearActive() { SetItems(0, {}); }

    int CurItemIndex() const { return curItemIndex; }
    int ItemCount() const { return Count(); }
    // Jumps to the item. An index without an item is logged and changes nothing.
    void SetIndex(int index);
    void ScrollNext() { TurnTo(curItemIndex + 1); }
    void ScrollPre() { TurnTo(curItemIndex - 1); }
    void ScrollCurrentMiddle();

    void Bind(Binder& bind) override;
    void OnDragDispatchBegin(PointerEvent& event) override { OnBeginDrag(event); }
    void OnDragDispatchEnd(PointerEvent& event) override;

private:
    void PrepareView(SceneObject& view) override;
    float ViewLength(const SceneObject& view) const override;
    bool HasItem(int index) const { return index >= 0 && index < ItemCount(); }
    void TurnTo(int index);

    bool _hasAutoItemSize = true;
    int curItemIndex = 0;
    std::function<void()> OnScrollFinish;
};

}  // namespace tallygrid
