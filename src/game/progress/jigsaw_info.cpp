#include "game/progress/jigsaw_info.h"

#include <algorithm>

#include "engine/platform/random.h"

namespace tallygrid {
namespace {

// The game writes every member of a piece, so a missing one is noted too.
std::optional<int> NeededInt(const SavedPart& saved, std::string_view name) {
    return saved.Require({name}) ? saved.GetInt(name) : std::nullopt;
}

std::optional<bool> NeededBool(const SavedPart& saved, std::string_view name) {
    return saved.Require({name}) ? saved.GetBool(name) : std::nullopt;
}

std::optional<JigsawPiecePos> NeededCell(const SavedPart& saved, std::string_view x, std::string_view y) {
    const std::optional<int> column = NeededInt(saved, x);
    const std::optional<int> row = NeededInt(saved, y);
    if (!column || !row) return std::nullopt;
    return JigsawPiecePos{*column, *row};
}

struct SavedPiece {
    JigSawPieceInfo Piece;
    bool IsOwnCellKnown;
};

// A piece comes only from a won level, which gives no second one, so a member that cannot be read costs only
// itself. A flag is then told by the cells; a piece whose current cell is unknown goes back to the tray. An
// own cell that cannot be read is unknown, unless the piece was completed where it lies.
SavedPiece ReadPiece(const SavedPart& saved, int jigsawID) {
    const std::optional<JigsawPiecePos> correct = NeededCell(saved, "X_Correct", "Y_Correct");
    const std::optional<JigsawPiecePos> current = NeededCell(saved, "X_Current", "Y_Current");
    const std::optional<bool> isCompleted = NeededBool(saved, "isCompleted");
    const std::optional<bool> isPlaced = NeededBool(saved, "isPlaced");

    JigSawPieceInfo piece;
    piece.JigsawID = jigsawID;
    piece.PosCurrent = current.value_or(JigsawPiecePos{});
    const bool placed = current && isPlaced.value_or(jigsaw_board::Contains(*current));
    piece.PosCorrect = correct.value_or(isCompleted == true && placed ? *current : JigsawPiecePos{});
    piece.SetCompleted(isCompleted.value_or(placed && piece.PosCurrent == piece.PosCorrect));
    piece.SetPlaced(placed);
    return {piece, correct || piece.PosCorrect != JigsawPiecePos{}};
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
    std::vector<int> withoutOwnCell;
    for (const auto& [name, read] : pieces.NumberedMembers()) {
        pieces.Guard(name, [&] {
            if (!read) pieces.Note(name, "is no piece number, and the piece is taken as number 0");
            const int number = read.value_or(0);
            const std::optional<SavedPart> saved = pieces.GetObject(name);
            if (!saved) return;
            const SavedPiece piece = ReadPiece(*saved, Data->ID);
            PuzzlePieceInfos.Add(number, piece.Piece);
            if (!piece.IsOwnCellKnown) withoutOwnCell.push_back(number);
        });
    }
    // As for a new piece, once the cells of all the others are known.
    for (const int number : withoutOwnCell) {
        JigSawPieceInfo& piece = *PuzzlePieceInfos.Find(number);
        const std::optional<JigsawPiecePos> cell = RandomCandidate();
        if (!cell) continue;
        piece.PosCorrect = *cell;
        piece.SetCompleted(piece.IsPlaced() && piece.PosCurrent == *cell);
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

std::optional<JigsawPiecePos> JigsawInfo::RandomCandidate() const {
    const std::vector<JigsawPiecePos> cells = CandidateCells();
    if (cells.empty()) return std::nullopt;
    return cells[random::Range(0, static_cast<int>(cells.size()))];
}

JigSawPieceInfo* JigsawInfo::AddRandomPiece() {
    const std::optional<JigsawPiecePos> cell = RandomCandidate();
    if (!cell) return nullptr;

    JigSawPieceInfo piece;
    piece.JigsawID = JigsawIndex;
    piece.PosCorrect = *cell;

    // Saved pieces may be numbered with gaps.
    int number = PuzzlePieceInfos.Count() + 1;
    while (PuzzlePieceInfos.Contains(number)) ++number;
    return &PuzzlePieceInfos.Add(number, piece);
}

}  // namespace tallygrid
