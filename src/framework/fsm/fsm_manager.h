#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/fsm/fsm.h"
#include "framework/mallow/mallow_module.h"

namespace tallygrid::mallow {

// Creates, finds and destroys state machines: the manager as its users see it. A machine is known by its
// owner's type and its name; the forms without a name stand for the empty one. Bad input throws
// `MallowException`.
class IFsmManager {
public:
    virtual ~IFsmManager() = default;

    virtual int Count() const = 0;

    bool HasFsm(TypeId ownerType) const { return HasFsm(ownerType, {}); }
    bool HasFsm(TypeId ownerType, std::string_view name) const { return GetFsm(ownerType, name) != nullptr; }
    template <class T>
    bool HasFsm(std::string_view name = {}) const {
        return HasFsm(TypeId::Of<T>(), name);
    }

    // Null when there is none.
    std::shared_ptr<FsmBase> GetFsm(TypeId ownerType) const { return GetFsm(ownerType, {}); }
    virtual std::shared_ptr<FsmBase> GetFsm(TypeId ownerType, std::string_view name) const = 0;
    template <class T>
    std::shared_ptr<Fsm<T>> GetFsm(std::string_view name = {}) const {
        return std::static_pointer_cast<Fsm<T>>(GetFsm(TypeId::Of<T>(), name));
    }
    // In the order of their creation.
    virtual std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const = 0;

    template <class T>
    std::shared_ptr<Fsm<T>> CreateFsm(T* owner, const typename Fsm<T>::States& states) {
        return CreateFsm({}, owner, states);
    }
    template <class T>
    std::shared_ptr<Fsm<T>> CreateFsm(std::string name, T* owner, const typename Fsm<T>::States& states) {
        CheckUnused(TypeId::Of<T>(), name);
        const auto fsm = std::make_shared<Fsm<T>>(std::move(name), owner, states);
        Adopt(fsm);
        return fsm;
    }

    // Shuts the machine down and forgets it. False when there is none.
    bool DestroyFsm(TypeId ownerType) { return DestroyFsm(ownerType, {}); }
    virtual bool DestroyFsm(TypeId ownerType, std::string_view name) = 0;
    virtual bool DestroyFsm(const std::shared_ptr<FsmBase>& fsm) = 0;
    template <class T>
    bool DestroyFsm(std::string_view name = {}) {
        return DestroyFsm(TypeId::Of<T>(), name);
    }

protected:
    // Takes on a machine that has just been made.
    virtual void Adopt(std::shared_ptr<FsmBase> fsm) = 0;

private:
    void CheckUnused(TypeId ownerType, std::string_view name) const;
};

// The one manager that the framework makes. It updates the machines as a framework module.
class FsmManager final : public MallowModule, public IFsmManager {
public:
    using IFsmManager::DestroyFsm;
    using IFsmManager::GetFsm;

    int Count() const override { return static_cast<int>(_fsms.size()); }
    std::shared_ptr<FsmBase> GetFsm(TypeId ownerType, std::string_view name) const override;
    std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const override { return _fsms; }
    bool DestroyFsm(TypeId ownerType, std::string_view name) override;
    bool DestroyFsm(const std::shared_ptr<FsmBase>& fsm) override;

    int Priority() const override;
    Task OnInit() override;
    // The newest machine goes first. One that is created meanwhile waits for the next update.
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

protected:
    void Adopt(std::shared_ptr<FsmBase> fsm) override { _fsms.push_back(std::move(fsm)); }

private:
    std::vector<std::shared_ptr<FsmBase>> _fsms;
};

}  // namespace tallygrid::mallow
