#pragma once

#include <memory>
#include <string>

#include "framework/mallow/mallow_exception.h"

namespace tallygrid::mallow {

// Holds the service that the application puts behind a group of utility functions.
template <class Helper>
class HelperSlot {
public:
    constexpr explicit HelperSlot(const char* name) : _name(name) {}

    void Set(std::shared_ptr<Helper> helper) { _helper = std::move(helper); }

    // Throws `MallowException` while there is no helper.
    std::shared_ptr<Helper> operator->() const {
        if (!_helper) throw MallowException(std::string(_name) + " helper is invalid.");
        return _helper;
    }

private:
    const char* _name;
    std::shared_ptr<Helper> _helper;
};

}  // namespace tallygrid::mallow
