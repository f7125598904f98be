#pragma once

#include "engine/scene/component.h"

namespace tallygrid {

// Stretches its panel over the safe area, and on the sides that it names on to the edge of the game area.
//
// Attributes: ExtendToTop, ExtendToBottom, ExtendToLeft, ExtendToRight.
class FullScreen : public Component {
public:
    void Stretch();

    void Bind(Binder& bind) override;

private:
    void OnEnable() override { Stretch(); }
    void OnResize() override { Stretch(); }

    bool ExtendToTop = false;
    bool ExtendToBottom = false;
    bool ExtendToLeft = false;
    bool ExtendToRight = false;
    // The panel's own change of size must not stretch it again.
    bool _isStretching = false;
};

}  // namespace tallygrid
