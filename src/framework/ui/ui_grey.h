#pragma once

namespace tallygrid {

class Graphic;
class Selectable;

// Shows pictures and buttons without their colours.
class UIGrey {
public:
    static bool IsGrey(const Graphic& image);
    static void SetGreyMaterail(Graphic& image, bool grey);

    // Switches the button on or off, and greys its own graphic and the active ones below it while it is off.
    static void SetBtnDisableGrey(Selectable& button, bool enable);
};

}  // namespace tallygrid
