/*
 * Dresses one catalogue tile and keeps its marks in step with the level's record. `InitContent`
 * has to come first, since it stores the level and the page that the other methods use. A tap on
 * an unlocked tile goes to the page, and on a locked one it names the level before.
 */
#include "screens/catalogue/level_cell.h"

#include "client/core/client.h"
#include "engine/templates/binder.h"
#include "framework/localization/localized_util.h"
#include "game/progress/game_module.h"
#include "screens/widgets/common_tip.h"

namespace tallygrid {
namespace {

constexpr float LockedOpacity = 0.45f;

}  // namespace

void LevelCell::InitContent(int puzzleID, LevelInfo& info, LevelPage& puzzleCell) {
    _puzzleID = puzzleID;
    _info = &info;
    _puzzleCell = puzzleCell;
    // An index of 0 counts as not set. It is filled in through the reference, so the caller's
    // record keeps it.
    if (info.PuzzleIndex == 0) info.PuzzleIndex = puzzleID;

    if (!_atlas) _atlas = Atlas::Load("Atlas/UI");
    const std::string& color = GameModule::DifficultyColor.at(info.Data->Difficulty);
    imgStar->SetSprite(_atlas->GetSprite("star_" + color));
    imgPause->SetSprite(_atlas->GetSprite("pause_" + color));
    imgBack->SetSprite(_atlas->GetSprite("back_" + color));
    StopSplash();
    UpdateCell();
    // Hidden until the level is won, and then it needs its ground colour.
    imgSuccess->Show(*info.Data);
}

void LevelCell::TestDC(SceneObject& content) {
    if (imgSuccess->Pixels().Parent() != &content) imgSuccess->Pixels().SetParentInPlace(&content);
}

// An unlocked tile shows just one of star, pause mark and picture, and a locked one shows none. A
// won level that is being replayed is both completed and resolving, and gets the pause mark.
void LevelCell::UpdateCell() {
    const bool isUnlock = IsUnlock();
    const bool isAtRest = isUnlock && !_info->isResolving;
    LockObj->SetActive(!isUnlock);
    imgBack->SetAlpha(isUnlock ? 1 : LockedOpacity);
    imgStar->Object().SetActive(isAtRest && !_info->isCompleted);
    imgPause->Object().SetActive(isUnlock && _info->isResolving);
    imgSuccess->Object().SetActive(isAtRest && _info->isCompleted);
    // After `TestDC` the pixels are no longer under this tile, so hiding `imgSuccess` would not
    // hide them. Their state is copied by hand.
    imgSuccess->Pixels().SetActive(imgSuccess->Object().IsActiveSelf());
}

void LevelCell::Bind(Binder& bind) {
    bind.Field("imgStar", imgStar);
    bind.Field("imgPause", imgPause);
    bind.Field("imgBack", imgBack);
    bind.Field("imgSuccess", imgSuccess);
    bind.Field("LockObj", LockObj);
    bind.Field("whiteSplash", whiteSplash);
    bind.Handler("OnClick", &LevelCell::OnClick);
}

// The tutorial starts its level without the tip, which therefore cannot tell the tile.
void LevelCell::OnEnable() {
    // The tile may be enabled before `InitContent` has given it a level.
    if (_info) UpdateCell();
}

void LevelCell::OnClick() {
    if (IsUnlock()) {
        _puzzleCell->Select(*this);
        return;
    }
    // A locked level 5 names level 4, so there must be a level before any locked one.
    const PuzzleData& before = *Client::Ins->Game->GetPuzzleData(_puzzleID - 1);
    CommonTip::Show(LocalizedUtil::T("UI_LEVELCELL_LOCK_TIP", before.Title));
}

bool LevelCell::IsUnlock() const {
    return Client::Ins->Game->GetPuzzleInfo(_puzzleID)->IsUnlock;
}

}  // namespace tallygrid
