#pragma once

#include "engine/core/ref.h"

namespace tallygrid {

// A `Ref` to a tracked object through an interface that is not itself `Tracked`.
template <class Interface>
class InterfaceRef {
public:
    // Throws `std::bad_cast` when the object behind the interface is not `Tracked`.
    InterfaceRef(Interface& target) : _target(&target), _life(dynamic_cast<const Tracked&>(target)) {}

    // Null once the target is gone.
    Interface* Get() const { return _life ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Interface* _target;
    Owner _life;
};

}  // namespace tallygrid
