/*
 * Moves a puzzle's cells, reducer marks and hinted lines between the model and the level's record.
 * A record with a saved board is read back; without one, an empty board gets its random reducer
 * cells and is written out at once, so that the next opening restores the same pick. Finish states
 * are not part of the record.
 */
#include <cmath>

#include "engine/platform/log.h"
#include "game/progress/game_module.h"
#include "puzzle/model/game_data.h"

namespace tallygrid {
namespace {

// A saved cell is its block type with this bit added for a reducer cell, so no other block type
// may use the bit.
constexpr int ReducerBit = static_cast<int>(BlockType::ReduceDiffX_Empty);
constexpr int HighestDifficulty = 5;

// Later lines overrule earlier ones: a switch just made beats the setting, and a replay returns to
// the setting.
void DecideHintOpen(LevelInfo& levelInfo, bool isResetGame, const ReducerOptions& options) {
    // The flag is true once the level has been entered. `exchange` answers the old value, so the
    // setting is copied on the first entry alone.
    if (!std::exchange(levelInfo.isFirstEnter, true)) levelInfo.isHintOpen = options.IsHintX;
    if (options.WasSwitchedOn) levelInfo.isHintOpen = true;
    if (options.WasSwitchedOff) levelInfo.isHintOpen = false;
    if (isResetGame) levelInfo.isHintOpen = options.IsHintX;
}

// A share of 0 makes `ReduceDiffX` return at once.
float ReducerShare(const LevelInfo& levelInfo, const PuzzleData* puzzle) {
    if (levelInfo.PuzzleIndex <= 0 || levelInfo.Data->ID == GameModule::GuideLevelIndex) return 0;
    const int difficulty = levelInfo.Data->Difficulty;
    if (!puzzle || difficulty < 1 || difficulty > HighestDifficulty) {
        log::Info("Puzzle {} has no Difficulty{}_StuffProportion", levelInfo.PuzzleIndex, difficulty);
        return 0;
    }
    return puzzle->StuffProportion(difficulty);
}

// Rounds twice, first to one decimal place, so that 2.45 makes 3.
double ReducerCount(size_t emptyCells, float share) {
    const float product = static_cast<float>(emptyCells) * share;
    // By contrast, 2.44 becomes 24.4, 24, 2.4 and then 2.
    return std::round(std::nearbyint(static_cast<double>(product) * 10) / 10);
}

}  // namespace

void GameData::InitSaveData(LevelInfo& levelInfo, bool isResetGame, const ReducerOptions& options) {
    DecideHintOpen(levelInfo, isResetGame, options);
    operateStack_Pre.clear();
    operateStack_Next.clear();

    if (levelInfo.blockState) {
        ClearBoard();
        if (RestoreCells(levelInfo)) RestoreTips(levelInfo);
        return;
    }
    InitBlockData();
    ReduceDiffX(ReducerShare(levelInfo, options.Puzzle), levelInfo);
    SaveGameData(levelInfo);
}

bool GameData::RestoreCells(const LevelInfo& levelInfo) {
    const std::vector<LevelInfo::CellRow>& blockState = *levelInfo.blockState;
    if (std::ssize(blockState) != _size) {
        log::Error("关卡存档行数错误");
        return false;
    }
    for (int row = 0; row < _size; ++row) {
        // The width is checked before the row is indexed. On false the caller leaves the saved
        // hints unread.
        if (std::ssize(blockState[row]) != _size) {
            log::Error("关卡存档列数错误");
            return false;
        }
        for (int col = 0; col < _size; ++col) {
            const int code = blockState[row][col];
            _reduceDiffX[{row, col}] = (code & ReducerBit) != 0;
            _blockTypes[{row, col}] = static_cast<BlockType>(code & ~ReducerBit);
        }
    }
    return true;
}

// Both lists are checked before either is copied, so the model takes both or neither.
void GameData::RestoreTips(const LevelInfo& levelInfo) {
    if (!levelInfo.row_TipState || std::ssize(*levelInfo.row_TipState) != _size) {
        log::Error("行道具存档错误");
    } else if (!levelInfo.col_TipState || std::ssize(*levelInfo.col_TipState) != _size) {
        log::Error("列道具存档错误");
    } else {
        row_UseTip = *levelInfo.row_TipState;
        col_UseTip = *levelInfo.col_TipState;
    }
}

// Needs the answer. Shuffling the empty cells and keeping the first ones picks no cell twice: 10
// cells at 0.25 make 2.5, hence 3.
void GameData::ReduceDiffX(float percentX, const LevelInfo& levelInfo) {
    if (percentX <= 0) return;
    std::vector<BLpoint> cells = _answer.Cells();
    std::erase_if(cells, [this](BLpoint cell) { return Answer()[cell]; });
    KnuthDurstenfeld(cells);

    const double count = ReducerCount(cells.size(), percentX);
    // Compared as doubles before the cast, so an oversized count never reaches `resize`; all empty
    // cells are then used.
    if (count <= static_cast<double>(cells.size())) {
        cells.resize(static_cast<size_t>(count));
    } else {
        log::Warning("降低难度的X的数量大于总数，请检查关卡参数");
    }
    for (const BLpoint cell : cells) {
        if (levelInfo.isHintOpen) _blockTypes[cell] = BlockType::X;
        // The mark is set even when no cross is placed, and is saved with the cell.
        _reduceDiffX[cell] = true;
    }
}

void GameData::SaveGameData(LevelInfo& levelInfo) const {
    std::vector<std::vector<int>> codes(_size, std::vector<int>(_size));
    for (const BLpoint cell : _blockTypes.Cells()) {
        codes[cell.x][cell.y] = static_cast<int>(_blockTypes[cell]) | (_reduceDiffX[cell] ? ReducerBit : 0);
    }
    // Replaces any earlier board. Once this is set, `InitSaveData` restores instead of starting
    // afresh.
    levelInfo.blockState.emplace(std::make_move_iterator(codes.begin()),
                                 std::make_move_iterator(codes.end()));
    levelInfo.row_TipState = row_UseTip;
    levelInfo.col_TipState = col_UseTip;
}

}  // namespace tallygrid
