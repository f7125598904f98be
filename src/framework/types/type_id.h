#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/class_name.h"

namespace tallygrid {

// A type as a value, for choosing a type while the program runs. `TypeId()` stands for no type and tests
// false.
class TypeId {
public:
    TypeId() = default;

    template <class T>
    static TypeId Of() {
        return TypeId(typeid(T), [] { throw static_cast<T*>(nullptr); });
    }

    explicit operator bool() const { return _throwPointer != nullptr; }
    bool operator==(const TypeId& other) const { return *_info == *other._info; }

    const std::type_info& Info() const { return *_info; }
    std::string FullName() const { return FullTypeName(*_info); }

    // Whether the type is `Base` or derives from it. Slow: without an object to cast, only a catch clause can
    // tell.
    template <class Base>
    bool IsA() const {
        try {
            if (_throwPointer) _throwPointer();
        } catch (const Base*) {
            return true;
        } catch (...) {
        }
        return false;
    }

private:
    TypeId(const std::type_info& info, void (*throwPointer)()) : _info(&info), _throwPointer(throwPointer) {}

    const std::type_info* _info = &typeid(void);
    void (*_throwPointer)() = nullptr;
};

}  // namespace tallygrid
