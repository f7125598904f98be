#pragma once

#include "engine/widgets/list_view.h"
#include "screens/jigsaw/piece_drag.h"

namespace tallygrid {

enum class JigsawCellState { None, Scroll, Drag };

// Drags a piece out of the tray, or scrolls the tray when the finger sets out sideways. The parent object
// carries the item's `JigsawPieceCell`.
class JigsawDragCtrl : public PieceDrag {
public:
    void Bind(Binder& bind) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void OnCreate() override;
    void Decide(PointerEvent& event);
    void DropAt(Vec2 screenPoint);
    void SetState(JigsawCellState state);
    // The item hides while its piece is dragged.
    void ResetState();

    Ref<ListView> scroller;
    Ref<SceneObject> contentGO;

    JigsawCellState _state = JigsawCellState::None;
    int _finger = 0;
    Vec2 startPos{0};
    JigSawPieceInfo* _pieceInfo = nullptr;
};

}  // namespace tallygrid
