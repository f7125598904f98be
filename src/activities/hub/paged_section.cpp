/*
 * Keeps a page index, a list and a row of dots together.
 */
#include "activities/hub/paged_section.h"

#include "engine/templates/binder.h"
#include "engine/templates/template.h"

namespace tallygrid {

void PagedSection::Step(int pages) {
    const int count = _list->Count();
    // Adding the count keeps the remainder from going negative: from page 0 of 5, a step of -1
    // gives 4. An empty list would mean a division by zero, so it is left alone.
    if (count > 0) _index = (_index + pages + count) % count;
}

void PagedSection::JumpTo(int index) {
    _index = index;
    _list->JumpTo(index);
    LightDot(index);
}

void PagedSection::ScrollTo(int index, float seconds, std::function<void()> onDone) {
    _list->ScrollTo(index, seconds, std::move(onDone));
    LightDot(index);
}

void PagedSection::Bind(Binder& bind) {
    bind.Field("Scroller", _list);
    bind.Field("PageDot", _dots);
}

void PagedSection::AddDots(int count) {
    // The template must supply at least one dot, which the others are cloned from.
    const SceneObject& first = _dots.front()->Object();
    while (std::ssize(_dots) < count) _dots.push_back(Clone(first, first.Parent()).Require<Toggle>());
}

void PagedSection::LightDot(int index) {
    for (int i = 0; i < std::ssize(_dots); ++i) _dots[i]->SetOnSilently(i == index);
}

}  // namespace tallygrid
