#pragma once

#include "engine/graphics/image.h"
#include "engine/input/pointer.h"
#include "puzzle/board/board_sizes.h"
#include "puzzle/board/grid_cell.h"
#include "puzzle/model/block_type.h"
#include "puzzle/model/board_line.h"

namespace tallygrid {

// What a stroke does. The first cell that it changes decides.
enum class ClickType {
    cannotConfirm,
    // It fills or crosses empty cells.
    choose,
    // It clears cells.
    cancle,
};

// One cell of the board. It shows its mark, and reports the first finger's presses and its own changes
// through the play screen's events.
class Block : public Component, public GridCell, public PressHandler, public HoverHandler {
public:
    int Row() const override { return _point.x; }
    int Column() const override { return _point.y; }
    BLpoint Point() const { return _point; }
    // Works out row and column from the number of the cell's group and its number within that group.
    void getBlockIndex(const BoardSize& size, int contentIndex, int blockIndex);

    BlockType Type() const { return m_type; }
    void SetType(BlockType type);
    // One step of a stroke. True when the cell changed.
    bool TryPaintBlock(ClickType clickState);
    void SetOpacity(float opacity);

    // Broadcast on the board-event hub.
    static void SendBlockPosToGameBoard(Vec2 pos);
    void SendVector2ToLogic() const;

    void Bind(Binder& bind) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;

private:
    void SendMessageToGameBoard(BlockType oldType) const;

    Ref<Image> Black;
    Ref<Image> X;

    BlockType m_type = BlockType::Empty;
    BLpoint _point;
};

}  // namespace tallygrid
