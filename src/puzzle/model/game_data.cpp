/*
 * Turns a level's text into the answer and its clues, and keeps the player's cells with the finish
 * and hint flags of each line. AnalyzeMap comes first, since InitLimitStr and InitBlockData both
 * read the clues that it derives. The checks on a line then compare the filled cells either with
 * those clues or with the answer itself.
 */
#include "puzzle/model/game_data.h"

#include <algorithm>
#include <functional>

#include <fmt/ranges.h>

#include "engine/platform/log.h"
#include "puzzle/model/line_rules.h"

namespace tallygrid {
namespace {

constexpr char FilledLetter = 'T';

std::vector<std::string> ClueTexts(const std::vector<std::vector<int>>& limits, std::string_view separator) {
    std::vector<std::string> texts;
    for (const std::vector<int>& clues : limits)
        texts.push_back(fmt::format("{}", fmt::join(clues, separator)));
    return texts;
}

}  // namespace

bool GameData::AnalyzeMap(const std::vector<std::string>& rowData) {
    _answer = SquareGrid<bool>(_size);
    row_FinishState.assign(_size, false);
    col_FinishState.assign(_size, false);
    RowLimit.clear();
    ColLimit.clear();

    // A failure here or below returns with both clue lists empty and the finish flags already
    // reset.
    if (std::ssize(rowData) != _size) {
        log::Error("地图文本行数错误");
        return false;
    }
    for (int row = 0; row < _size; ++row) {
        if (std::ssize(rowData[row]) != _size) {
            log::Error("地图文本列数错误");
            return false;
        }
        for (int col = 0; col < _size; ++col) _answer[{row, col}] = rowData[row][col] == FilledLetter;
    }
    // Rows and columns each come in rising order, so a clue list's position is its line's index.
    for (const BoardLine line : BoardLine::All(_size)) {
        (line.isRow ? RowLimit : ColLimit).push_back(line_rules::CluesOf(_answer.Along(line)));
    }
    return true;
}

void GameData::InitLimitStr() {
    // The clues 2 and 1 become "2 1" for a row, and stand on two lines for a column.
    row_NumStr = ClueTexts(RowLimit, " ");
    col_NumStr = ClueTexts(ColLimit, "\n");
}

void GameData::InitBlockData() {
    ClearBoard();
    for (const BoardLine line : BoardLine::All(_size)) {
        // A line whose first clue is 0 has nothing to fill and starts out crossed. Reading the
        // first clue requires a list that is not empty, and so a successful AnalyzeMap.
        if (Limit(line).front() != 0) continue;
        for (int place = 0; place < _size; ++place) _blockTypes[line.Cell(place)] = BlockType::AutoX;
    }
}

// Leaves the finish flags alone; AnalyzeMap resets those.
void GameData::ClearBoard() {
    _blockTypes = SquareGrid<BlockType>(_size);
    _reduceDiffX = SquareGrid<bool>(_size);
    row_UseTip.assign(_size, false);
    col_UseTip.assign(_size, false);
}

bool GameData::IsBlank() const {
    // Crosses count too, so a board on which InitBlockData crossed a line is not blank.
    return _blockTypes == SquareGrid<BlockType>(_size);
}

bool GameData::IsFinish_OneLine(BoardLine line, std::vector<int>& singleFinishState) const {
    const std::vector<bool> filled = FilledAlong(line);
    const std::vector<int>& clues = Limit(line);
    // Only the clues must match: with the clue 2, filling cells 0 and 1 finishes a line whose
    // answer fills 2 and 3. IsCorrect_OneLine would refuse it.
    const bool isFinished = line_rules::CluesOf(filled) == clues;
    // A finished line gets a 0 for each clue, so no number is marked singly.
    singleFinishState =
        isFinished ? std::vector<int>(clues.size()) : line_rules::MarkPlacedClues(filled, clues);
    return isFinished;
}

bool GameData::IsCorrect_OneLine(BoardLine line) const {
    return FilledAlong(line) == _answer.Along(line);
}

std::vector<bool> GameData::FilledAlong(BoardLine line) const {
    std::vector<bool> filled;
    for (const BlockType type : _blockTypes.Along(line)) filled.push_back(type == BlockType::Black);
    return filled;
}

void GameData::SetFinishState(BoardLine line, bool isFinished) {
    (line.isRow ? row_FinishState : col_FinishState)[line.index] = isFinished;
}

bool GameData::AreAllLinesFinished() const {
    // Empty lists would answer true, so the result means something only once AnalyzeMap has sized
    // them.
    return std::ranges::all_of(row_FinishState, std::identity()) &&
           std::ranges::all_of(col_FinishState, std::identity());
}

void GameData::SetUseTip(BoardLine line, bool isHinted) {
    (line.isRow ? row_UseTip : col_UseTip)[line.index] = isHinted;
}

bool GameData::HasAnyTip() const {
    return std::ranges::any_of(row_UseTip, std::identity()) ||
           std::ranges::any_of(col_UseTip, std::identity());
}

}  // namespace tallygrid
