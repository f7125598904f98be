/*
 * Joins the tiles, the selection and the shared tip. The selection is reached through the tip by
 * reference, so assigning to it here changes the stored value itself.
 */
#include "screens/catalogue/level_page.h"

#include "client/core/client.h"
#include "engine/templates/binder.h"
#include "game/progress/game_module.h"
#include "screens/catalogue/cell_tip_pos.h"

namespace tallygrid {

void LevelPage::Select(LevelTile& tile) {
    CellTip->SelectedLevel() = tile.Info().LevelIndex;
    ShowTip(tile);
}

void LevelPage::Bind(Binder& bind) {
    bind.Field("LevelListObj", LevelListObj);
    bind.Field("CellTip", CellTip);
    bind.Field("CenterCell", CenterCell);
    bind.Value("CellTipPosLeftUp", CellTipPosLeftUp);
    bind.Value("CellTipPosLeftDown", CellTipPosLeftDown);
    bind.Value("CellTipPosRightUp", CellTipPosRightUp);
    bind.Value("CellTipPosRightDown", CellTipPosRightDown);
}

void LevelPage::ProposeLevel(bool isInPlay, LevelType type, const std::function<int()>& suggest) {
    int& selected = CellTip->SelectedLevel();
    if (selected == LevelTip::ClosedByPlayer) return;
    if (!isInPlay) {
        CellTip->AutoClose();
        return;
    }
    const LevelInfo* level = Client::Ins->Game->GetLevelInfo(selected, type);
    // `suggest` is called only when the selection has no level or a won one.
    if (!level || level->isCompleted) selected = suggest();

    const std::vector<LevelTile*> tiles = LevelListObj->GetComponentsInChildren<LevelTile>();
    // The tile is found by its distance from the first, so the page needs at least one tile and
    // level numbers without gaps. With a first level of 21, a selection of 24 gives index 3. A
    // lower selection takes the first tile, and one past the last opens no tip.
    const int index = std::max(selected - tiles.front()->Info().LevelIndex, 0);
    if (index < std::ssize(tiles)) ShowTip(*tiles[index]);
}

void LevelPage::ShowTip(LevelTile& tile) {
    CellTip->Show(tile, TipPositionOf(tile));
}

Vec2 LevelPage::TipPositionOf(const LevelTile& tile) const {
    // Both positions are local, so they compare rightly only if the tiles and `CenterCell` share
    // one coordinate space.
    switch (TipSideOf(tile.Object().LocalPosition(), CenterCell->LocalPosition())) {
        case CellTipPos::LeftDown: return CellTipPosLeftDown;
        case CellTipPos::RightUp: return CellTipPosRightUp;
        case CellTipPos::RightDown: return CellTipPosRightDown;
        default: return CellTipPosLeftUp;
    }
}

}  // namespace tallygrid
