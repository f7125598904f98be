#pragma once

#include <functional>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "framework/util/args.h"
#include "game/progress/jigsaw_info.h"
#include "screens/widgets/drag_dispatch.h"

namespace tallygrid {

class JigsawPieceInBoardIconInfo;

// One board of the jigsaw page, with its tray and its magnet, or the whole picture once it is finished. The
// list binds it to one jigsaw after another. It changes the records in place and leaves them to the next
// save.
//
// Handlers: OnTipsClick, OnReplayBtnClick, OnShareBtnClick.
class JigsawCell : public Component, public CellView<const JigsawData*> {
public:
    static constexpr int MagnetPrice = 100;

    void UpdateCell(int index, const JigsawData* const& data) override;
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    JigsawInfo& Info() const;
    JigsawPieceInBoardIconInfo* SlotAt(JigsawPiecePos cell) const;

    // Builds the board's slots under its picture.
    void InitAndCreatJigsawItem();
    void InitInfo();
    void InitJigsawPieceCellView();
    void RouteTrayDrags(bool hasPieces);
    void OnJigsawFinish(bool isFinished);
    void RefreshSlots();
    void ShadowRefresh();
    void OnReplayBtnClick();
    void OnShareBtnClick();

    void OnCellDragBeginEvent(const Args& args);
    void OnCellDragingEvent(const Args& args);
    void HideFloatingPiece();
    void OnCellDragEndEvent() { HideFloatingPiece(); }
    void OnCellDragCancelEvent() { HideFloatingPiece(); }

    void JigsawGuide();
    void EndGuideOncePlaced(const JigSawPieceInfo& target);
    // The finger of the guide shows on its board, while the collection is the page in sight.
    void OnJigsaBoradChange(int id);
    void MainBoardPageChangeEvent();

    void OnTipsClick();
    void PullHome(JigSawPieceInfo& piece);
    void Fly(const JigSawPieceInfo& piece, const SceneObject& from, std::function<void()> onLanding);
    void LandFlight();
    void SetTakesInput(bool takesInput);

    Ref<ListView> JigsawPieceCellScroll;
    Ref<DragDispatch> JigsawPieceDragDispatch;
    Ref<SceneObject> SelectedJigsawCell;
    Ref<Text> TxtTitle;
    Ref<Image> Imgbackground;
    Ref<Image> Imgbackground2;
    Ref<SceneObject> StartEffectPos;
    Ref<Button> btnTips;
    Ref<SceneObject> GoBottom;
    Ref<SceneObject> GoTipsBtnMask;
    Ref<SceneObject> _emptyTrayNote;
    Ref<SceneObject> _finishedButtons;

    const JigsawData* _data = nullptr;
    // The guide's finger.
    Ref<SceneObject> goEffect;
    // The copy of a piece that the magnet is pulling, and what happens when it arrives.
    Ref<SceneObject> _flyingPiece;
    std::function<void()> _onLanding;
};

}  // namespace tallygrid
