/*
 * Watches a list each frame and redraws the number and the buttons when the page or the count has
 * changed. Turn only asks the list to move; the display follows once its nearest index does.
 */
#include "screens/widgets/list_pager.h"

#include <fmt/format.h>

#include "engine/graphics/canvas.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float SpentOpacity = 0.3f;

void SetUsable(Button& button, bool isUsable) {
    button.SetInteractable(isUsable);
    button.Object().GetOrAddComponent<CanvasGroup>().SetAlpha(isUsable ? 1 : SpentOpacity);
}

}  // namespace

void ListPager::Bind(Binder& bind) {
    bind.Field("list", _list);
    bind.Field("PageNumber", _number);
    bind.Field("BtnPreviousPage", _previous);
    bind.Field("BtnNextPage", _next);
    bind.Handler("Turn", &ListPager::Turn);
}

void ListPager::OnUpdate() {
    if (_shownPage == _list->NearestIndex() && _shownCount == _list->Count()) return;
    _shownPage = _list->NearestIndex();
    _shownCount = _list->Count();
    // The index counts from 0, so index 2 of 5 reads "3 / 5".
    _number->SetText(fmt::format("{} / {}", _shownPage + 1, _shownCount));
    SetUsable(*_previous, _shownPage > 0);
    // At index 4 of 5 the test is 4 < 4, which turns the button off on the last page.
    SetUsable(*_next, _shownPage < _shownCount - 1);
}

void ListPager::Turn(int pages) {
    _list->TurnPages(pages);
}

}  // namespace tallygrid
