#pragma once

#include <functional>

#include "screens/catalogue/level_tip.h"

namespace tallygrid {

// A page of level tiles, in level order under "LevelListObj", with the one tip that they share. The tip opens
// in the quarter of the page that lies across "CenterCell" from the tile.
//
// Attributes: CellTipPosLeftUp, CellTipPosLeftDown, CellTipPosRightUp, CellTipPosRightDown.
class LevelPage : public Component {
public:
    // For the player's tap: the tile's level becomes the selection, and its tip opens.
    void Select(LevelTile& tile);
    // Opens the tile's tip, and leaves the selection as it is.
    void ShowTip(LevelTile& tile);

    void Bind(Binder& bind) override;

protected:
    // Unless the player has closed the tip: a page that `isInPlay` (unlocked, and with levels left) opens the
    // tip of the selected level, or selects `suggest()` when there is none or it is won. Any other closes it.
    void ProposeLevel(bool isInPlay, LevelType type, const std::function<int()>& suggest);

    Ref<SceneObject> LevelListObj;
    Ref<LevelTip> CellTip;

private:
    Vec2 TipPositionOf(const LevelTile& tile) const;

    Ref<SceneObject> CenterCell;
    Vec2 CellTipPosLeftUp{0};
    Vec2 CellTipPosLeftDown{0};
    Vec2 CellTipPosRightUp{0};
    Vec2 CellTipPosRightDown{0};
};

}  // namespace tallygrid
