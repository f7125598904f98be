#pragma once

#include "engine/input/pointer.h"
#include "screens/jigsaw/jigsaw_piece_in_board_icon_info.h"

namespace tallygrid {

// What dragging a piece from the tray and from the board share: the click of press and release, the copy
// that floats above the finger or under the mouse's pointer, and the preview of the slot under that copy.
class PieceDrag : public Component, public PressHandler, public DragHandler {
public:
    // From the finger to the floating copy, which the finger would otherwise hide.
    static constexpr Vec2 offsetY{0, 150};
    // A mouse's pointer hides nothing, and the copy sits right under it.
    static Vec2 CopyOffset(const PointerEvent& event) { return event.FromMouse ? Vec2(0) : offsetY; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    // Shows the floating copy, on this object at first.
    void Lift(const JigSawPieceInfo& piece) const;
    void Carry(const JigSawPieceInfo& piece, const PointerEvent& event);
    void ClosePreview();
    // Lays the piece on a slot that can take it.
    static void Drop(JigSawPieceInfo& piece, JigsawPieceInBoardIconInfo& slot);

private:
    void Preview(const JigSawPieceInfo& piece, JigsawPieceInBoardIconInfo* slot);

    Ref<JigsawPieceInBoardIconInfo> shadownIcon;
};

}  // namespace tallygrid
