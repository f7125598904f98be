/*
 * Shows one jigsaw of the list: its title, background, board slots and tray of waiting pieces.
 * UpdateCell takes the jigsaw's data and redraws all of these; OnStart creates the board's items.
 * After that, drag events move the floating piece, and refresh events reload the tray and the
 * shadows. Placement and Finish live in the game's record, reached through Info(), and the view is
 * rebuilt from it.
 */
#include "screens/jigsaw/jigsaw_cell.h"

#include "client/core/client.h"
#include "client/native/native_module.h"
#include "engine/templates/binder.h"
#include "framework/localization/localized_util.h"
#include "game/progress/game_module.h"
#include "screens/home/select_scroller_page.h"
#include "screens/jigsaw/jigsaw_manager.h"
#include "screens/jigsaw/jigsaw_piece_cell.h"
#include "screens/jigsaw/jigsaw_piece_in_board_icon_info.h"
#include "screens/jigsaw/jigsaw_pieces.h"
#include "screens/widgets/event_manager.h"

namespace tallygrid {

void JigsawCell::UpdateCell(int, const JigsawData* const& data) {
    LandFlight();
    // The comparison needs the old _data, so it comes before the assignment; an update with the
    // same jigsaw does not send the tray back to its start. The calls further down need the new
    // _data, because they look everything up by its ID.
    if (data != _data) JigsawPieceCellScroll->JumpTo(0);
    _data = data;
    InitInfo();
    InitJigsawPieceCellView();
    RefreshSlots();
    OnJigsaBoradChange(data->ID);
}

void JigsawCell::Bind(Binder& bind) {
    bind.Field("JigsawPieceCellScroll", JigsawPieceCellScroll);
    bind.Field("JigsawPieceDragDispatch", JigsawPieceDragDispatch);
    bind.Field("SelectedJigsawCell", SelectedJigsawCell);
    bind.Field("TxtTitle", TxtTitle);
    bind.Field("Imgbackground", Imgbackground);
    bind.Field("Imgbackground2", Imgbackground2);
    bind.Field("StartEffectPos", StartEffectPos);
    bind.Field("BtnTips", btnTips);
    bind.Field("GoBottom", GoBottom);
    bind.Field("GoTipsBtnMask", GoTipsBtnMask);
    bind.Field("EmptyTrayNote", _emptyTrayNote);
    bind.Field("FinishedButtons", _finishedButtons);
    bind.Handler("OnTipsClick", &JigsawCell::OnTipsClick);
    bind.Handler("OnReplayBtnClick", &JigsawCell::OnReplayBtnClick);
    bind.Handler("OnShareBtnClick", &JigsawCell::OnShareBtnClick);
}

void JigsawCell::OnCreate() {
    EventManager::JigsawItem_OnCellDragBegin.Register(this, &JigsawCell::OnCellDragBeginEvent);
    EventManager::JigsawItem_OnCellDraging.Register(this, &JigsawCell::OnCellDragingEvent);
    EventManager::JigsawItem_OnCellDragEnd.Register(this, &JigsawCell::OnCellDragEndEvent);
    EventManager::JigsawItem_OnCellDragCancel.Register(this, &JigsawCell::OnCellDragCancelEvent);
    EventManager::jigsawItem_ShadownRefresh.Register(this, &JigsawCell::ShadowRefresh);
    EventManager::MainBoardPageChange.Register(this, &JigsawCell::MainBoardPageChangeEvent);
}

void JigsawCell::OnStart() {
    // This listener and the item creation below both use _data unchecked, so UpdateCell must have
    // run before them.
    GameModule::EventOnRefreshJigsawPieceList.Register(this, &JigsawCell::InitJigsawPieceCellView);
    InitAndCreatJigsawItem();
    EventManager::jigsawItem_ShadownRefresh.Trigger();
}

void JigsawCell::InitAndCreatJigsawItem() {
    JigsawManager::Ins()->CreatPuzzleItem(_data->ID, Imgbackground->Object());
}

void JigsawCell::OnUpdate() {
    JigsawGuide();
    GoTipsBtnMask->SetActive(!Client::Ins->Game->IsExitCanTipsPiece(_data->ID));
}

JigsawInfo& JigsawCell::Info() const {
    return *Client::Ins->Game->GetJigsawInfo(_data->ID);
}

JigsawPieceInBoardIconInfo* JigsawCell::SlotAt(JigsawPiecePos cell) const {
    return JigsawManager::Ins()->GetJigsawBoardInfo(_data->ID, cell.x, cell.y);
}

void JigsawCell::InitInfo() {
    TxtTitle->SetText(_data->Title);
    Imgbackground->SetSprite(JigsawManager::Ins()->GetBackGroundTexture2D(_data->ID));
}

void JigsawCell::InitJigsawPieceCellView() {
    const std::vector<JigSawPieceInfo*> waiting = jigsaw_pieces::InTray(Info());
    JigsawPieceCellScroll->SetItems(waiting);
    // The note is for an empty tray while the jigsaw still lacks pieces. Once there are CellCount
    // records, an empty tray shows no note.
    _emptyTrayNote->SetActive(waiting.empty() && Info().PuzzlePieceInfos.Count() < jigsaw_board::CellCount);
    RouteTrayDrags(!waiting.empty());
    // CheckFinish goes first because the layout on the next line is chosen from Finish.
    jigsaw_pieces::CheckFinish(Info());
    OnJigsawFinish(Info().Finish);
}

// With nothing to scroll, a sideways drag on the tray turns the home screen's pages.
void JigsawCell::RouteTrayDrags(bool hasPieces) {
    JigsawPieceDragDispatch->HDragGo =
        hasPieces ? JigsawPieceCellScroll->Object() : SelectScrollerPage::Ins()->Object();
    JigsawPieceDragDispatch->VDragGo = Object().GetComponentInParent<ListView>()->Object();
}

void JigsawCell::OnJigsawFinish(bool isFinished) {
    GoBottom->SetActive(!isFinished);
    _finishedButtons->SetActive(isFinished);
    // This copies the sprite that InitInfo set, so for a new jigsaw InitInfo has to run earlier,
    // as it does in UpdateCell.
    Imgbackground2->SetSprite(Imgbackground->GetSprite());
    Imgbackground2->Object().SetActive(isFinished);
}

void JigsawCell::RefreshSlots() {
    JigsawManager::Ins()->UpdateJigsawBoardInfo(_data->ID);
    EventManager::jigsawItem_ShadownRefresh.Trigger();
}

// Drop shadows fall to the lower left, where those of the first column and row would leave the board.
void JigsawCell::ShadowRefresh() {
    if (!_data) return;
    for (int index = 0; index < jigsaw_board::CellCount; ++index) {
        const auto [x, y] = JigsawManager::GetXYFromID(index);
        JigsawPieceInBoardIconInfo* slot = SlotAt({x, y});
        const SceneObject* outline = JigsawManager::Ins()->GetShadowObject(_data->ID, x, y);
        // Slots or outlines may be absent until InitAndCreatJigsawItem has run; OnStart raises the
        // refresh again after that call.
        if (!slot || !outline) return;
        const bool isEmpty = slot->isJigsawPieceNull();
        // An empty slot shows its outline's shadow only in an odd column: an empty (3, 2) has it
        // and an empty (2, 2) does not, while a filled (2, 2) gets a drop shadow instead.
        outline->Find("Shadow")->SetActive(isEmpty && x % 2 == 1);
        slot->SetDropShadow(!isEmpty && x != 1 && y != 1);
    }
}

void JigsawCell::OnReplayBtnClick() {
    // The records are reset before the event, since its listener rebuilds the tray from them. That
    // listener does not update the board's slots, so RefreshSlots has to follow.
    for (JigSawPieceInfo* piece : Info().PuzzlePieceInfos.Values()) piece->SetPlaced(false);
    Info().Finish = false;
    GameModule::EventOnRefreshJigsawPieceList.Trigger();
    RefreshSlots();
}

void JigsawCell::OnShareBtnClick() {
    Client::Ins->Native->Share(LocalizedUtil::T("UI_JIGSAWBOARD_SHARE_TEXT"), "", "");
}

void JigsawCell::OnCellDragBeginEvent(const Args& args) {
    SelectedJigsawCell->SetActive(true);
    SelectedJigsawCell->SetWorldPosition(args.Get<Vec2>(0));
    // Without a sprite as the second argument, no new picture is set and the floating piece keeps
    // its earlier one.
    if (args.Is<SpritePtr>(1))
        SelectedJigsawCell->Require<JigsawPieceCell>().ShowPicture(args.Get<SpritePtr>(1));
}

void JigsawCell::OnCellDragingEvent(const Args& args) {
    SelectedJigsawCell->SetScreenPosition(args.Get<Vec2>(0));
}

void JigsawCell::HideFloatingPiece() {
    SelectedJigsawCell->SetActive(false);
}

}  // namespace tallygrid
