#pragma once

#include "engine/graphics/image.h"
#include "game/progress/jigsaw_info.h"

namespace tallygrid {

// One slot of a jigsaw board: empty, previewed under a dragged piece, or holding a piece. Its drag handler is
// enabled exactly while it holds a piece that belongs elsewhere, and such a piece shows a rim.
//
// Attribute: spriteNormal, the shape of the empty slot.
class JigsawPieceInBoardIconInfo : public Component {
public:
    // The slot at a screen point, or null.
    static JigsawPieceInBoardIconInfo* At(Vec2 screenPoint);

    // Shows what the records of the jigsaw say of this slot. A piece found on its own slot becomes completed.
    void Init(int jigsawBoardId);
    // Shows no piece. The records and the drag handler stay as they are.
    void ShowEmpty();

    JigsawPiecePos Position() const { return jigsaw_board::GetXYFromID(id); }
    // The piece that the records have lying here, or null.
    JigSawPieceInfo* Piece() const;
    const SpritePtr& Picture() const { return ImageJigsaw->GetSprite(); }
    bool isJigsawPieceNull() const { return Picture() == spriteNormal; }
    bool CanTake(const JigSawPieceInfo& piece) const;

    void SetIsCanDrag(bool canDrag);
    void SetDropShadow(bool isOn) { Shadow->SetActive(isOn); }
    // Begin and end the preview of an empty slot.
    void ShowShadown();
    void CloseShadown();
    // Celebrates a piece that has found its slot.
    void DoEffect();

    void Bind(Binder& bind) override;

    // The index of the cell.
    int id = 0;
    // The jigsaw on display.
    int JigSawBoardID = 0;

private:
    void OpenShdownCompotent(bool isOpen);

    Ref<Image> ImageJigsaw;
    Ref<SceneObject> Shadow;
    Ref<SceneObject> _rim;
    SpritePtr spriteNormal;
};

}  // namespace tallygrid
