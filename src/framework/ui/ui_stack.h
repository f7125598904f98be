#pragma once

#include "framework/ui/ui_group.h"
#include "framework/ui/ui_pool.h"

namespace tallygrid {

// The open screens, as pages of groups. Covering opens a page and hides the one below; overlaying adds a
// group to the top page and leaves the rest visible; going back closes the top group.
//
// Notices run inside the operation, and may open and close screens themselves. What a show notice throws
// reaches the caller; what any other throws is logged, so that the stack is never left half changed.
//
// Attributes: createGroupObject, createCanvasPerObject, canvasSortOffset.
class UIStack : public UIPool {
public:
    bool CreateGroupObject = true;
    bool CreateCanvasPerObject = true;
    int CanvasSortOffset = 20;

    // The stack's own canvas, whose sorting the screens' canvases start from; empty before it is created.
    Ref<Canvas> ThisCanvas() const { return _thisCanvas; }

    // The bottom page first.
    const std::vector<std::shared_ptr<UIPage>>& Pages() const { return _pages; }

    // When a template is missing or damaged these throw, and the stack stays as it was. The page below is
    // always kept, whatever `destroyBefore` says.
    Ref<UIGroup> Cover(const std::vector<TemplatePtr>& templates, bool destroyBefore = false,
                       const Args& args = {});
    Ref<UIGroup> Overlay(const std::vector<TemplatePtr>& templates, const Args& args = {});

    // With `destroy` the closed screens are destroyed, and otherwise kept for their next opening.
    virtual void Back(bool destroy = false);
    // Closes all above `group`; everything, when it is not on the stack.
    void BackTo(const Ref<UIGroup>& group, bool destroy = false);

    // Closes this one group wherever it lies, and nothing when it is closed already.
    void Close(const Ref<UIGroup>& group, bool destroy = false);
    // The open group of the screen that `part` belongs to, if any.
    Ref<UIGroup> GroupOf(const SceneObject& part) const;
    Ref<UIGroup> TopGroup() const;

    UIItem TemplateToUIItem(const TemplatePtr& screenTemplate, SceneObject* parent);
    // Draws each active screen of the top page above the one before.
    void UpdateCanvasOrder();

    void Bind(Binder& bind) override;

protected:
    // An override calls this base.
    void OnCreate() override;
    virtual void OnUIGroupCreated(UIGroup&) {}

private:
    friend class UIGroup;

    // Makes a group on `page` and shows it.
    Ref<UIGroup> Open(std::shared_ptr<UIPage> page, const std::vector<TemplatePtr>& templates,
                      const Args& args);
    // Gives the page that the group was on, which the caller drops when it is left empty.
    std::shared_ptr<UIPage> CloseTopGroup(bool destroy);
    void CloseGroup(UIPage& page, std::shared_ptr<UIGroup> group, bool destroy);
    // Null when no screen is open. While a page's last group is closing, that page does not count.
    std::shared_ptr<UIPage> TopOpenPage() const;
    // True when this uncovers another page.
    bool DropPage(const std::shared_ptr<UIPage>& page);
    void ReturnTo(const std::shared_ptr<UIPage>& page);
    void UncoverTopPage();

    // These take a copy of the groups, as a notice may change the page.
    static void Pause(UIPage groups, bool cover);
    static void Resume(UIPage groups, bool fromCover);
    static void SetActive(UIPage groups, bool active);

    Ref<Canvas> _thisCanvas;
    std::vector<std::shared_ptr<UIPage>> _pages;
};

}  // namespace tallygrid
