/*
 * Holds the rules for a piece's state, working directly on the records. Lay is where position,
 * placed and completed change together, and the tray, the hint and the finish check all read those
 * marks.
 */
#include "screens/jigsaw/jigsaw_pieces.h"

#include "screens/jigsaw/jigsaw_manager.h"

namespace tallygrid::jigsaw_pieces {

SpritePtr PictureOf(const JigSawPieceInfo& piece) {
    const auto [x, y] = piece.PosCorrect;
    return JigsawManager::Ins()->GetJigsawPieceSpriteFromXY(piece.JigsawID, x, y);
}

void Lay(JigSawPieceInfo& piece, JigsawPiecePos cell) {
    piece.PosCurrent = cell;
    piece.SetPlaced(true);
    // Laying a piece elsewhere also takes the completed mark away again.
    piece.SetCompleted(cell == piece.PosCorrect);
}

std::vector<JigSawPieceInfo*> InTray(JigsawInfo& jigsaw) {
    std::vector<JigSawPieceInfo*> pieces = jigsaw.PuzzlePieceInfos.Values();
    std::erase_if(pieces, [](const JigSawPieceInfo* piece) {
        return piece->IsPlaced() || piece->PosCurrent != JigsawPiecePos{};
    });
    return pieces;
}

JigSawPieceInfo* NextToHint(JigsawInfo& jigsaw) {
    std::vector<JigSawPieceInfo*> open = jigsaw.PuzzlePieceInfos.Values();
    std::erase_if(open, [](const JigSawPieceInfo* piece) { return piece->IsCompleted(); });
    if (open.empty()) return nullptr;
    // A piece lying on a wrong slot goes before those in the tray; without one, the first
    // incomplete piece is taken.
    const auto misplaced = std::ranges::find_if(open, &JigSawPieceInfo::IsPlaced);
    return misplaced != open.end() ? *misplaced : open.front();
}

void CheckFinish(JigsawInfo& jigsaw) {
    if (!std::ranges::all_of(jigsaw.PuzzlePieceInfos.Values(), &JigSawPieceInfo::IsCompleted)) {
        jigsaw.Finish = false;
    } else if (jigsaw.PuzzlePieceInfos.Count() >= jigsaw_board::CellCount) {
        jigsaw.Finish = true;
    }
}

}  // namespace tallygrid::jigsaw_pieces
