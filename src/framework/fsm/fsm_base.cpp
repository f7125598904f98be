/*
 * Keeps a machine's named data in a map. Each access by name builds its key with `DataKey`, so an
 * empty name throws before the map is touched.
 */
#include "framework/fsm/fsm_base.h"

#include "framework/mallow/mallow_exception.h"
#include "framework/mallow/utility/text.h"

namespace tallygrid::mallow {
namespace {

std::string DataKey(std::string_view name) {
    if (name.empty()) throw MallowException("Data name is invalid.");
    return std::string(name);
}

}  // namespace

std::string FsmBase::FullName() const {
    return Utility::Text::GetFullName(_ownerType, _name);
}

bool FsmBase::HasData(std::string_view name) const {
    return _datas.contains(DataKey(name));
}

std::shared_ptr<Variable> FsmBase::GetData(std::string_view name) const {
    const auto found = _datas.find(DataKey(name));
    return found == _datas.end() ? nullptr : found->second;
}

void FsmBase::SetData(std::string_view name, std::shared_ptr<Variable> data) {
    // Replaces what the name held. A null pointer is stored too: `HasData` is then true though
    // `GetData` gives null.
    _datas[DataKey(name)] = std::move(data);
}

bool FsmBase::RemoveData(std::string_view name) {
    return _datas.erase(DataKey(name)) > 0;
}

}  // namespace tallygrid::mallow
