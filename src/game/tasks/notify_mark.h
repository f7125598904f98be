#pragma once

#include <functional>
#include <vector>

#include "engine/core/signal.h"

namespace tallygrid {

// The model behind a red dot. Marks form a tree in which a parent is on while any child is, and counts them.
class NotifyMark : public Tracked {
public:
    NotifyMark() = default;
    NotifyMark(const NotifyMark&) = delete;
    NotifyMark& operator=(const NotifyMark&) = delete;

    bool IsNotify() const { return _isNotify; }
    // Unlike `ChangeNotify`, it tells neither the parent nor the listeners.
    void SetNotifySilently(bool on) { _isNotify = on; }
    explicit operator bool() const { return _isNotify; }
    // The children that are on.
    int SubNotifyCount() const { return _subNotifyCount; }

    // The listener hears whether the mark is on: at once, and whenever that or the count changes.
    void AddOnChange(Owner owner, std::function<void(bool)> listener);
    void RemoveOnChange(const Tracked* owner) { _onChange.Disconnect(owner); }

    void ChangeNotify(bool on);
    // Tells the listeners again, so that a badge recounts.
    void ChangeNotifyCount() const { _onChange.Emit(_isNotify); }
    // A child's report.
    void OnSubNotifyChange(bool on);
    // The marks that this one reports to. The game links each mark to one parent at most.
    std::vector<Ref<NotifyMark>> ParentMarks() const;
    // Withdraws from the parent that it had.
    void SetParentNotify(Ref<NotifyMark> parent);

    // Forgets the children's reports, and turns off.
    void CleanSub();
    // Also drops the parent and the listeners.
    void Reset();

private:
    bool _isNotify = false;
    Ref<NotifyMark> _parent;
    Signal<bool> _onChange;
    int _subNotifyCount = 0;
};

}  // namespace tallygrid
