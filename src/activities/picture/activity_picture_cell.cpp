/*
 * Takes one picture through its cycle: start a level, win a piece, drag it onto its mask, and go
 * on until the picture is complete. The state lives in the picture's info record, and the steps
 * change that record and then call Refresh, which draws the page from it anew. FinishLevelNum
 * counts the pieces placed, and so is also the index of the next piece and of its mask. HasChip
 * marks the time between a win and the placing of its piece, when no level is offered.
 */
#include "activities/picture/activity_picture_cell.h"

#include <fmt/format.h>

#include "activities/hub/lock_text.h"
#include "activities/picture/picture_activity_replay_dialog.h"
#include "client/core/client.h"
#include "client/native/native_module.h"
#include "engine/platform/log.h"
#include "engine/templates/binder.h"
#include "framework/localization/localized_util.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "puzzle/play/game_board.h"
#include "screens/catalogue/level_lines.h"
#include "screens/currency/effect_manager.h"
#include "screens/shop/charge.h"
#include "screens/widgets/guide_finger.h"

namespace tallygrid {
namespace {

constexpr Vec2 FingerOffset = GuideFinger::FingerOffset;
constexpr float FingerDelay = 0.2f;
constexpr float FingerMoveSeconds = 1.5f;
constexpr float FingerFadeSeconds = 0.5f;
// New looks a second of the hand, which moves for as long as a piece waits: four steps of its way and one of
// its fading, in the frames of the boats and balloons around it and of every other look of the challenge
// tile's blink below.
constexpr float FingerRate = 2.5f;

constexpr int VibrationDuration = 10;
constexpr int VibrationAmplitude = 1;
constexpr int LevelReplayCoins = 0;

GameModule& Game() {
    return *Client::Ins->Game;
}

}  // namespace

void ActivityPictureCell::UpdateCell(int, const ActivityPictureData* const& data) {
    _data = data;
    _info = Game().GetActivityPictureInfo(data->ID);
    text_Title->SetText(data->Title);
    // IDs count from 1 and the sprites from 0, so picture 3 takes sprite 2. An ID without a sprite
    // makes at() throw.
    img_BackGround->SetSprite(sprite_BackGround.at(data->ID - 1));
    img_FrameAnim->SetInteger("ActivityID", data->ID);
    Refresh();
}

void ActivityPictureCell::OnGameWin() {
    // The win goes to the picture whose level was started, while Refresh draws the one now in
    // view. If the two differ, the visible page does not gain a piece.
    _opened->HasChip = true;
    Refresh();
}

void ActivityPictureCell::OnPuzzleItemDragEnd(int itemIndex, Vec2 endPos) {
    // The piece that waits is the one at FinishLevelNum, and no other may be placed.
    if (itemIndex != _info->FinishLevelNum) {
        log::Error("拼图碎片Index错误");
        return;
    }
    // The piece goes home whether it hit or missed. The test below uses the drop point passed in,
    // so moving the piece first does not affect it.
    puzzleItem->ReturnHome();
    if (Masks().isInMask(itemIndex, endPos)) PlacePiece();
}

// Resets the count and the completed mark alone. The next picture stays unlocked, and HasChip is
// already false, since placing the last piece cleared it.
void ActivityPictureCell::ReplayPicture() {
    _opened->IsCompleted = false;
    _opened->FinishLevelNum = 0;
    Refresh();
    GameModule::EventOnRefreshPictureActFinishNum.Trigger(_opened->Data->ID);
}

void ActivityPictureCell::Bind(Binder& bind) {
    bind.Field("text_Title", text_Title);
    bind.Field("text_FinishLevelNum", text_FinishLevelNum);
    bind.Field("FinishButtonGroup", FinishButtonGroup);
    bind.Field("lockMask", lockMask);
    bind.Field("text_Lock", text_Lock);
    bind.Field("puzzleTip", puzzleTip);
    bind.Field("text_Start", text_Start);
    bind.Field("text_LevelInfo", text_LevelInfo);
    bind.Field("img_BackGround", img_BackGround);
    bind.Field("img_FrameAnim", img_FrameAnim);
    bind.Value("sprite_BackGround", sprite_BackGround);
    bind.Field("puzzleMaskFather", puzzleMaskFather);
    bind.Field("PieceTray", _pieceTray);
    bind.Field("puzzleItem", puzzleItem);
    bind.Field("GuideFinger", GuideFinger);
    bind.Handler("OnBtnStartClick", &ActivityPictureCell::OnBtnStartClick);
    bind.Handler("OnBtnReplayClick", &ActivityPictureCell::OnBtnReplayClick);
    bind.Handler("OnBtnShareClick", &ActivityPictureCell::OnBtnShareClick);
}

// The order matters at the end: the guide finger's path runs from the piece's home to its mask, so
// the masks must have been made and placed before StartGuideFinger asks for one.
void ActivityPictureCell::Refresh() {
    FinishButtonGroup->SetActive(_info->IsCompleted);
    SetLockData();
    RefreshLevelFinishNumTip();
    RefreshPuzzleItem();
    ResetLevelData();
    Masks().InitPuzzleMask(*_info);
    StartGuideFinger();
}

void ActivityPictureCell::RefreshLevelFinishNumTip() {
    text_FinishLevelNum->SetText(fmt::format("{}/{}", _info->FinishLevelNum, _data->LevelAmount));
}

void ActivityPictureCell::SetLockData() {
    lockMask->SetActive(!_info->IsUnlock);
    // The lookup finds nothing for the first picture, whose text then counts the levels still to
    // be won. The others name the picture before them.
    const ActivityPictureData* before = Game().GetActivityPictureData(_data->ID - 1);
    text_Lock->SetText(before ? LocalizedUtil::T("UI_PICTUREACTIVITY_LOCK", before->Title)
                              : LockText(true, GameModule::UnLockActivityPictureLevel));
}

void ActivityPictureCell::RefreshPuzzleItem() {
    _pieceTray->SetActive(_info->HasChip);
    puzzleItem->Object().SetActive(_info->HasChip);
    // The count does not rise until the piece is placed, so CurrentLevel is still the level that
    // was just won and its data gives the piece its look.
    if (_info->HasChip) puzzleItem->InitItem(*this, _info->FinishLevelNum, *CurrentLevel().Data);
}

void ActivityPictureCell::ResetLevelData() {
    const bool isOffering = _info->IsUnlock && !_info->IsCompleted && !_info->HasChip;
    puzzleTip->SetActive(isOffering);
    // Leaving here also keeps CurrentLevel from being asked about a completed picture. With 8
    // levels from ID 101, a count of 8 would give 109, which is past the picture's last level,
    // 108.
    if (!isOffering) return;

    const LevelInfo& level = CurrentLevel();
    text_Start->SetText(
        LocalizedUtil::T(level.isResolving ? "UI_PUZZLECELLTIP_TXT_CONTINUE" : "UI_PUZZLECELLTIP_TXT_PLAY"));
    text_LevelInfo->SetText(level_lines::Join({
        level_lines::Grid(level),
        level_lines::Difficulty(level),
        level_lines::Reward(level),
        level_lines::Consume(level, LevelReplayCoins),
    }));
}

void ActivityPictureCell::StartGuideFinger() {
    // The animation loops forever, so it is stopped before anything else, even when the finger is
    // no longer due. Placing a piece ends the guide for good by setting HasDonePuzzleGuide.
    fingerTweenMoveAnim.Kill();
    const bool isDue = _info->HasChip && !Game().HasDonePuzzleGuide;
    GuideFinger->Object().SetActive(isDue);
    if (!isDue) return;

    const Vec2 from = puzzleItem->Home() + FingerOffset;
    const Vec2 to = Masks().MaskOf(_info->FinishLevelNum).LocalPosition() + FingerOffset;
    // A round moves the hand for 1.5 s and fades it for 0.5 s. The alpha is put back to 1 at the
    // start because the round before left the hand invisible.
    fingerTweenMoveAnim = tween::Sequence(this)
                              .AppendCallback([this] { GuideFinger->SetAlpha(1); })
                              .Append(tween::Move(GuideFinger, to, FingerMoveSeconds).From(from))
                              .Append(tween::Fade(GuideFinger, 0, FingerFadeSeconds).From(1.f))
                              .Delay(FingerDelay)
                              .Loops(Tween::Forever)
                              .Rate(FingerRate);
}

LevelInfo& ActivityPictureCell::CurrentLevel() const {
    // With a first ID of 101 and 3 pieces placed, this is level 104. A count that leads to no
    // level throws.
    const int id = _data->LevelStartID + _info->FinishLevelNum;
    LevelInfo* level = Game().GetActivityPictureLevelInfo(id);
    return level ? *level : throw std::out_of_range(fmt::format("there is no picture level {}", id));
}

void ActivityPictureCell::OnBtnStartClick() {
    const LevelInfo& level = CurrentLevel();
    // Stamina is charged for a level that is neither under way nor already won. If the charge
    // fails, nothing has been changed yet.
    const bool isNew = !level.isResolving && !level.isCompleted;
    if (isNew && !charge::Stamina(level.Data->Consume)) return;

    // This is set before the board opens, because OnGameWin relies on it to credit the right
    // picture.
    _opened = _info;
    Game().InitLevel(level.LevelIndex, LevelType::Picture);
    Game().CurrentActivityPicture = this;
    if (Game().CurrentLevelData) GameBoard::Show(false);
    // Opening the level may have altered its state, which the tip's wording depends on.
    ResetLevelData();
}

void ActivityPictureCell::OnBtnReplayClick() {
    // ReplayPicture resets this picture once the dialog has taken the price.
    _opened = _info;
    const int price = PictureActivityReplayDialog::ReplayCoins;
    PictureActivityReplayDialog::Show(*this,
                                      LocalizedUtil::T("UI_PICTUREACTIVITY_REPLAY", price, _data->Title));
}

void ActivityPictureCell::OnBtnShareClick() {
    Client::Ins->Native->Share(LocalizedUtil::T("UI_JIGSAWBOARD_SHARE_TEXT"), "", "");
}

void ActivityPictureCell::PlacePiece() {
    PlayerModule::Vibration(VibrationDuration, VibrationAmplitude);
    // The effect has to come before the count goes up, while FinishLevelNum still points at the
    // mask of this piece.
    EffectManager::Ins()->PlayJigSawEffect(Masks().MaskOf(_info->FinishLevelNum), this);
    _info->HasChip = false;
    ++_info->FinishLevelNum;
    Game().HasDonePuzzleGuide = true;
    Client::Ins->Save();

    // For 8 levels, the eighth piece raises the count from 7 to 8 and completes the picture.
    // Refresh comes last, so it draws either the next offer or the finished picture.
    if (_info->FinishLevelNum >= _data->LevelAmount) CompletePicture();
    Refresh();
}

void ActivityPictureCell::CompletePicture() {
    _info->IsCompleted = true;
    // The last picture has no successor, and the lookup then gives null.
    if (ActivityPictureInfo* next = Game().GetActivityPictureInfo(_data->ID + 1)) next->IsUnlock = true;
    GameModule::EventOnRefreshPictureActFinishNum.Trigger(_data->ID);
}

}  // namespace tallygrid
