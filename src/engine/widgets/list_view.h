#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/assets/asset.h"
#include "engine/widgets/scroll_view.h"

namespace tallygrid {

// The component at the root of a list's item template.
template <class Row>
class CellView {
public:
    virtual void UpdateCell(int index, const Row& row) = 0;

protected:
    ~CellView() = default;
};

// A scroll view over rows of one size, with item views only for those in sight. It makes no more views than
// can be in sight at once, as the only children of its content, and row i always uses view i modulo their
// number.
//
// Attributes, beside a scroll view's: item (the item's template); spacing; padding ("before after"); pages,
// by which an item takes the viewport's size and the wheel or a swipe turns one item at a time; contentName.
class ListView : public ScrollView, public ReusesViews {
public:
    // Keeps the offset where it can, and binds the views in sight. A row that is a pointer is the item
    // itself, wherever it comes in the list.
    template <class Row>
    void SetItems(std::vector<Row> rows) {
        const int count = static_cast<int>(rows.size());
        std::function<const void*(int)> identify;
        if constexpr (std::is_pointer_v<Row>) identify = [rows](int index) { return rows[index]; };
        SetItems(
            count,
            [rows = std::move(rows)](SceneObject& view, int index) {
                view.Require<CellView<Row>>().UpdateCell(index, rows[index]);
            },
            std::move(identify));
    }
    // Without `identify`, an item is known by its place in the list.
    void SetItems(int count, std::function<void(SceneObject& view, int index)> bindView,
                  std::function<const void*(int index)> identify = {});
    int Count() const { return _count; }
    // Binds the views in sight again.
    void Refresh();

    // Bring the item to the start of the viewport, as far as the list's end allows.
    void JumpTo(int index);
    // This replaces a running scroll, whose `onDone` is then dropped, as it is when the player takes over.
    // It completes even when the list is there already.
    void ScrollTo(int index, float seconds, std::function<void()> onDone = {});
    // Scrolls on by so many items, from where a running scroll leads.
    void TurnPages(int pages);
    bool IsScrolling() const { return _scrolling.IsActive(); }
    // The item nearest to the start of the viewport.
    int NearestIndex() const;
    // The view that shows the item, or null.
    SceneObject* ViewOf(int index) const;

    const void* ItemShownAround(const SceneObject& object) const override;

    void Bind(Binder& bind) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    bool OnWheel(float steps) override;

protected:
    void OnEnable() override;
    void OnResize() override;
    void OnScrolled() override { ShowItemsInSight(); }
    bool IsSteered() const override { return IsScrolling(); }
    // Called once for each new view, before it is measured.
    virtual void PrepareView(SceneObject&) {}
    // The room that a view takes along the list.
    virtual float ViewLength(const SceneObject& view) const { return view.Size()[_axis]; }

private:
    struct View {
        Ref<SceneObject> Object;
        int Index = -1;
        // What it was last bound to.
        const void* Item = nullptr;
    };

    float ItemLength() const;
    float Stride() const { return ItemLength() + _spacing; }
    float OffsetOf(int index) const;
    void Measure();
    void ShowItemsInSight();
    void MakeView();
    void PlaceView(const View& view) const;

    TemplatePtr _item;
    std::string _contentName = "Content";
    float _spacing = 0;
    Vec2 _padding{0};
    bool _isPaged = false;

    int _count = 0;
    std::function<void(SceneObject&, int)> _bindView;
    std::function<const void*(int)> _identify;
    std::vector<View> _views;
    float _measuredStride = 0;
    int _scrollTarget = 0;
    Tween _scrolling;
};

}  // namespace tallygrid
