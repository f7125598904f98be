/*
 * Presents the result of a won level and leads the player home. OnUIShow fills in the reward and
 * parks the panel at its start, and DoMoveAndZoomIn brings it in when the board's reveal is over.
 * The player then leaves through MainPage, or through a video whose end runs PayTripled. Adventure
 * levels show a key or a chest and can be continued at once; other levels offer the video and show
 * the continue button after a delay.
 */
#include "puzzle/results/finish_dialog.h"

#include <utility>

#include "activities/adventure/chests/chest_picture.h"
#include "client/ads/ads_module.h"
#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/startup/mod_menu.h"
#include "engine/templates/binder.h"
#include "game/items/bag_module.h"
#include "game/tasks/task_module.h"
#include "puzzle/results/evaluation_dialog.h"
#include "puzzle/results/level_win.h"
#include "screens/audio/audio_manager.h"
#include "screens/currency/top_panel.h"
#include "screens/home/home_flags.h"
#include "screens/jigsaw/jigsaw_manager.h"
#include "screens/shop/rewarded_video.h"
#include "screens/tasks/daily_sign_dialog.h"

namespace tallygrid {
namespace {

constexpr Vec2 PanelStart{0, 860};
constexpr float PanelEndY = 158;
constexpr float MoveSeconds = 0.5f;
constexpr float BackgroundSeconds = 0.2f;

constexpr Color ContinueColor{0.65f, 0.29f, 1, 1};
constexpr float ContinueDelay = 3.5f;
constexpr float ContinueFadeSeconds = 0.3f;

// Counts the share that is in the bag already, so the video itself adds one share less than this.
constexpr int VideoFactor = 3;

bool IsAdventureLevel() {
    return Client::Ins->Game->CurrentLevelType == LevelType::Adventure;
}

void PromptForRating() {
    GameModule& game = *Client::Ins->Game;
    // With a rate_show of 5 the prompt can come after 5, 10 or 15 passed levels. The setting must
    // not be 0, as it is a divisor.
    if (game.LevelPassTimes % Client::Ins->Config->rate_show != 0) return;
    // IsFirstPraise is set as the prompt opens, so while it stays set the prompt does not return,
    // even if the player chose to rate later.
    if (game.IsAlreadyPraise || game.IsFirstPraise) return;
    game.IsFirstPraise = true;
    EvaluationDialog::Show();
}

void GreetAtHome() {
    DailySignDialog::ShowOrCheckSeason();
    PromptForRating();
}

void AnnounceAdventureWin() {
    GameModule& game = *Client::Ins->Game;
    // Map 1 reports the second chapter and map 2 the third. Other maps report none, but the
    // completion event below is sent for every adventure win.
    if (LevelWin::OpensNextAdventureMap(game)) {
        if (game.AdventureMapID == 1) StatEvent::Activity_Chapter2_Unclock.Trigger();
        if (game.AdventureMapID == 2) StatEvent::Activity_Chapter3_Unclock.Trigger();
    }
    GameModule::EventOnAdventureLevelComplete.Trigger();
}

// Needs no dialog, which may have gone before the video ends.
void PayTripled(LevelReward reward) {
    const bool isCoins = reward.Type == ItemType::Gold;
    // For a reward of 10 the bag gains 20 here, which makes the total of 30 used below.
    Client::Ins->Bag->AcquireItemInfo(reward.Type)->ChangeAmount(reward.Amount * (VideoFactor - 1), isCoins);
    if (isCoins) TaskModule::EventOnEarnCoin.Trigger(reward.Amount);

    HomeFlags::ReturnHome();
    const int total = reward.Amount * VideoFactor;
    if (!isCoins) TopPanel::FlyReward(reward.Type, total, reward.Amount == 1 ? 1 : total);
    GreetAtHome();
}

}  // namespace

void FinishDialog::Show(SpritePtr sprite) {
    ModMenu::Ins()->Overlay({"UI/FinishDialog"}, {std::move(sprite)});
}

void FinishDialog::DoMoveAndZoomIn(const SceneObject& boardPicture) {
    SceneObject& picture = finish_img->Object();
    picture.SetActive(true);
    // Starts at the size of the board's picture, so the handover shows no jump: a board picture
    // 600 wide over a dialog picture 400 wide starts at 1.5 and shrinks to 1.
    tween::Scale(picture, 1, MoveSeconds).From(boardPicture.Width() / picture.Width());
    // The two pictures sit in different parts of the scene, so the start goes by way of screen
    // coordinates into those of the panel.
    tween::Move(picture, Vec2(0), MoveSeconds).From(finishPanel->FromScreen(boardPicture.ScreenPosition()));

    tween::Fade(bg_img, 1, BackgroundSeconds);
    for (const Ref<SceneObject>& item : otherItem) item->SetActive(true);
    tween::MoveY(finishPanel, PanelEndY, MoveSeconds);
}

void FinishDialog::Bind(Binder& bind) {
    bind.Field("Picture", finish_img);
    bind.Field("Background", bg_img);
    bind.Field("Panel", finishPanel);
    bind.Field("otherItem", otherItem);
    bind.Field("ItemJigsawPiece", ItemJigsawPiece);
    bind.Field("IconJigsawPiece", IconJigsawPiece);
    bind.Field("IconCoin", IconCoin);
    bind.Field("IconDiamond", IconDiamond);
    bind.Field("TxtDiamondCount", TxtDiamondCount);
    bind.Field("RewardKey", RewardItem_AdventureKey);
    bind.Field("RewardBox", RewardItem_AdventureBox);
    bind.Field("IconBox", img_RewardBox);
    bind.Field("BtnAds", Btn_Ads);
    bind.Field("BtnContinue", ContinueText);
    bind.Field("BtnContinue/Label", ContinueText_Label);
    bind.Field("BtnContinue/Arrow", ContinueText_Child);
    bind.Handler("MainPage", &FinishDialog::MainPage);
    bind.Handler("OnBtnAdsClick", &FinishDialog::OnBtnAdsClick);
    bind.Handler("InitBtnAdsState", &FinishDialog::InitBtnAdsState);
}

void FinishDialog::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    GameModule& game = *Client::Ins->Game;
    game.AddPlayNum(1);
    AudioManager::PlaySfx("Audio/Success_1");
    finish_img->SetSprite(args.Get<SpritePtr>(0));
    InitRewardInfo();
    // The panel waits here until DoMoveAndZoomIn moves it to PanelEndY.
    finishPanel->SetAnchoredPosition(PanelStart);
    for (const Ref<SceneObject>& item : otherItem) item->SetActive(false);

