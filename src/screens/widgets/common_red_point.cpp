/*
 * Shows or hides a dot as the followed mark changes. At most one mark is followed at a time, and
 * disabling ends the subscription.
 */
#include "screens/widgets/common_red_point.h"

#include "engine/templates/binder.h"

namespace tallygrid {

void CommonRedPoint::SetData(Ref<NotifyMark> newMark) {
    if (!newMark) {
        SetRedPoint(false);
        return;
    }
    // The old mark has to let go first, or it would go on switching the dot.
    Unbind();
    mark = std::move(newMark);
    mark->AddOnChange(this, [this](bool isShow) { SetRedPoint(isShow); });
}

void CommonRedPoint::SetRedPoint(bool isShow) {
    if (goRedPoint) goRedPoint->SetActive(isShow);
}

void CommonRedPoint::Bind(Binder& bind) {
    bind.OptionalField("goRedPoint", goRedPoint);
}

void CommonRedPoint::OnEnable() {
    if (!mark) SetRedPoint(false);
}

void CommonRedPoint::OnDisable() {
    Unbind();
}

void CommonRedPoint::Unbind() {
    if (mark) mark->RemoveOnChange(this);
    mark = nullptr;
}

}  // namespace tallygrid
