#pragma once

#include "engine/gui/gui_layer.h"

namespace tallygrid {

// For trying out artwork: shows a developer's button that flips the greying of the graphic on its object.
class TestUIGrey : public Component {
private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Ref<GuiLayer> _layer;
};

}  // namespace tallygrid