    if (game.IsHintX) HomeFlags::AddPassLevelCount();
    HomeFlags::ResetExitGameCount();

    Btn_Ads->SetActive(!IsAdventureLevel());
    ContinueText->Object().SetActive(IsAdventureLevel());
    // Adventure levels have no video to offer, so their continue button is already up.
    if (!IsAdventureLevel()) ShowContinueLater();
}

void FinishDialog::OnUIResume(bool) {
    // A continue button that is not up yet gets a fresh delay. One that is up goes straight to its
    // full colour and becomes pressable, in case its fade was cut short before completing.
    if (!ContinueText->Object().IsActiveSelf()) return ShowContinueLater();
    ContinueText_Label->SetColor(ContinueColor);
    ContinueText->SetInteractable(true);
}

// The win has frozen the diamond counter. However the dialog closes, only a flight may hold it from now on.
void FinishDialog::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    TopPanel::isRefreshNum = true;
}

void FinishDialog::InitRewardInfo() {
    GameModule& game = *Client::Ins->Game;
    const LevelData& level = *game.CurrentLevelData;
    // Returns before _reward is assigned, so it keeps its default after an adventure level.
    if (IsAdventureLevel()) return ShowAdventureReward(AdventureRewardOf(level));

    // Reads the flag and clears it in one go, so the first-win reward is not worked out again for
    // a later win unless the flag is set anew.
    const bool isFirstWin = std::exchange(game.IsFirstSuccess, false);
    _reward = LevelReward::Of(level, isFirstWin);
    IconDiamond->SetActive(_reward.Type == ItemType::Diamond);
    // Any type other than Diamond is shown with the coin icon.
    IconCoin->SetActive(_reward.Type != ItemType::Diamond);
    TxtDiamondCount->SetText("+" + std::to_string(_reward.Amount));
    // The piece is shown only for the first win of a normal level that carries one.
    if (isFirstWin && game.CurrentLevelType == LevelType::Normal && level.Piece == 1) ShowNewestPiece(level);
}

