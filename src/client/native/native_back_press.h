#pragma once

#include "engine/scene/component.h"

namespace tallygrid {

// Hands a press of the back key that no screen took to the host, which decides what quitting means.
class NativeBackPress : public Component {
protected:
    void OnUpdate() override;
};

}  // namespace tallygrid
