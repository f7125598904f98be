#pragma once

#include "engine/scene/component.h"

namespace tallygrid {

// A tip or page from which the player started a level. It leaves itself with the progress module, so that the
// play screen can tell it of the win without knowing what it is.
class LevelOpener : public Component {
public:
    virtual void OnGameWin() = 0;
};

}  // namespace tallygrid
