#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/fsm/fsm.h"
#include "framework/mallow/mallow_module.h"

namespace tallygrid::mallow {

// Creates, finds, updates and destroys state machines. A machine is known by its owner's type and its name,
// which may be empty. Bad input throws `MallowException`.
class FsmManager final : public MallowModule {
public:
    int Count() const { return static_cast<int>(_fsms.size()); }

    template <class T>
    std::shared_ptr<Fsm<T>> CreateFsm(std::string name, T* owner, const typename Fsm<T>::States& states) {
        CheckUnused(TypeId::Of<T>(), name);
        const auto fsm = std::make_shared<Fsm<T>>(std::move(name), owner, states);
        _fsms.push_back(fsm);
        return fsm;
    }
    template <class T>
    std::shared_ptr<Fsm<T>> CreateFsm(T* owner, const typename Fsm<T>::States& states) {
        return CreateFsm({}, owner, states);
    }

    bool HasFsm(TypeId ownerType, std::string_view name = {}) const {
        return GetFsm(ownerType, name) != nullptr;
    }
    template <class T>
    bool HasFsm(std::string_view name = {}) const {
        return HasFsm(TypeId::Of<T>(), name);
    }

    // Null when there is none.
    std::shared_ptr<FsmBase> GetFsm(TypeId ownerType, std::string_view name = {}) const;
    template <class T>
    std::shared_ptr<Fsm<T>> GetFsm(std::string_view name = {}) const {
        return std::static_pointer_cast<Fsm<T>>(GetFsm(TypeId::Of<T>(), name));
    }
    // In the order of their creation.
    std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const { return _fsms; }

    // Shuts the machine down and forgets it. False when there is none.
    bool DestroyFsm(TypeId ownerType, std::string_view name = {});
    bool DestroyFsm(const std::shared_ptr<FsmBase>& fsm);
    template <class T>
    bool DestroyFsm(std::string_view name = {}) {
        return DestroyFsm(TypeId::Of<T>(), name);
    }

    int Priority() const override;
    Task OnInit() override;
    // The newest machine goes first. One that is created meanwhile waits for the next update.
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    void CheckUnused(TypeId ownerType, std::string_view name) const;

    std::vector<std::shared_ptr<FsmBase>> _fsms;
};

}  // namespace tallygrid::mallow
