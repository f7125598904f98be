/*
 * Drives the tip from opening to payment. `_curSelectCell` is the tile on display and is null
 * while the tip is closed; `Level` dereferences it, so whatever reads the level must run with a
 * tile set. `Show` sets it, `AutoClose` clears it, and the confirm button charges before it starts
 * the level.
 */
#include "screens/catalogue/level_tip.h"

#include <algorithm>
#include <iterator>

#include "engine/templates/binder.h"
#include "framework/localization/localized_util.h"
#include "screens/shop/charge.h"

namespace tallygrid {
namespace {

constexpr float SlideDistance = 200;
constexpr float SlideSeconds = 0.5f;
constexpr float PulseScale = 0.9f;
constexpr float PulseStepSeconds = 0.1f;

const char* ButtonKeyOf(const LevelInfo& level) {
    if (level.isResolving) return "UI_PUZZLECELLTIP_TXT_CONTINUE";
    return level.isCompleted ? "UI_PUZZLECELLTIP_TXT_RESTART" : "UI_PUZZLECELLTIP_TXT_PLAY";
}

}  // namespace

void LevelTip::Show(LevelTile& tile, Vec2 position) {
    if (_curSelectCell.Get() == &tile) {
        PulseButton();
        return;
    }
    if (_curSelectCell) _curSelectCell->StopSplash();
    _curSelectCell = tile;
    tile.PlaySplash();
    // The tile must be set before this, because `OnEnable` runs `UpdateChange`, which reads it.
    // That pass may still use the previous level's unchanging lines, which `SetLevelInfo` then
    // replaces.
    Object().SetActive(true);
    PlayShowAnim(position);
    SetLevelInfo();
    UpdateSelectCell();
}

void LevelTip::AutoClose() {
    Object().SetActive(false);
    if (_curSelectCell) _curSelectCell->StopSplash();
    // Clearing the tile also lets the same one open the tip again, where `Show` would otherwise
    // only pulse.
    _curSelectCell = nullptr;
}

void LevelTip::UpdateChange() {
    if (!_curSelectCell) return;
    SetInfoCanChange();
    UpdateBtnShow();
    UpdateSelectCell();
}

void LevelTip::SetLevelInfo() {
    SetInfoUnChange();
    SetInfoCanChange();
    UpdateBtnShow();
}

void LevelTip::SetInfoUnChange() {
    _unchangingLines = UnchangingLines(Level());
}

void LevelTip::SetInfoCanChange() {
    // Works on a copy, so repeated updates do not pile up the changing lines.
    std::vector<std::string> lines = _unchangingLines;
    std::ranges::move(ChangingLines(Level()), std::back_inserter(lines));
    TxtLevelInfo->SetText(level_lines::Join(lines));
}

void LevelTip::UpdateBtnShow() {
    TxtPlay->SetText(LocalizedUtil::T(ButtonKeyOf(Level())));
}

void LevelTip::UpdateSelectCell() {
    if (_curSelectCell) _curSelectCell->UpdateCell();
}

void LevelTip::Bind(Binder& bind) {
    bind.Field("TxtLevelInfo", TxtLevelInfo);
    bind.Field("BtnPlay", BtnPlay);
    bind.Handler("OnConfirmClick", &LevelTip::OnConfirmClick);
    bind.Handler("OnCloseClick", &LevelTip::OnCloseClick);
    Group = Object().Require<CanvasGroup>();
    // Needs `BtnPlay`, so it comes after the fields are bound.
    TxtPlay = BtnPlay->GetComponentInChildren<Text>();
}

void LevelTip::OnConfirmClick() {
    const LevelInfo& level = Level();
    // This case comes first so that a replay under way is not charged its 100 coins again. In the
    // paid cases a refused charge starts nothing.
    if (level.isResolving || IsFree()) {
        StartGame(Payment::None);
    } else if (level.isCompleted) {
        if (charge::Coins(ReplayCoins)) StartGame(Payment::Coins);
    } else if (charge::Stamina(level.Data->Consume)) {
        StartGame(Payment::Stamina);
    }
    UpdateChange();
}

void LevelTip::OnCloseClick() {
    // `LevelPage` proposes no level while this value stands; tapping a tile overwrites it.
    SelectedLevel() = ClosedByPlayer;
    AutoClose();
}

void LevelTip::PlayShowAnim(Vec2 position) {
    _move.Kill();
    _fade.Kill();
    // The card slides in from its own side: for x = 300 it starts at 500, and for x = -300 at
    // -500. An x of 0 counts as left.
    const Vec2 outward{position.x > 0 ? SlideDistance : -SlideDistance, 0};
    _move = tween::Move(this, position, SlideSeconds).From(position + outward);
    _fade = tween::Fade(Group, 1, SlideSeconds).From(0.f);
}

void LevelTip::PulseButton() {
    _scale.Kill();
    // Two dips to 0.9 with a rest between them, five steps of 0.1 s, so 0.5 s in all. It ends at
    // full size.
    _scale = tween::Sequence(this)
                 .Append(tween::Scale(BtnPlay, PulseScale, PulseStepSeconds))
                 .Append(tween::Scale(BtnPlay, 1, PulseStepSeconds))
                 .AppendInterval(PulseStepSeconds)
                 .Append(tween::Scale(BtnPlay, PulseScale, PulseStepSeconds))
                 .Append(tween::Scale(BtnPlay, 1, PulseStepSeconds));
}

}  // namespace tallygrid
