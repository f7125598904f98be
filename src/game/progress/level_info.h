#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/core/saved_part.h"
#include "framework/json/j_object.h"
#include "game/progress/content_rows.h"

namespace tallygrid {

// The player's state of one level of any kind. The play screen keeps an unfinished board here.
struct LevelInfo {
    explicit LevelInfo(const LevelData& data);

    // The cells are taken only when they were saved for the picture that the level has now, or when that
    // name cannot be read but the board fits the level. A row or a cell that cannot be read costs only
    // itself.
    void InitInfo(const SavedPart& json);
    JObject ToJson() const;
    bool IsWorthSaving() const { return isCompleted || isResolving; }

    // Drops the cells and the hint flags.
    void ClearSaveData();

    int LevelIndex;
    // The puzzle and the challenge page that list the level. They are 0 until its tile has been shown.
    int PuzzleIndex = 0;
    int ProIndex = 0;
    const LevelData* Data;
    // The row's `Path` when the record was saved.
    std::optional<std::string> LevelName;

    bool isCompleted = false;
    // Started and not yet won; also true during a replay.
    bool isResolving = false;
    bool isRewarded = false;
    // The play screen has opened the level before.
    bool isFirstEnter = false;
    // The level shows the crosses made in advance.
    bool isHintOpen = false;

    // Cell codes of one row.
    using CellRow = std::vector<int>;

    // Rows of cell codes, as many as the level's side and each as long; a saved board of other sizes is
    // damage.
    std::optional<std::vector<CellRow>> blockState;
    // The lines on which a hint was used.
    std::optional<std::vector<bool>> row_TipState;
    std::optional<std::vector<bool>> col_TipState;
};

}  // namespace tallygrid
