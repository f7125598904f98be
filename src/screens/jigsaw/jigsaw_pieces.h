#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/progress/jigsaw_info.h"

// What the jigsaw page reads from the records of the pieces, and how it changes them.
namespace tallygrid::jigsaw_pieces {

SpritePtr PictureOf(const JigSawPieceInfo& piece);

// Puts the piece on a cell. On its own cell it is completed.
void Lay(JigSawPieceInfo& piece, JigsawPiecePos cell);

// In the order in which they were won.
std::vector<JigSawPieceInfo*> InTray(JigsawInfo& jigsaw);
// The first misplaced piece, else the first in the tray. Null when all are completed.
JigSawPieceInfo* NextToHint(JigsawInfo& jigsaw);

// Sets `Finish` for a whole picture and clears it for any piece that is not completed.
void CheckFinish(JigsawInfo& jigsaw);

}  // namespace tallygrid::jigsaw_pieces
