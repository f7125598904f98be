#pragma once

#include "engine/graphics/graphic.h"

namespace tallygrid {

// Rules its rectangle into equal squares, edges included. All lines are equally thick on screen, at any zoom.
//
// Attributes: divisions (squares a side), thickness.
class GridLines : public Graphic {
public:
    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;

private:
    int _divisions = 1;
    float _thickness = 2;
};

}  // namespace tallygrid
