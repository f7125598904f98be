#pragma once

#include <functional>

#include "engine/widgets/list_view.h"
#include "engine/widgets/toggle.h"

namespace tallygrid {

// One card of the activity hub: a list of pages that is turned by arrows, with a dot for each page. Its look
// is "UI/Activities/Section".
class PagedSection : public Component {
public:
    // Gives each row a page and a dot, and shows page `index`. To be called once.
    template <class Row>
    void SetPages(std::vector<Row> rows, int index) {
        AddDots(static_cast<int>(rows.size()));
        _list->SetItems(std::move(rows));
        JumpTo(index);
    }
    // Binds the pages in sight again.
    void Refresh() { _list->Refresh(); }

    // The page that the list shows or is bound for, from 0.
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    // Moves the index, round from either end to the other. The list stays where it is.
    void Step(int pages);

    // These also light the page's dot.
    void JumpTo(int index);
    void ScrollTo(int index, float seconds, std::function<void()> onDone = {});
    bool IsScrolling() const { return _list->IsScrolling(); }

    void Bind(Binder& bind) override;

private:
    void AddDots(int count);
    void LightDot(int index);

    Ref<ListView> _list;
    std::vector<Ref<Toggle>> _dots;
    int _index = 0;
};

}  // namespace tallygrid
