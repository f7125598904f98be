/*
 * Draws one board slot from the records and answers whether a dragged piece may be dropped on it.
 * Init is the way back to the recorded state: it looks up the piece, lays it, and sets picture,
 * shadow, rim and drag handler to match. Whether a slot looks empty is read from its sprite alone,
 * so it can differ from what Piece returns.
 */
#include "screens/jigsaw/jigsaw_piece_in_board_icon_info.h"

#include "client/core/client.h"
#include "engine/scene/screen.h"
#include "engine/templates/binder.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "screens/currency/effect_manager.h"
#include "screens/jigsaw/jigsaw_board_drag_ctrl.h"
#include "screens/jigsaw/jigsaw_pieces.h"

namespace tallygrid {
namespace {

constexpr Color PreviewColor = Color::FromBytes(200, 210, 220);
constexpr float BurstScale = 1.5f;
constexpr int VibrationDuration = 10;
constexpr int VibrationAmplitude = 1;

}  // namespace

JigsawPieceInBoardIconInfo* JigsawPieceInBoardIconInfo::At(Vec2 screenPoint) {
    const Collider* hit = Collider::At(screen::ToWorld(screenPoint));
    if (!hit || hit->Object().Tag() != "Jigsaw") return nullptr;
    return hit->Object().GetComponent<JigsawPieceInBoardIconInfo>();
}

void JigsawPieceInBoardIconInfo::Init(int jigsawBoardId) {
    // Piece reads this ID, so it is set before the lookup.
    JigSawBoardID = jigsawBoardId;
    JigSawPieceInfo* piece = Piece();
    if (!piece) {
        ShowEmpty();
        SetIsCanDrag(false);
        return;
    }
    jigsaw_pieces::Lay(*piece, Position());
    ImageJigsaw->SetSprite(jigsaw_pieces::PictureOf(*piece));
    OpenShdownCompotent(true);
    // Has to follow OpenShdownCompotent, which has just switched the drop shadow on.
    if (piece->IsCompleted()) SetDropShadow(false);
    SetIsCanDrag(!piece->IsCompleted());
}

void JigsawPieceInBoardIconInfo::ShowEmpty() {
    // This sprite is the mark that isJigsawPieceNull tests; clearing the colour alone would leave
    // the slot counting as filled.
    ImageJigsaw->SetSprite(spriteNormal);
    OpenShdownCompotent(false);
    _rim->SetActive(false);
}

JigSawPieceInfo* JigsawPieceInBoardIconInfo::Piece() const {
    const auto [x, y] = Position();
    return Client::Ins->Game->GetJigSawPieceInfoFromXY(JigSawBoardID, true, x, y);
}

// A slot can look empty while the records have a piece on it: the dragged piece's own slot, and the home of a
// piece that the magnet is pulling there.
bool JigsawPieceInBoardIconInfo::CanTake(const JigSawPieceInfo& piece) const {
    // The dragged piece may return to its own slot, as the record found there is the piece itself;
    // another piece's record refuses it.
    if (JigSawBoardID != piece.JigsawID || !isJigsawPieceNull()) return false;
    const JigSawPieceInfo* lying = Piece();
    return !lying || lying == &piece;
}

void JigsawPieceInBoardIconInfo::SetIsCanDrag(bool canDrag) {
    _rim->SetActive(canDrag);
    Object().Require<JigsawBoardDragCtrl>().SetEnabled(canDrag);
}

void JigsawPieceInBoardIconInfo::ShowShadown() {
    ImageJigsaw->SetColor(PreviewColor);
}

void JigsawPieceInBoardIconInfo::CloseShadown() {
    // By the time a preview ends, a piece may have been dropped here, and clearing the colour
    // would make it invisible.
    if (isJigsawPieceNull()) ImageJigsaw->SetColor(Color::Clear());
}

void JigsawPieceInBoardIconInfo::DoEffect() {
    // The local position is relative to the parent, so the effect is given that same parent.
    EffectManager::Ins()->PlayEffect(FX::EffectType::jigsaw, Object().LocalPosition(), BurstScale,
                                     Object().Parent());
    PlayerModule::Vibration(VibrationDuration, VibrationAmplitude);
}

void JigsawPieceInBoardIconInfo::Bind(Binder& bind) {
    bind.Field("ImageJigsaw", ImageJigsaw);
    bind.Field("Shadow", Shadow);
    bind.Field("Rim", _rim);
    bind.Value("spriteNormal", spriteNormal);
}

void JigsawPieceInBoardIconInfo::OpenShdownCompotent(bool isOpen) {
    ImageJigsaw->SetColor(isOpen ? Color::White() : Color::Clear());
    SetDropShadow(isOpen);
}

}  // namespace tallygrid
