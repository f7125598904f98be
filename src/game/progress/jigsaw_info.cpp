#include "game/progress/jigsaw_info.h"

#include <algorithm>

#include "engine/platform/plain_text.h"
#include "engine/platform/random.h"

namespace tallygrid {
namespace {

// A piece is read whole or not at all.
std::optional<JigSawPieceInfo> ReadPiece(const SavedPart& saved, int jigsawID) {
    if (!saved.Require({"X_Correct", "Y_Correct", "X_Current", "Y_Current", "isCompleted", "isPlaced"}))
        return std::nullopt;
    const std::optional<int> xCorrect = saved.GetInt("X_Correct");
    const std::optional<int> yCorrect = saved.GetInt("Y_Correct");
    const std::optional<int> xCurrent = saved.GetInt("X_Current");
    const std::optional<int> yCurrent = saved.GetInt("Y_Current");
    const std::optional<bool> isCompleted = saved.GetBool("isCompleted");
    const std::optional<bool> isPlaced = saved.GetBool("isPlaced");
    if (!xCorrect || !yCorrect || !xCurrent || !yCurrent || !isCompleted || !isPlaced) return std::nullopt;

    JigSawPieceInfo piece;
    piece.JigsawID = jigsawID;
    piece.PosCorrect = {*xCorrect, *yCorrect};
    piece.PosCurrent = {*xCurrent, *yCurrent};
    piece.SetCompleted(*isCompleted);
    piece.SetPlaced(*isPlaced);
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

void JigsawInfo::InitInfo(const SavedPart& json) {
    Finish = json.Bool("Finish");
    const SavedPart pieces = json.Object("PuzzlePieceInfo");
    for (const std::string& name : pieces.Names()) {
        pieces.Guard(name, [&] {
            const std::optional<int> read = plain_text::ParseNumber<int>(name);
            if (!read) pieces.Note(name, "is no piece number, and the piece is taken as number 0");
            const int number = read.value_or(0);
            if (std::optional<JigSawPieceInfo> piece = ReadPiece(pieces.Object(name), Data->ID))
                PuzzlePieceInfos.Add(number, *piece);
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
