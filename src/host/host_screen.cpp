/*
 * Draws the host's layer from one template root, with its parts bound by name. Panels wait in a
 * queue whose front alone is active, and the closing of one activates the next. The banner and the
 * notice stay outside that queue and can show at the same time as a panel.
 */
#include "host/host_screen.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "engine/templates/template.h"
#include "framework/localization/localized_util.h"
#include "framework/ui/ui_mod.h"
#include "host/host_panel.h"

namespace tallygrid {
namespace {

constexpr float NoticeSeconds = 3.5f;
constexpr float NoticeFadeSeconds = 0.2f;

}  // namespace

HostScreen& HostScreen::Create() {
    SceneObject& root = UIMod<>::GetTemplate("Host/Host")->Instantiate();
    root.KeepAcrossScenes();
    return root.Require<HostScreen>();
}

void HostScreen::Bind(Binder& bind) {
    bind.Field("Banner", _banner);
    bind.Field("Panels", _panels);
    bind.Field("Notice", _notice);
    bind.Field("NoticeText", _noticeText);
}

HostPanel& HostScreen::Enqueue(const std::string& path) {
    HostPanel& panel = UIMod<>::GetTemplate(path)->Instantiate(_panels.Get()).Require<HostPanel>();
    // Asked before the panel joins the queue: the first finds it empty and opens, a second stays
    // inactive until `OpenNextPanel`.
    panel.Object().SetActive(_queue.empty());
    panel.OnClosed.Connect(this, &HostScreen::OpenNextPanel);
    _queue.emplace_back(panel);
    return panel;
}

void HostScreen::OpenNextPanel() {
    // Takes the front to be the panel that closed, which holds as long as waiting panels are not
    // closed before their turn.
    _queue.pop_front();
    if (!_queue.empty()) _queue.front()->Object().SetActive(true);
}

void HostScreen::ShowBanner(bool isTop) {
    // The same point serves as anchor and pivot, so at offset zero the banner lies flush inside
    // the top or bottom edge, centred.
    const Vec2 edge(0.5f, isTop ? 1 : 0);
    _banner->SetAnchors(edge, edge);
    _banner->SetPivot(edge);
    _banner->SetAnchoredPosition(Vec2(0));
    _banner->SetActive(true);
}

void HostScreen::HideBanner() {
    _banner->SetActive(false);
}

void HostScreen::ShowNotice(const std::string& textKey) {
    _noticeText->SetText(LocalizedUtil::T(textKey));
    _notice->Object().SetActive(true);
    // The earlier sequence must end first. It hides the notice after 0.2 + 3.5 + 0.2 = 3.9
    // seconds, so a second text shown at 3 seconds would vanish 0.9 seconds later.
    _noticeFading.Kill();
    _noticeFading = tween::Sequence(this)
                        .Unscaled()
                        .Append(tween::Fade(_notice, 1, NoticeFadeSeconds))
                        .AppendInterval(NoticeSeconds)
                        .Append(tween::Fade(_notice, 0, NoticeFadeSeconds))
                        .OnComplete([this] { _notice->Object().SetActive(false); });
}

}  // namespace tallygrid
