#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/random.h"
#include "puzzle/model/game_operate.h"
#include "puzzle/model/square_grid.h"

namespace tallygrid {

struct LevelInfo;
struct PuzzleData;

// What decides whether a level starts with some of its empty cells crossed.
struct ReducerOptions {
    // The player's setting.
    bool IsHintX = false;
    // The player has just switched it on, or off, on the way into this level.
    bool WasSwitchedOn = false;
    bool WasSwitchedOff = false;
    // The row of the level's puzzle, which has the share of cells to cross; or null.
    const PuzzleData* Puzzle = nullptr;
};

// One puzzle while it is played: its answer and clues, the player's cells, the hinted lines and the undo
// history. Reducer cells are empty cells of the picture that may be crossed in advance to ease the level.
//
// Call `AnalyzeMap` and `InitLimitStr`, then `InitSaveData`, or `InitBlockData` for a puzzle without a
// record. The model lives only as long as its screen; what lasts is written into the level's record.
class GameData {
public:
    static constexpr char RowSeparator = 'o';

    explicit GameData(int size) : _size(size) {}

    int Size() const { return _size; }

    // Reads the picture's rows, in which T is a filled cell, and derives the clues. When they do not make a
    // square of this size it logs that and answers false.
    bool AnalyzeMap(const std::vector<std::string>& rowData);
    void InitLimitStr();
    // An empty board, but for the crosses on the lines that have no filled cell.
    void InitBlockData();
    // Restores the board from the record, or starts a fresh one and writes it there. `isResetGame` is true
    // for the replay of a finished level.
    void InitSaveData(LevelInfo& levelInfo, bool isResetGame, const ReducerOptions& options);
    // Picks this share of the picture's empty cells as reducer cells.
    void ReduceDiffX(float percentX, const LevelInfo& levelInfo);
    void SaveGameData(LevelInfo& levelInfo) const;

    const SquareGrid<bool>& Answer() const { return _answer; }
    const SquareGrid<BlockType>& BlockTypes() const { return _blockTypes; }
    void SetBlockType(BLpoint cell, BlockType type) { _blockTypes[cell] = type; }
    bool IsReduceDiffX(BLpoint cell) const { return _reduceDiffX[cell]; }
    bool IsBlank() const;

    // Whether the line matches its clues, wherever its runs lie. `singleFinishState` gets an entry for each
    // clue, which is 1 when the line does not match but that clue's run is in place.
    bool IsFinish_OneLine(BoardLine line, std::vector<int>& singleFinishState) const;
    // Whether the line equals the answer.
    bool IsCorrect_OneLine(BoardLine line) const;
    bool IsFinish_OneRow(int row, std::vector<int>& singleFinishState) const {
        return IsFinish_OneLine(BoardLine::Row(row), singleFinishState);
    }
    bool IsFinish_OneCol(int col, std::vector<int>& singleFinishState) const {
        return IsFinish_OneLine(BoardLine::Col(col), singleFinishState);
    }
    bool IsCorrect_OneRow(int row) const { return IsCorrect_OneLine(BoardLine::Row(row)); }
    bool IsCorrect_OneCol(int col) const { return IsCorrect_OneLine(BoardLine::Col(col)); }

    // The line was last found finished, or is hinted. Whoever changes cells keeps this up to date.
    bool FinishState(BoardLine line) const {
        return (line.isRow ? row_FinishState : col_FinishState)[line.index];
    }
    void SetFinishState(BoardLine line, bool isFinished);
    bool AreAllLinesFinished() const;

    // The line was revealed by a hint, which locks its cells.
    bool UseTip(BoardLine line) const { return (line.isRow ? row_UseTip : col_UseTip)[line.index]; }
    void SetUseTip(BoardLine line, bool isHinted);
    bool HasAnyTip() const;

    // Shuffles the list.
    template <class T>
    static void KnuthDurstenfeld(std::vector<T>& targetList) {
        for (int n = static_cast<int>(targetList.size()); n > 1; --n) {
            std::swap(targetList[n - 1], targetList[random::Range(0, n)]);
        }
    }

    // A line without filled cells has the single clue 0.
    std::vector<std::vector<int>> RowLimit;
    std::vector<std::vector<int>> ColLimit;
    // The clues as their strips show them: joined by blanks for a row, and by line breaks for a column.
    std::vector<std::string> row_NumStr;
    std::vector<std::string> col_NumStr;
    std::vector<bool> row_FinishState;
    std::vector<bool> col_FinishState;

    // The steps to undo and to redo, the next one last.
    std::vector<GameOperate> operateStack_Pre;
    std::vector<GameOperate> operateStack_Next;

private:
    const std::vector<int>& Limit(BoardLine line) const {
        return (line.isRow ? RowLimit : ColLimit)[line.index];
    }
    std::vector<bool> FilledAlong(BoardLine line) const;
    void ClearBoard();
    bool RestoreCells(const LevelInfo& levelInfo);
    void RestoreTips(const LevelInfo& levelInfo);

    int _size;
    SquareGrid<bool> _answer;
    SquareGrid<BlockType> _blockTypes;
    SquareGrid<bool> _reduceDiffX;
    std::vector<bool> row_UseTip;
    std::vector<bool> col_UseTip;
};

}  // namespace tallygrid
