/*
 * Clears the board away once the puzzle is done. Both fades number the cells by diagonal and leave
 * the timing to Wipe, which gives each cell its own delayed tween and calls back after the last
 * one.
 */
#include "engine/animation/tween.h"
#include "puzzle/board/block_manager.h"

namespace tallygrid {
namespace {

constexpr float WipeStepSeconds = 0.1f;
constexpr float FadeSeconds = 0.2f;

}  // namespace

void BlockManager::OnGameFinish() {
    BlockBg->SetEnabled(false);
    for (const Ref<SceneObject>& background : BlockAreaBgs) background->SetActive(false);
}

void BlockManager::DisappearBlocks(bool isTopLeft, std::function<void()> onComplete) {
    const auto stepOf = [&](BLpoint cell) { return DiagonalOf(cell, isTopLeft); };
    // A side of 5 has the diagonals 0 to 8, so 9 steps.
    Wipe(2 * _blocks_two_dimensional.Size() - 1, stepOf, std::move(onComplete));
}

void BlockManager::DisappearBlocksTwoWay(bool isLeft, std::function<void()> onComplete) {
    const int size = _blocks_two_dimensional.Size();
    // With a side of 5 the middle diagonal is 4, so diagonals 3 and 5 both fade in step 1.
    const auto stepOf = [&](BLpoint cell) { return std::abs(DiagonalOf(cell, isLeft) - (size - 1)); };
    Wipe(size, stepOf, std::move(onComplete));
}

int BlockManager::DiagonalOf(BLpoint cell, bool isFromTopLeft) const {
    return cell.x + (isFromTopLeft ? cell.y : _blocks_two_dimensional.Size() - 1 - cell.y);
}

void BlockManager::Wipe(int steps, const std::function<int(BLpoint)>& stepOf,
                        std::function<void()> onComplete) {
    for (const BLpoint cell : _blocks_two_dimensional.Cells()) {
        Block& block = GetOneBlock(cell);
        tween::Value(block, 1, 0, FadeSeconds, [&block](float opacity) {
            block.SetOpacity(opacity);
        }).Delay(static_cast<float>(stepOf(cell)) * WipeStepSeconds);
    }
    // Nine steps start their last fade at 0.8 s and end it at 1.0 s, which is (9 + 1) * 0.1. This
    // holds while a fade lasts two steps.
    if (onComplete)
        tween::After(this, static_cast<float>(steps + 1) * WipeStepSeconds, std::move(onComplete));
}

}  // namespace tallygrid
