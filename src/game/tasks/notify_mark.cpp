/*
 * Passes on/off changes up a tree of marks, where a parent counts its lit children, and tells
 * listeners on the way.
 */
#include "game/tasks/notify_mark.h"

namespace tallygrid {

void NotifyMark::AddOnChange(Owner owner, std::function<void(bool)> listener) {
    _onChange.Connect(std::move(owner), listener);
    listener(_isNotify);
}

void NotifyMark::ChangeNotify(bool on) {
    // A repeated report would make the parent count this child twice.
    if (on == _isNotify) return;
    _isNotify = on;
    if (_parent) _parent->OnSubNotifyChange(on);
    _onChange.Emit(on);
}

void NotifyMark::OnSubNotifyChange(bool on) {
    _subNotifyCount += on ? 1 : -1;
    // When the count goes from 1 to 2 the mark stays on and ChangeNotify returns early, so the
    // listeners are told here.
    if (_subNotifyCount > 0 && _isNotify) ChangeNotifyCount();
    ChangeNotify(_subNotifyCount > 0);
}

void NotifyMark::SetParentNotify(Ref<NotifyMark> parent) {
    if (parent == _parent) return;
    if (_parent && _isNotify) _parent->OnSubNotifyChange(false);
    _parent = std::move(parent);
    if (_parent && _isNotify) _parent->OnSubNotifyChange(true);
}

std::vector<Ref<NotifyMark>> NotifyMark::ParentMarks() const {
    if (!_parent) return {};
    return {_parent};
}

void NotifyMark::CleanSub() {
    _subNotifyCount = 0;
    ChangeNotify(false);
}

void NotifyMark::Reset() {
    // Comes first, while the parent is still linked, so that a lit mark is taken off its count.
    CleanSub();
    _parent = nullptr;
    _onChange.Clear();
}

}  // namespace tallygrid
