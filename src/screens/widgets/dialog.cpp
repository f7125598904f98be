/*
 * Takes a dialog through its closing, whichever side starts it. Close, CloseNow and OnUIClose pass
 * through BeginClosing, which shuts off input and tells Close whether it came first. The callback
 * waits in _afterwards until the end of the shrinking or OnUIClose takes it out and runs it.
 */
#include "screens/widgets/dialog.h"

#include "client/startup/mod_menu.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float GrowSeconds = 0.3f;

}  // namespace

Dialog& Dialog::Of(ObjectOf part) {
    Dialog* dialog = part->GetComponentInParent<Dialog>();
    return dialog ? *dialog : part->Require<Dialog>();
}

bool Dialog::BeginClosing() {
    Object().GetOrAddComponent<CanvasGroup>().Interactable = false;
    // The exchange hands back the old flag, so the first call answers true and later ones false,
    // until OnUIShow clears it.
    return !std::exchange(_isClosing, true);
}

void Dialog::Close(std::function<void()> afterwards) {
    if (!BeginClosing()) return;
    _afterwards = std::move(afterwards);
    const auto finish = [this] {
        CloseNow();
        RunAfterwards();
    };
    if (!_content) return finish();
    // A growth still under way would go on setting the same scale against the shrinking.
    tween::Kill(_content);
    tween::Scale(_content, 0, _shrinkSeconds).Ease(Ease::InBack).OnComplete(finish);
}

void Dialog::CloseNow() {
    BeginClosing();
    if (const Ref<ModMenu> stack = ModMenu::Ins()) stack->Close(stack->GroupOf(Object()), true);
}

void Dialog::Bind(Binder& bind) {
    bind.OptionalField("Content", _content);
    bind.Value("grow", _grows);
    bind.Value("shrinkSeconds", _shrinkSeconds);
    bind.Handler("Close", &Dialog::OnCloseClick);
    bind.Handler("CloseNow", &Dialog::CloseNow);
}

void Dialog::OnUIShow(const Args&) {
    _isClosing = false;
    Object().GetOrAddComponent<CanvasGroup>().Interactable = true;
    if (_content && _grows) tween::Scale(_content, 1, GrowSeconds).From(0).Ease(Ease::OutBack);
}

void Dialog::OnUIClose() {
    BeginClosing();
    scene::AtFrameEnd(this, [this] { RunAfterwards(); });
}

void Dialog::RunAfterwards() {
    // Empties the member before the call, so that the second route to arrive here finds nothing
    // left to run.
    if (const auto afterwards = std::exchange(_afterwards, nullptr)) afterwards();
}

}  // namespace tallygrid
