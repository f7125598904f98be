#pragma once

#include "engine/graphics/image.h"
#include "engine/widgets/list_view.h"
#include "game/progress/jigsaw_info.h"

namespace tallygrid {

// The picture of one piece: an item of the tray, or the copy that floats above the finger.
class JigsawPieceCell : public Component, public CellView<JigSawPieceInfo*> {
public:
    JigSawPieceInfo* GetPieceInfo() const { return _data; }
    void ShowPicture(SpritePtr picture) { IconJigsawPiece->SetSprite(std::move(picture)); }

    void UpdateCell(int index, JigSawPieceInfo* const& piece) override;
    void Bind(Binder& bind) override;

private:
    Ref<Image> IconJigsawPiece;
    JigSawPieceInfo* _data = nullptr;
};

}  // namespace tallygrid
