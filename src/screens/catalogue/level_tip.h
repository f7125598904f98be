#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/text.h"
#include "game/level_opener.h"
#include "screens/catalogue/level_lines.h"
#include "screens/catalogue/level_tile.h"

namespace tallygrid {

// The card that opens beside a level's tile. It tells the level's size, reward and cost, and its button
// charges that cost and starts the level: stamina for a new one, coins for a replay, nothing to continue.
// Its look is "UI/Pieces/LevelTip".
//
// Handlers: OnConfirmClick, OnCloseClick.
class LevelTip : public LevelOpener {
public:
    // What a selection of the progress module holds after the player has closed the tip.
    static constexpr int ClosedByPlayer = -1;

    // Highlights the tile and slides in to a local position. For the level on display it only pulses the
    // button.
    void Show(LevelTile& tile, Vec2 position);
    // Closes without changing the selection.
    void AutoClose();
    // Draws the level's state anew, here and on its tile. Does nothing while closed.
    void UpdateChange();
    // The texts and the caption of the button, anew.
    void SetLevelInfo();
    // The lines that stay as long as the tip shows the level; those that follow its state, which are
    // written below them.
    void SetInfoUnChange();
    void SetInfoCanChange();
    void UpdateBtnShow();
    // The tile's look, as after a win.
    void UpdateSelectCell();

    // The progress module's selection among this kind of level.
    virtual int& SelectedLevel() const = 0;

    void Bind(Binder& bind) override;
    void OnGameWin() override { UpdateChange(); }

protected:
    static constexpr int ReplayCoins = 100;

    // How a start was paid for.
    enum class Payment { None, Coins, Stamina };

    // Whether every start is without charge.
    virtual bool IsFree() const { return false; }
    virtual std::vector<std::string> UnchangingLines(const LevelInfo& level) const = 0;
    virtual std::vector<std::string> ChangingLines(const LevelInfo&) const { return {}; }
    virtual void StartGame(Payment payment) = 0;

    // The level on display.
    LevelInfo& Level() const { return _curSelectCell->Info(); }

private:
    void OnEnable() override { UpdateChange(); }
    void OnConfirmClick();
    void OnCloseClick();
    void PlayShowAnim(Vec2 position);
    void PulseButton();

    Ref<Text> TxtLevelInfo;
    Ref<CanvasGroup> Group;
    Ref<SceneObject> BtnPlay;
    Ref<Text> TxtPlay;
    Ref<LevelTile> _curSelectCell;
    std::vector<std::string> _unchangingLines;
    Tween _scale;
    Tween _move;
    Tween _fade;
};

}  // namespace tallygrid
