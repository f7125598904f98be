#pragma once

#include "screens/jigsaw/piece_drag.h"

namespace tallygrid {

// Drags the piece of its slot to an empty slot, or off the board and so back into the tray. The records
// change only on release.
class JigsawBoardDragCtrl : public PieceDrag {
public:
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void OnDisable() override;
    JigsawPieceInBoardIconInfo& Slot() const { return Object().Require<JigsawPieceInBoardIconInfo>(); }

    // Null between drags.
    JigSawPieceInfo* _held = nullptr;
};

}  // namespace tallygrid
