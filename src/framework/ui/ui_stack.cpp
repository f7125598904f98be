#include "framework/ui/ui_stack.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

void Resolve(const std::vector<TemplatePtr>& templates) {
    for (const TemplatePtr& screenTemplate : templates) {
        if (!screenTemplate) throw AssetError("There is no template to open");
        screenTemplate->Root();
    }
}

}  // namespace

void UIStack::Bind(Binder& bind) {
    bind.Value("createGroupObject", CreateGroupObject);
    bind.Value("createCanvasPerObject", CreateCanvasPerObject);
    bind.Value("canvasSortOffset", CanvasSortOffset);
}

void UIStack::OnCreate() {
    _thisCanvas = Object().GetComponent<Canvas>();
}

Ref<UIGroup> UIStack::Cover(const std::vector<TemplatePtr>& templates, bool /*destroyBefore*/,
                            const Args& args) {
    Resolve(templates);
    if (!_pages.empty()) Pause(*_pages.back(), true);
    if (!_pages.empty()) SetActive(*_pages.back(), false);
    return Open(_pages.emplace_back(std::make_shared<UIPage>()), templates, args);
}

Ref<UIGroup> UIStack::Overlay(const std::vector<TemplatePtr>& templates, const Args& args) {
    Resolve(templates);
    if (!_pages.empty() && !_pages.back()->empty()) Pause({_pages.back()->back()}, false);
    if (_pages.empty()) _pages.push_back(std::make_shared<UIPage>());
    return Open(_pages.back(), templates, args);
}

Ref<UIGroup> UIStack::Open(std::shared_ptr<UIPage> page, const std::vector<TemplatePtr>& templates,
                           const Args& args) {
    std::shared_ptr<UIGroup> group;
    try {
        group = std::make_shared<UIGroup>(*this, templates);
    } catch (...) {
        ReturnTo(page);
        throw;
    }
    // A creation hook may have closed the page's last group meanwhile.
    if (std::ranges::find(_pages, page) == _pages.end()) {
        if (_pages.empty()) _pages.push_back(page);
        page = _pages.back();
    }
    page->push_back(group);
    UpdateCanvasOrder();
    group->Notify([&](IUIStackBehaviour& screen) {
        screen.OnUIShow(args);
        screen.OnUIShowArgs(args);
    });
    return group.get();
}

void UIStack::Back(bool destroy) {
    if (!TopOpenPage()) {
        log::Error("没有任何界面可以回退");
        return;
    }
    ReturnTo(CloseTopGroup(destroy));
}

// Resumes what is on top of the page, or, when nothing is left of it, the page below.
void UIStack::ReturnTo(const std::shared_ptr<UIPage>& page) {
    if (!page->empty()) {
        Resume({page->back()}, false);
    } else if (DropPage(page)) {
        UncoverTopPage();
    }
    UpdateCanvasOrder();
}

void UIStack::BackTo(const Ref<UIGroup>& group, bool destroy) {
    if (!TopOpenPage()) {
        log::Error("fail");
        return;
    }
    bool droppedAnyPage = false;
    bool closedOverlayLast = false;
    while (TopOpenPage() && TopOpenPage()->back().get() != group.Get()) {
        const std::shared_ptr<UIPage> page = CloseTopGroup(destroy);
        closedOverlayLast = !page->empty();
        if (page->empty() && DropPage(page)) droppedAnyPage = true;
    }
    const std::shared_ptr<UIPage> page = TopOpenPage();
    if (!page) return;

    const std::shared_ptr<UIGroup> target = page->back();
    if (droppedAnyPage) UncoverTopPage();
    if (closedOverlayLast) Resume({target}, false);
    UpdateCanvasOrder();
}

void UIStack::Close(const Ref<UIGroup>& group, bool destroy) {
    if (!group) return;
    if (group == TopGroup()) return Back(destroy);
    // What lies beneath stays paused, as something else is still above it.
    for (const std::shared_ptr<UIPage>& page : std::vector(_pages)) {
        const auto found = std::ranges::find(*page, group.Get(), &std::shared_ptr<UIGroup>::get);
        if (found == page->end()) continue;
        CloseGroup(*page, *found, destroy);
        if (page->empty()) DropPage(page);
        return UpdateCanvasOrder();
    }
}

Ref<UIGroup> UIStack::GroupOf(const SceneObject& part) const {
    const auto holdsPart = [&](const UIItem& item) { return item.Instance && part.IsInside(*item.Instance); };
    for (const auto& page : _pages) {
        for (const auto& group : *page) {
            if (std::ranges::any_of(group->Items(), holdsPart)) return group.get();
        }
    }
    return nullptr;
}

Ref<UIGroup> UIStack::TopGroup() const {
    return TopOpenPage() ? TopOpenPage()->back().get() : nullptr;
}

std::shared_ptr<UIPage> UIStack::CloseTopGroup(bool destroy) {
    const std::shared_ptr<UIPage> page = TopOpenPage();
    CloseGroup(*page, page->back(), destroy);
    return page;
}

void UIStack::CloseGroup(UIPage& page, std::shared_ptr<UIGroup> group, bool destroy) {
    std::erase(page, group);
    group->Notify([](IUIStackBehaviour& screen) { log::Guard([&] { screen.OnUIClose(); }); });
    group->Despawn(destroy);
}

std::shared_ptr<UIPage> UIStack::TopOpenPage() const {
    const auto open =
        std::find_if(_pages.rbegin(), _pages.rend(), [](const auto& page) { return !page->empty(); });
    return open == _pages.rend() ? nullptr : *open;
}

bool UIStack::DropPage(const std::shared_ptr<UIPage>& page) {
    const bool wasOnTop = !_pages.empty() && _pages.back() == page;
    std::erase(_pages, page);
    return wasOnTop && !_pages.empty();
}

void UIStack::UncoverTopPage() {
    const UIPage groups = *_pages.back();
    SetActive(groups, true);
    Resume(groups, true);
}

void UIStack::Pause(UIPage groups, bool cover) {
    for (const auto& group : groups) {
        group->Notify([&](IUIStackBehaviour& screen) { log::Guard([&] { screen.OnUIPause(cover); }); });
    }
}

void UIStack::Resume(UIPage groups, bool fromCover) {
    for (const auto& group : groups) {
        group->Notify([&](IUIStackBehaviour& screen) { log::Guard([&] { screen.OnUIResume(fromCover); }); });
    }
}

void UIStack::SetActive(UIPage groups, bool active) {
    for (const auto& group : groups) group->SetActive(active);
}

UIItem UIStack::TemplateToUIItem(const TemplatePtr& screenTemplate, SceneObject* parent) {
    SceneObject& instance = Spawn(screenTemplate);
    if (parent) instance.SetParent(parent);
    return {
        .Template = screenTemplate,
        .Instance = instance,
        .InstanceCanvas = CreateCanvasPerObject ? &instance.GetOrAddComponent<Canvas>() : nullptr,
        .UiStackBehaviours = instance.GetComponents<IUIStackBehaviour>(),
    };
}

void UIStack::UpdateCanvasOrder() {
    if (!CreateCanvasPerObject || _pages.empty()) return;
    int order = _thisCanvas ? _thisCanvas->SortingOrder() : 0;
    for (const auto& group : *_pages.back()) {
        for (const UIItem& item : group->Items()) {
            if (!item.InstanceCanvas || !item.Instance->IsActiveSelf()) continue;
            item.InstanceCanvas->SetSortingOrder(order);
            order += CanvasSortOffset;
        }
    }
}

}  // namespace tallygrid
