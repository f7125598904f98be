/*
 * Finds, updates and ends the state machines, which are identified by owner type and name
 * together. Both forms of `DestroyFsm` and `CheckUnused` rest on `GetFsm`, so they share its rule
 * for a match and its error for an empty owner type.
 */
#include "framework/fsm/fsm_manager.h"

#include <algorithm>

namespace tallygrid::mallow {

std::shared_ptr<FsmBase> FsmManager::GetFsm(TypeId ownerType, std::string_view name) const {
    if (!ownerType) throw MallowException("Owner type is invalid.");
    const auto found = std::ranges::find_if(
        _fsms, [&](const auto& fsm) { return fsm->OwnerType() == ownerType && fsm->Name() == name; });
    return found == _fsms.end() ? nullptr : *found;
}

bool FsmManager::DestroyFsm(TypeId ownerType, std::string_view name) {
    const std::shared_ptr<FsmBase> fsm = GetFsm(ownerType, name);
    if (!fsm) return false;
    // The machine is still listed while its states are left and destroyed, so they can find it
    // here.
    fsm->Shutdown();
    std::erase(_fsms, fsm);
    return true;
}

bool FsmManager::DestroyFsm(const std::shared_ptr<FsmBase>& fsm) {
    if (!fsm) throw MallowException("FSM is invalid.");
    return DestroyFsm(fsm->OwnerType(), fsm->Name());
}

int FsmManager::Priority() const {
    constexpr int StateMachinePriority = 60;
    return StateMachinePriority;
}

Task FsmManager::OnInit() {
    co_await Wait::NextFrame();
}

void FsmManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    // Goes from the last machine to the first, over a copy that shares ownership: an update may
    // destroy a machine, which is then skipped if its turn is still to come.
    for (const auto& fsm : std::vector(_fsms.rbegin(), _fsms.rend())) {
        if (!fsm->IsDestroyed()) fsm->Update(elapseSeconds, realElapseSeconds);
    }
}

void FsmManager::Shutdown() {
    for (const auto& fsm : GetAllFsms()) fsm->Shutdown();
    _fsms.clear();
}

void IFsmManager::CheckUnused(TypeId ownerType, std::string_view name) const {
    const std::shared_ptr<FsmBase> fsm = GetFsm(ownerType, name);
    if (fsm) throw MallowException(fmt::format("Already exist FSM '{}'.", fsm->FullName()));
}

}  // namespace tallygrid::mallow
