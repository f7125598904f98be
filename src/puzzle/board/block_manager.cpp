/*
 * Drives the board's set-up, its cell and strip display, and the path of a stroke.
 * Init_Line_Limits numbers the strips, which SetLimitNum and Init_SetGrey then look up by line.
 * SetBlocks fills the table of cell pointers through which each later read or change of a cell
 * goes. A stroke starts in SetFirstClickBlock and grows in AddClickBlock, and both hand their cell
 * to ExtendStroke, which paints it and updates the shared click state.
 */
#include "puzzle/board/block_manager.h"

#include <algorithm>

#include "engine/templates/binder.h"
#include "puzzle/board/clue_font.h"

namespace tallygrid {

void BlockManager::Init_Line_Limits() {
    RowLimit_Layout_->Init(*BlockArea);
    ColLimit_Layout_->Init(*BlockArea);
    _originalView = {1, BlockArea->LocalPosition()};
    // Until SaveScaleData replaces it, the remembered view is the starting position at the strips'
    // largest growth.
    _savedView = {ClueStrips::texts_MaxScale, BlockArea->LocalPosition()};
}

void BlockManager::SetLimitNum(const std::vector<std::string>& rowLimitStr,
                               const std::vector<std::string>& colLimitStr, float textPercent) {
    // Row 0 and column 0 are measured on behalf of all strips, so the strips must be numbered by
    // now.
    const Vec2 rowStrip = Strip(BoardLine::Row(0)).Object().Size();
    const float colTextHeight = Strip(BoardLine::Col(0)).Label().Object().Height();

    const int fontSize = ClueFontSize(rowLimitStr, colLimitStr, rowStrip, colTextHeight, textPercent);
    RowLimit_Layout_->SetClues(rowLimitStr, fontSize);
    ColLimit_Layout_->SetClues(colLimitStr, fontSize);
}

void BlockManager::SetBlocks(const BoardSize& size) {
    _blocks_two_dimensional = SquareGrid<Block*>(size.mapSize);
    for (int contentIndex = 0; contentIndex < std::ssize(Transformses_); ++contentIndex) {
        const SceneObject& group = *Transformses_[contentIndex];
        for (int blockIndex = 0; blockIndex < group.ChildCount(); ++blockIndex) {
            Block& block = group.Child(blockIndex).Require<Block>();
            // The block learns its place from its group and child numbers here, so this must come
            // before Point() is read.
            block.getBlockIndex(size, contentIndex, blockIndex);
            _blocks_two_dimensional[block.Point()] = &block;
        }
    }
}

void BlockManager::Init_SetGrey(bool isRow, const std::vector<bool>& flags) {
    for (int index = 0; index < std::ssize(flags); ++index) {
        if (flags[index]) Strip({isRow, index}).SetRestoredGrey();
    }
}

void BlockManager::RefreshOneLine(BoardLine line, const std::vector<BlockType>& data) {
    for (int place = 0; place < std::ssize(data); ++place) {
        const BLpoint cell = line.Cell(place);
        // Entry 3 of the data for column 2 belongs to cell {3, 2}. Cells that already show their
        // state are left alone.
        if (GetOneBlock(cell).Type() != data[place]) SetOneBlockState(cell, data[place]);
    }
}

void BlockManager::Init_SetBlockState(const SquareGrid<BlockType>& types) {
    for (const BLpoint cell : types.Cells()) SetOneBlockState(cell, types[cell]);
}

void BlockManager::SetFirstClickBlock(BLpoint blockPoint) {
    ResetCurBlock();
    ExtendStroke(blockPoint);
}

void BlockManager::AddClickBlock(BLpoint blockPoint) {
    if (cur_Click_Block.empty()) return;
    const BLpoint first = cur_Click_Block.front();
    if (cur_Click_Block.size() == 1) {
        // The second cell fixes the direction. The first cell reported again is not added, so the
        // choice stays open until a different one comes.
        _isRowDrag = blockPoint.x == first.x;
    } else if (_isRowDrag) {
        // The finger may stray from the line: in a row stroke from {2, 3}, a finger at {4, 6}
        // counts as {2, 6}.
        blockPoint.x = first.x;
    } else {
        blockPoint.y = first.y;
    }
    // Going back over the stroke must not paint a cell a second time.
    if (std::ranges::find(cur_Click_Block, blockPoint) == cur_Click_Block.end()) ExtendStroke(blockPoint);
}

void BlockManager::ExtendStroke(BLpoint blockPoint) {
    cur_Click_Block.push_back(blockPoint);
    Block& block = GetOneBlock(blockPoint);
    // Judged before the paint, which can change the type. A refused paint leaves the click state
    // as it was, so a later cell can still set it.
    const ClickType effect = block.Type() == BlockType::Empty ? ClickType::choose : ClickType::cancle;
    if (block.TryPaintBlock(_clickState)) _clickState = effect;
}

void BlockManager::ResetCurBlock() {
    cur_Click_Block.clear();
    _clickState = ClickType::cannotConfirm;
}

void BlockManager::Bind(Binder& bind) {
    bind.Field("BlockArea", BlockArea);
    bind.Field("Block_Layout", Block_Layout_);
    bind.Field("RowLimit_Layout", RowLimit_Layout_);
    bind.Field("ColLimit_Layout", ColLimit_Layout_);
    bind.Field("Corner", Corner);
    bind.Field("BlockBg", BlockBg);
    bind.Field("BlockAreaBgs", BlockAreaBgs);
    bind.Field("TipsMask", TipsMask);
    // The order of this list gives the contentIndex in SetBlocks.
    bind.Field("Group", Transformses_);
}

}  // namespace tallygrid
