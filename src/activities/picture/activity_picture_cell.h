#pragma once

#include "activities/picture/picture_masks.h"
#include "activities/picture/picture_puzzle_item.h"
#include "engine/animation/animator.h"
#include "engine/widgets/list_view.h"
#include "game/level_opener.h"
#include "game/progress/level_info.h"

namespace tallygrid {

// One picture in the hub's list, hidden under a mask for each of its levels. The levels are played in order:
// a win brings a piece, and the next level is offered once that piece has been dragged onto its mask. The
// last piece unlocks the next picture, and this one can then be shared or replayed.
//
// Attribute: sprite_BackGround, the pictures in the order of their IDs.
// Handlers: OnBtnStartClick, OnBtnReplayClick, OnBtnShareClick.
class ActivityPictureCell : public LevelOpener, public CellView<const ActivityPictureData*> {
public:
    void UpdateCell(int index, const ActivityPictureData* const& data) override;
    void OnGameWin() override;

    // For the piece.
    PictureMasks& Masks() const { return *puzzleMaskFather; }
    void OnPuzzleItemDragEnd(int itemIndex, Vec2 endPos);
    // For the replay dialog. The levels stay won, which makes them free.
    void ReplayPicture();

    void Bind(Binder& bind) override;

private:
    // Draws everything that follows from the picture's saved state.
    void Refresh();
    void SetLockData();
    // The levels won of all, as "3/8".
    void RefreshLevelFinishNumTip();
    void RefreshPuzzleItem();
    void ResetLevelData();
    void StartGuideFinger();
    // The level that is offered, or whose piece waits.
    LevelInfo& CurrentLevel() const;

    void OnBtnStartClick();
    void OnBtnReplayClick();
    void OnBtnShareClick();
    void PlacePiece();
    void CompletePicture();

    Ref<Text> text_Title;
    Ref<Text> text_FinishLevelNum;
    Ref<SceneObject> FinishButtonGroup;
    Ref<SceneObject> lockMask;
    Ref<Text> text_Lock;
    Ref<SceneObject> puzzleTip;
    Ref<Text> text_Start;
    Ref<Text> text_LevelInfo;
    Ref<Image> img_BackGround;
    Ref<Animator> img_FrameAnim;
    std::vector<SpritePtr> sprite_BackGround;
    Ref<PictureMasks> puzzleMaskFather;
    Ref<SceneObject> _pieceTray;
    Ref<PicturePuzzleItem> puzzleItem;
    Ref<Image> GuideFinger;

    const ActivityPictureData* _data = nullptr;
    ActivityPictureInfo* _info = nullptr;
    // The picture for which a level or the replay dialog was opened. A list that was still turning at that
    // moment may have given this view another since.
    ActivityPictureInfo* _opened = nullptr;
    Tween fingerTweenMoveAnim;
};

}  // namespace tallygrid
