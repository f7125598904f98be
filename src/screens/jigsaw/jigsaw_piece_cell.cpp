/*
 * Binds a tray item to a piece's record, keeping the pointer that a drag later fetches through
 * GetPieceInfo, and shows the picture of that piece.
 */
#include "screens/jigsaw/jigsaw_piece_cell.h"

#include <fmt/format.h>

#include "engine/templates/binder.h"
#include "screens/jigsaw/jigsaw_pieces.h"

namespace tallygrid {

void JigsawPieceCell::UpdateCell(int index, JigSawPieceInfo* const& piece) {
    _data = piece;
    Object().SetName(fmt::format("Piece{}", index + 1));
    ShowPicture(jigsaw_pieces::PictureOf(*piece));
}

void JigsawPieceCell::Bind(Binder& bind) {
    bind.Field("IconJigsawPiece", IconJigsawPiece);
}

}  // namespace tallygrid
