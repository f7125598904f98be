#pragma once

#include <optional>
#include <vector>

#include "client/core/saved_part.h"
#include "framework/json/j_object.h"
#include "framework/util/ordered_map.h"
#include "game/progress/content_rows.h"
#include "game/progress/jigsaw_board.h"

namespace tallygrid {

// One earned piece: in the tray, on some cell of the board, or completed on its own.
class JigSawPieceInfo {
public:
    bool IsCompleted() const { return _isCompleted; }
    // Completing a piece also places it.
    void SetCompleted(bool completed);

    bool IsPlaced() const { return _isPlaced; }
    // Back in the tray a piece is not completed, and its current cell is (0, 0).
    void SetPlaced(bool placed);

    int JigsawID = 0;
    JigsawPiecePos PosCorrect;
    JigsawPiecePos PosCurrent;

private:
    bool _isCompleted = false;
    bool _isPlaced = false;
};

// The pieces that one jigsaw has earned.
struct JigsawInfo {
    explicit JigsawInfo(const JigsawData& data) : JigsawIndex(data.ID), Data(&data) {}

    void InitInfo(const SavedPart& json);
    JObject ToJson() const;
    bool IsWorthSaving() const { return !PuzzlePieceInfos.IsEmpty(); }

    // Where the next piece may belong: the free cells on the border or beside an earned piece.
    std::vector<JigsawPiecePos> CandidateCells() const;
    // None when the jigsaw has all its pieces.
    std::optional<JigsawPiecePos> RandomCandidate() const;
    // Earns the piece of a random candidate cell. Null when the jigsaw has all its pieces.
    JigSawPieceInfo* AddRandomPiece();

    int JigsawIndex;
    const JigsawData* Data;
    // Every piece sits in its own cell. The jigsaw screen keeps this.
    bool Finish = false;
    // Numbered from 1 in the order in which they were won.
    OrderedMap<int, JigSawPieceInfo> PuzzlePieceInfos;
};

}  // namespace tallygrid