void FinishDialog::ShowAdventureReward(AdventureRewardType reward) {
    // Hiding the parent takes both currency icons away together.
    IconDiamond->Parent()->SetActive(false);
    RewardItem_AdventureKey->SetActive(reward == AdventureRewardType::Key);
    RewardItem_AdventureBox->SetActive(IsChest(reward));
    if (IsChest(reward)) img_RewardBox->SetSprite(ChestPicture(static_cast<int>(reward)));
}

void FinishDialog::ShowNewestPiece(const LevelData& level) {
    GameModule& game = *Client::Ins->Game;
    const PuzzleData* puzzle = game.GetPuzzleData(game.GetLevelInfo(level.ID)->PuzzleIndex);
    // A level without a puzzle yields no jigsaw either. In that case, or when no piece is held
    // yet, the piece item is left untouched.
    JigsawInfo* jigsaw = puzzle ? game.GetJigsawInfo(puzzle->JigsawID) : nullptr;
    if (!jigsaw || jigsaw->PuzzlePieceInfos.IsEmpty()) return;

    // The last entry of the collection is taken as the newest piece.
    const JigsawPiecePos cell = jigsaw->PuzzlePieceInfos.Values().back()->PosCorrect;
    IconJigsawPiece->SetSprite(
        JigsawManager::Ins()->GetJigsawPieceSpriteFromXY(puzzle->JigsawID, cell.x, cell.y));
    ItemJigsawPiece->SetActive(true);
    GameModule::EventOnRefreshJigsawPieceList.Trigger();
}

void FinishDialog::InitBtnAdsState() {
    Btn_Ads->SetActive(Client::Ins->Ads->IsVideoReady());
}

void FinishDialog::ShowContinueLater() {
    tween::After(this, ContinueDelay, [this] { ContinueTextShow(); });
}

void FinishDialog::ContinueTextShow() {
    ContinueText->Object().SetActive(true);
    // Not pressable until the fade ends. Both parts fade for the same time, so waiting for the
    // label alone is enough.
    ContinueText->SetInteractable(false);
    const auto fadeIn = [](Graphic& part) {
        part.SetColor(ContinueColor.WithAlpha(0));
        // Stops a fade that is still running, which would otherwise work on the same colour as the
        // new one.
        tween::Kill(part);
        return tween::Fade(Ref(part), 1, ContinueFadeSeconds);
    };
    fadeIn(*ContinueText_Child);
    fadeIn(*ContinueText_Label).OnComplete([this] { ContinueText->SetInteractable(true); });
}

void FinishDialog::MainPage() {
    // Read before ReturnHome, so that the choices below rest on the level just won.
    const bool isAdventure = IsAdventureLevel();
    Client::Ins->Ads->ShowInterInGame();
    StatEvent::Ad_Is_Play.Trigger("scenes", "Win");
    StatEvent::Ad_Is_Win_Play.Trigger();
    HomeFlags::ReturnHome();
    // Only shows the reward flying to its counter; nothing is added to the bag here.
    if (!isAdventure) TopPanel::FlyReward(_reward.Type, _reward.Amount, _reward.Amount);
    GreetAtHome();
    if (isAdventure) AnnounceAdventureWin();
}

void FinishDialog::OnBtnAdsClick() {
    const RewardedVideo video{.Scenes = "Complete",
                              .Local = "FinishPage",
                              .Click = &StatEvent::Ad_Reward_TripleReward_Click,
                              .Finish = &StatEvent::Ad_Reward_TripleReward_Finish,
                              .Parameters = JObject{{"id", Client::Ins->Game->CurrentLevelData->ID}}};
    // Reported before playback, so a click counts even if the video is not watched to its end.
    video.ReportClick();
    // Captures a copy of the reward and not `this`, so the payment does not touch the dialog.
    video.Play([reward = _reward] { PayTripled(reward); });
}

}  // namespace tallygrid
