#include "screens/catalogue/level_tip.h"

#include <fmt/format.h>

#include "client/core/client.h"
#include "engine/templates/binder.h"
#include "framework/localization/localized_util.h"
#include "game/items/bag_module.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "screens/shop/shop_tips_dialog.h"

namespace tallygrid {
namespace {

constexpr int ReplayCoins = 100;
constexpr int ReplayRewardDiamonds = 1;

constexpr float SlideDistance = 200;
constexpr float SlideSeconds = 0.5f;
constexpr float PulseScale = 0.9f;
constexpr float PulseStepSeconds = 0.1f;

std::string Diamonds(int count) {
    const char* unit = count == 1 ? "UI_PUZZLECELLTIP_DIAMOND_SINGULAR" : "UI_PUZZLECELLTIP_DIAMOND";
    return std::to_string(count) + LocalizedUtil::T(unit);
}

std::string CostOf(const LevelInfo& level) {
    if (level.isResolving) return LocalizedUtil::T("UI_PUZZLECELLTIP_FREE");
    if (level.isCompleted) return std::to_string(ReplayCoins) + LocalizedUtil::T("UI_PUZZLECELLTIP_GOLD");
    return Diamonds(level.Data->Consume);
}

const char* ButtonKeyOf(const LevelInfo& level) {
    if (level.isResolving) return "UI_PUZZLECELLTIP_TXT_CONTINUE";
    return level.isCompleted ? "UI_PUZZLECELLTIP_TXT_RESTART" : "UI_PUZZLECELLTIP_TXT_PLAY";
}

bool TakeCoins(int coins) {
    if (Client::Ins->Bag->AcquireItemInfo(ItemType::Gold)->ChangeAmount(-coins, false)) return true;
    ShopTipsDialog::TellShortage(true);
    return false;
}

bool TakeStamina(int stamina) {
    PlayerModule& player = *Client::Ins->Player;
    if (player.GetStamina() >= stamina) {
        player.ChangeStamina(-stamina);
        return true;
    }
    ShopTipsDialog::TellShortage(false);
    return false;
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
    Object().SetActive(true);
    PlayShowAnim(position);
    UpdateChange();
}

void LevelTip::AutoClose() {
    Object().SetActive(false);
    if (_curSelectCell) _curSelectCell->StopSplash();
    _curSelectCell = nullptr;
}

void LevelTip::UpdateChange() {
    if (!_curSelectCell) return;
    TxtLevelInfo->SetText(fmt::format("{}", fmt::join(InfoLines(), "\n")));
    TxtPlay->SetText(LocalizedUtil::T(ButtonKeyOf(Level())));
    _curSelectCell->UpdateCell();
}

void LevelTip::Bind(Binder& bind) {
    bind.Field("TxtLevelInfo", TxtLevelInfo);
    bind.Field("BtnPlay", BtnPlay);
    bind.Handler("OnConfirmClick", &LevelTip::OnConfirmClick);
    bind.Handler("OnCloseClick", &LevelTip::OnCloseClick);
    Group = Object().Require<CanvasGroup>();
    TxtPlay = BtnPlay->GetComponentInChildren<Text>();
}

std::string LevelTip::GridLine() const {
    return fmt::format("{0}{1}x{1}", LocalizedUtil::T("UI_PUZZLECELLTIP_GRID"), Level().Data->Size);
}

std::string LevelTip::DifficultyLine() const {
    const int difficulty = Level().Data->Difficulty;
    const int known = GameModule::DifficultyColor.contains(difficulty) ? difficulty : 1;
    return LocalizedUtil::T("UI_PUZZLECELLTIP_DIFFICULTY") +
           LocalizedUtil::T("UI_PUZZLECELLTIP_DIFFICULTY_" + std::to_string(known));
}

std::string LevelTip::RewardLine() const {
    return LocalizedUtil::T("UI_PUZZLECELLTIP_REWARD") +
           (Level().isCompleted ? Diamonds(ReplayRewardDiamonds) : "?");
}

std::string LevelTip::ConsumeLine() const {
    return LocalizedUtil::T("UI_PUZZLECELLTIP_CONSUME") + CostOf(Level());
}

void LevelTip::OnConfirmClick() {
    const LevelInfo& level = Level();
    if (level.isResolving || IsFree()) {
        StartGame(Payment::None);
    } else if (level.isCompleted) {
        if (TakeCoins(ReplayCoins)) StartGame(Payment::Coins);
    } else if (TakeStamina(level.Data->Consume)) {
        StartGame(Payment::Stamina);
    }
    UpdateChange();
}

void LevelTip::OnCloseClick() {
    SelectedLevel() = ClosedByPlayer;
    AutoClose();
}

void LevelTip::PlayShowAnim(Vec2 position) {
    _move.Kill();
    _fade.Kill();
    const Vec2 outward{position.x > 0 ? SlideDistance : -SlideDistance, 0};
    _move = tween::Move(this, position, SlideSeconds).From(position + outward);
    _fade = tween::Fade(Group, 1, SlideSeconds).From(0.f);
}

void LevelTip::PulseButton() {
    _scale.Kill();
    _scale = tween::Sequence(this)
                 .Append(tween::Scale(BtnPlay, PulseScale, PulseStepSeconds))
                 .Append(tween::Scale(BtnPlay, 1, PulseStepSeconds))
                 .AppendInterval(PulseStepSeconds)
                 .Append(tween::Scale(BtnPlay, PulseScale, PulseStepSeconds))
                 .Append(tween::Scale(BtnPlay, 1, PulseStepSeconds));
}

}  // namespace tallygrid
