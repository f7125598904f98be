#pragma once

#include <utility>

#include "engine/core/signal.h"

namespace tallygrid {

// A value that reports every assignment, even that of the value it already holds.
template <class T>
class EventData {
public:
    // The old value and the new.
    Signal<const T&, const T&> OnValueChange;

    const T& Value() const { return _value; }

    void SetValue(T value) {
        const T old = std::exchange(_value, value);
        OnValueChange.Emit(old, value);
    }

private:
    T _value{};
};

}  // namespace tallygrid
