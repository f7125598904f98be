/*
 * Ties the names used in the screen's template to the members of `GameBoard`. The strings are what
 * the template knows, so a member can be renamed freely, but a changed string must change in the
 * template too. Several differ from their members: "PlayArea" fills `Mask_`, for instance.
 */
#include "engine/graphics/particle_system.h"
#include "engine/templates/binder.h"
#include "puzzle/play/game_board.h"
#include "puzzle/play/step_button.h"
#include "puzzle/results/picture_reveal.h"

namespace tallygrid {

void GameBoard::Bind(Binder& bind) {
    BindFields(bind);
    BindHandlers(bind);
}

// `Value` takes plain data, here the prefab list and a colour, while `Field` takes references to
// objects. The board itself is not bound, because `InitBoard` creates it from a prefab.
void GameBoard::BindFields(Binder& bind) {
    bind.Value("BoardPrefabs", BoardPrefabs);
    bind.Field("BG", BG_);
    bind.Field("PlayArea", Mask_);
    bind.Field("FinishedPicture", _ori_Img);
    // One name fills a whole list here, as it does for "TipGrayObjects".
    bind.Field("Firework", firework_effs);
    bind.Field("TopButtons", topButtonGroup);
    bind.Field("BottomButtons", bottomButtonGroup);
    bind.Field("BtnBack", btn_Back);
    bind.Field("BtnUndo", btn_Pre);
    bind.Field("BtnRedo", btn_Next);
    bind.Field("BtnClean", btn_Clean);
    // This toggle has no handler below; `IsBlockMode` reads its state when it is needed.
    bind.Field("ToggleXO", Toggle_XO_);
    bind.Field("ToggleTip", Toggle_Tip_);
    bind.Field("TipText", TipText);
    bind.Field("TipGrayObjects", TipGrayObjects);
    bind.Value("color_ButtonGray", color_ButtonGray);
    bind.Field("CleanConfirmDialog", CleanConfirmDialog_);
    bind.Field("GroupWithTip", CleanConfirm_GroupWithTip_);
    bind.Field("GroupWithoutTip", CleanConfirm_GroupWithoutTip_);
    bind.Field("ToggleZoom", Toggle_HistoryScale_);
    bind.Field("BtnMove", Button_Move_);
    bind.Field("ToggleHideRows", Toggle_HideRowLimit_);
    bind.Field("ToggleHideCols", Toggle_HideColLimit_);
}

// Covers the buttons and toggles only. Strokes and taps on clue strips arrive through the events
// that `OnUIShow` registers.
void GameBoard::BindHandlers(Binder& bind) {
    bind.Handler("OnBackBtnClick", &GameBoard::OnBackBtnClick);
    bind.Handler("OnSettingsBtnClick", &GameBoard::OnSettingsBtnClick);
    bind.Handler("OnPreButtonClick", &GameBoard::OnPreButtonClick);
    bind.Handler("OnNextButtonClick", &GameBoard::OnNextButtonClick);
    bind.Handler("OnTipToggleClick", &GameBoard::OnTipToggleClick);
    bind.Handler("OnCleanButtonClick", &GameBoard::OnCleanButtonClick);
    bind.Handler("OnBtn_CleanConfirm_OKClick", &GameBoard::OnBtn_CleanConfirm_OKClick);
    bind.Handler("OnBtn_CleanConfirm_RetainTipClick", &GameBoard::OnBtn_CleanConfirm_RetainTipClick);
    bind.Handler("OnBtn_CleanConfirm_CloseClick", &GameBoard::OnBtn_CleanConfirm_CloseClick);
    bind.Handler("OnBtn_MovePress", &GameBoard::OnBtn_MovePress);
    bind.Handler("OnHistoryScaleClick", &GameBoard::OnHistoryScaleClick);
    bind.Handler("OnHideRowLimitClick", &GameBoard::OnHideRowLimitClick);
    bind.Handler("OnHideColLimitClick", &GameBoard::OnHideColLimitClick);
}

}  // namespace tallygrid
