#pragma once

#include <functional>
#include <string>
#include <vector>

#include "puzzle/board/block.h"
#include "puzzle/board/clue_strips.h"
#include "puzzle/model/square_grid.h"

namespace tallygrid {

// The view of a board, at the root of its template, whose rectangle is the visible area. It shows the cells
// and clue strips as it is told, turns a finger's way into a stroke, and zooms and pans the grid. The rules
// of the puzzle are the play screen's, which hears of every change that a stroke makes.
class BlockManager : public Component {
public:
    // The set-up, in this order.
    void Init_Line_Limits();
    // Gives all clues the largest font size at which the longest of them fits.
    void SetLimitNum(const std::vector<std::string>& rowLimitStr, const std::vector<std::string>& colLimitStr,
                     float textPercent);
    void SetBlocks(const BoardSize& size);
    void Init_SetGrey(bool isRow, const std::vector<bool>& flags);
    // The row strips, and the column strips.
    void Init_SetGrey_V(const std::vector<bool>& flags) { Init_SetGrey(true, flags); }
    void Init_SetGray_H(const std::vector<bool>& flags) { Init_SetGrey(false, flags); }
    void Init_SetBlockState(const SquareGrid<BlockType>& types);

    Block& GetOneBlock(BLpoint cell) const { return *_blocks_two_dimensional[cell]; }
    void SetOneBlockState(BLpoint cell, BlockType type) { GetOneBlock(cell).SetType(type); }
    // Shows the line's states where its cells show others.
    void RefreshOneLine(BoardLine line, const std::vector<BlockType>& data);
    void RefreshOneRow(int rowIndex, const std::vector<BlockType>& data) {
        RefreshOneLine(BoardLine::Row(rowIndex), data);
    }
    void RefreshOneCol(int columnIndex, const std::vector<BlockType>& data) {
        RefreshOneLine(BoardLine::Col(columnIndex), data);
    }

    LineLimit& Strip(BoardLine line) const { return Strips(line.isRow).Strip(line.index); }
    void SetLimitNumState_Row(int index, LineFinishState finishState) {
        Strip(BoardLine::Row(index)).SetState(finishState);
    }
    void SetLimitNumState_Col(int index, LineFinishState finishState) {
        Strip(BoardLine::Col(index)).SetState(finishState);
    }
    void SetSigleNumColor_Row(int r_index, const std::vector<int>& index_list) {
        Strip(BoardLine::Row(r_index)).GreySingleNumbers(index_list);
    }
    void SetSigleNumColor_Col(int c_index, const std::vector<int>& index_list) {
        Strip(BoardLine::Col(c_index)).GreySingleNumbers(index_list);
    }
    // The rectangle of all cells, and that of the column strips.
    SceneObject& Block_Layout() const { return *Block_Layout_; }
    SceneObject& ColLimit_Layout() const { return ColLimit_Layout_->Object(); }
    // Tip mode dims the cells and keeps presses from them.
    void SetTipState(bool tipState) { TipsMask->SetActive(tipState); }

    // A stroke keeps to the line of its first two cells, and changes each cell at most once.
    void SetFirstClickBlock(BLpoint blockPoint);
    void AddClickBlock(BLpoint blockPoint);
    void ResetCurBlock();

    // Zooms so that what lies at the screen point stays there, as far as the grid's bounds allow.
    void ScaleWithScreenPos(float target_Scare, Vec2 center_ScreenPos);
    void MoveGameArea(Vec2 deltaPos);
    // Whether the strips leave the visible area with the grid.
    void SetHideRowState(bool state);
    void SetHideColState(bool state);
    // Remembers the view when it is zoomed in.
    void SaveScaleData();
    // Show the remembered view and the whole board. Both answer with the new zoom.
    float ScaleWithHistory() { return ShowView(_savedView); }
    float CancelScale() { return ShowView(_originalView); }

    // Takes the grid's ground and lines away from under the finished picture.
    void OnGameFinish();
    // Fade the cells out diagonal by diagonal: from a top corner, or from a middle diagonal to both sides.
    void DisappearBlocks(bool isTopLeft, std::function<void()> onComplete);
    void DisappearBlocksTwoWay(bool isLeft, std::function<void()> onComplete);

    void Bind(Binder& bind) override;

private:
    struct View {
        float Scale = 1;
        Vec2 CenterPos{0};
    };

    ClueStrips& Strips(bool isRow) const { return isRow ? *RowLimit_Layout_ : *ColLimit_Layout_; }
    void ExtendStroke(BLpoint blockPoint);

    float Scale() const { return BlockArea->Scale().x; }
    float ShowView(const View& view);
    void SetGameAreaPosWithBound(Vec2 targetPos);
    void ResetLineLimitPos();
    // Re-place the strips as the grid now lies, and offer to let them scroll away where they are pinned.
    void PlaceStrips();
    void SetRowLimitPos();
    void SetColLimitPos();

    // `stepOf` tells in which of the steps a cell fades.
    void Wipe(int steps, const std::function<int(BLpoint)>& stepOf, std::function<void()> onComplete);
    int DiagonalOf(BLpoint cell, bool isFromTopLeft) const;

    Ref<SceneObject> BlockArea;
    Ref<SceneObject> Block_Layout_;
    Ref<ClueStrips> RowLimit_Layout_;
    Ref<ClueStrips> ColLimit_Layout_;
    // Covers the place where the two kinds of strip would cross.
    Ref<SceneObject> Corner;
    Ref<Image> BlockBg;
    std::vector<Ref<SceneObject>> BlockAreaBgs;
    Ref<SceneObject> TipsMask;
    // The groups of cells, row by row.
    std::vector<Ref<SceneObject>> Transformses_;

    // The cells are below this object, and last as long as it does.
    SquareGrid<Block*> _blocks_two_dimensional;

    // The cells of the stroke, in its order; none between strokes.
    std::vector<BLpoint> cur_Click_Block;
    ClickType _clickState = ClickType::cannotConfirm;
    bool _isRowDrag = true;

    View _originalView;
    View _savedView;
};

}  // namespace tallygrid
