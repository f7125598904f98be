#include "game/progress/jigsaw_info.h"

#include <algorithm>

#include "engine/platform/plain_text.h"
#include "engine/platform/random.h"
#include "game/loading/load_error.h"

namespace tallygrid {
namespace {

JigSawPieceInfo ReadPiece(const JObject& saved, int jigsawID) {
    JigSawPieceInfo piece;
    piece.JigsawID = jigsawID;
    piece.PosCorrect = {saved["X_Correct"].AsInt(), saved["Y_Correct"].AsInt()};
    piece.PosCurrent = {saved["X_Current"].AsInt(), saved["Y_Current"].AsInt()};
    piece.SetCompleted(saved["isCompleted"].AsBool());
    piece.SetPlaced(saved["isPlaced"].AsBool());
    return piece;
}

JObject WritePiece(const JigSawPieceInfo& piece) {
    return {{"X_Correct", piece.PosCorrect.x},    {"Y_Correct", piece.PosCorrect.y},
            {"X_Current", piece.PosCurrent.x},    {"Y_Current", piece.PosCurrent.y},
            {"isCompleted", piece.IsCompleted()}, {"isPlaced", piece.IsPlaced()}};
}

}  // namespace

void JigSawPieceInfo::SetCompleted(bool completed) {
    _isCompleted = completed;
    if (completed) _isPlaced = true;
}

void JigSawPieceInfo::SetPlaced(bool placed) {
    _isPlaced = placed;
    if (placed) return;
    _isCompleted = false;
    PosCurrent = {};
}

void JigsawInfo::InitInfo(const JObject& json) {
    Finish = json["Finish"].OptBool();
    for (const JMember& piece : json["PuzzlePieceInfo"].OptObject().Members()) {
        ReadingAt("piece " + piece.Name, [&] {
            const int number = plain_text::ParseNumber<int>(piece.Name).value_or(0);
            PuzzlePieceInfos.Add(number, ReadPiece(piece.Node.AsObject(), Data->ID));
        });
    }
}

JObject JigsawInfo::ToJson() const {
    JObject json{{"Finish", Finish}};
    if (PuzzlePieceInfos.IsEmpty()) return json;

    JObject pieces;
    for (const auto& [number, piece] : PuzzlePieceInfos) pieces.Set(number, WritePiece(piece));
    json.Add("PuzzlePieceInfo", pieces);
    return json;
}

std::vector<JigsawPiecePos> JigsawInfo::CandidateCells() const {
    std::vector<JigsawPiecePos> cells = jigsaw_board::EdgeCells();
    for (const auto& [number, piece] : PuzzlePieceInfos) {
        for (const JigsawPiecePos touching : jigsaw_board::TouchingCells(piece.PosCorrect)) {
            if (std::ranges::find(cells, touching) == cells.end()) cells.push_back(touching);
        }
    }
    for (const auto& [number, piece] : PuzzlePieceInfos) std::erase(cells, piece.PosCorrect);
    return cells;
}

JigSawPieceInfo* JigsawInfo::AddRandomPiece() {
    const std::vector<JigsawPiecePos> cells = CandidateCells();
    if (cells.empty()) return nullptr;

    JigSawPieceInfo piece;
    piece.JigsawID = JigsawIndex;
    piece.PosCorrect = cells[random::Range(0, static_cast<int>(cells.size()))];

    // Saved pieces may be numbered with gaps.
    int number = PuzzlePieceInfos.Count() + 1;
    while (PuzzlePieceInfos.Contains(number)) ++number;
    return &PuzzlePieceInfos.Add(number, piece);
}

}  // namespace tallygrid
