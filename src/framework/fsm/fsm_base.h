#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/fsm/variable.h"
#include "framework/types/type_id.h"

namespace tallygrid::mallow {

// What is the same for state machines of every owner type: a name, named data, and the way to drive them.
// Bad input throws `MallowException` and changes nothing.
class FsmBase {
public:
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;
    virtual ~FsmBase() = default;

    const std::string& Name() const { return _name; }
    TypeId OwnerType() const { return _ownerType; }
    // The owner type's full name, then a dot and the name unless that is empty.
    std::string FullName() const;

    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual std::optional<std::string> CurrentStateName() const = 0;
    // Seconds of scaled time since the current state was entered.
    virtual float CurrentStateTime() const = 0;

    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;

    bool HasData(std::string_view name) const;
    // Null when there is none.
    std::shared_ptr<Variable> GetData(std::string_view name) const;
    void SetData(std::string_view name, std::shared_ptr<Variable> data);
    bool RemoveData(std::string_view name);

    // Throws `std::bad_cast` when the data is of another class.
    template <class TData>
    std::shared_ptr<TData> GetData(std::string_view name) const {
        const std::shared_ptr<Variable> data = GetData(name);
        return data ? std::shared_ptr<TData>(data, &dynamic_cast<TData&>(*data)) : nullptr;
    }

protected:
    FsmBase(std::string name, TypeId ownerType) : _name(std::move(name)), _ownerType(ownerType) {}

    void ClearData() { _datas.clear(); }

private:
    std::string _name;
    TypeId _ownerType;
    std::map<std::string, std::shared_ptr<Variable>> _datas;
};

}  // namespace tallygrid::mallow
