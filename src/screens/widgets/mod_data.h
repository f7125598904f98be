#pragma once

#include "engine/core/color.h"
#include "framework/util/singleton.h"

namespace tallygrid {

// The colours of the board's clue strips, as the scene sets them. Each is an attribute.
class ModData : public Singleton<ModData> {
public:
    // The strip of an unfinished line, and of a finished one.
    Color color_normal;
    Color color_grey;
    // The clues of a line that a hint finished, and of one restored as finished.
    Color color_TipGreen;
    Color color_fontGrey;
    Color color_selected;
    Color color_transparent;

    void Bind(Binder& bind) override;
};

}  // namespace tallygrid
