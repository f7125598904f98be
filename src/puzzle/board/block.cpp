/*
 * Reports pointer contact to the play screen by the cell's position, and changes the cell's mark
 * when asked. The pointer handlers paint nothing themselves. `TryPaintBlock` changes the mark and
 * reports the old and new types, while `SetType` alone changes it without an event.
 * `getBlockIndex` has to run first, since these events carry the position that it sets.
 */
#include "puzzle/board/block.h"

#include "engine/templates/binder.h"
#include "framework/messaging/event_center.h"
#include "puzzle/board/x_effect.h"
#include "puzzle/play/game_board.h"

namespace tallygrid {

// Groups, and cells within a group, are numbered row by row, and the group side must divide the
// map side. With a map of 10 and groups of 5 there are 2 groups a side, so cell 7 of group 3 is
// row 5 + 1 = 6, column 5 + 2 = 7.
void Block::getBlockIndex(const BoardSize& size, int contentIndex, int blockIndex) {
    const int groupSide = size.contentSize;
    const int groupsASide = size.mapSize / groupSide;
    _point = {contentIndex / groupsASide * groupSide + blockIndex / groupSide,
              contentIndex % groupsASide * groupSide + blockIndex % groupSide};
}

void Block::SetType(BlockType type) {
    if (std::exchange(m_type, type) == type) return;
    // The player's own cross has to be there at once; those that the game adds follow the stroke.
    X->Object().Require<X_Effect>().SetEnabled(type == BlockType::AutoX);
    X->Object().SetActive(IsCross(type));
    Black->Object().SetActive(type == BlockType::Black);
}

bool Block::TryPaintBlock(ClickType clickState) {
    const GameBoard& screen = *GameBoard::Ins();
    if (screen.HasGirdUsedTip(Row(), Column())) return false;

    const BlockType oldType = m_type;
    // A stroke clears just the marks of its own mode: in block mode a crossed cell stays as it is.
    // While the stroke is still `cannotConfirm`, both branches below are open, so an empty cell
    // gets filled and a black one cleared.
    const bool holdsOwnMark = screen.IsBlockMode() ? oldType == BlockType::Black : IsCross(oldType);
    if (oldType == BlockType::Empty && clickState != ClickType::cancle) {
        SetType(screen.IsBlockMode() ? BlockType::Black : BlockType::X);
    } else if (holdsOwnMark && clickState != ClickType::choose) {
        SetType(BlockType::Empty);
    } else {
        return false;
    }
    SendMessageToGameBoard(oldType);
    return true;
}

void Block::SendMessageToGameBoard(BlockType oldType) const {
    GameBoard::EventChangeBlockState.Trigger(oldType, m_type, Row(), Column());
}

void Block::SetOpacity(float opacity) {
    Black->SetAlpha(opacity);
    X->SetAlpha(opacity);
}

void Block::SendBlockPosToGameBoard(Vec2 pos) {
    EventCenter::Broadcast(EventDefine::SendBlockPos, pos);
}

void Block::SendVector2ToLogic() const {
    EventCenter::Broadcast(EventDefine::BlockPos_2, Vec2(Row(), Column()));
}

void Block::Bind(Binder& bind) {
    bind.Field("Black", Black);
    bind.Field("X", X);
}

void Block::OnPointerDown(PointerEvent& event) {
    if (event.Finger == 0) GameBoard::EventBlockPointDown.Trigger(_point);
}

// Sent whether or not a stroke is under way; the listener has to know that.
void Block::OnPointerEnter(PointerEvent& event) {
    if (event.Finger == 0) GameBoard::EventBlockPointEnter.Trigger(_point);
}

}  // namespace tallygrid
