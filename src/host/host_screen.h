#pragma once

#include <deque>
#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace tallygrid {

class HostPanel;
class Text;

// All that the desktop host draws above the game: the banner, a notice that fades by itself, and panels,
// which take their turns one at a time.
class HostScreen : public Component {
public:
    // On an object that survives scene loads.
    static HostScreen& Create();

    // Makes a panel from its template. It opens once those before it have closed.
    HostPanel& Enqueue(const std::string& path);
    void ShowBanner(bool isTop);
    void HideBanner();
    void ShowNotice(const std::string& textKey);

    void Bind(Binder& bind) override;

private:
    void OpenNextPanel();

    Ref<SceneObject> _banner;
    Ref<SceneObject> _panels;
    Ref<CanvasGroup> _notice;
    Ref<Text> _noticeText;
    // The first is open.
    std::deque<Ref<HostPanel>> _queue;
    Tween _noticeFading;
};

}  // namespace tallygrid
