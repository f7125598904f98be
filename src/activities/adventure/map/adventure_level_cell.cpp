/*
 * Draws one node from two facts, whether its level is won and whether it is marked, and hands a
 * tap on to the page with the node's number. The page must call init before anything else, since
 * UpdateCell reads the level info stored there.
 */
#include "activities/adventure/map/adventure_level_cell.h"

#include "activities/adventure/map/activity_adventure_cell.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void AdventureLevelCell::init(ActivityAdventureCell& page, int levelID, LevelInfo& info, bool isSelected) {
    AdventureCell_ = page;
    _levelID = levelID;
    _info = &info;
    _isMarked = isSelected;
    Object().SetLocalPosition(info.Data->Pos);
    _number->SetText(std::to_string(levelID));
    // Hidden even for a selected node, until ShowArrow is called.
    Arrow->SetActive(false);
    UpdateCell();
}

void AdventureLevelCell::ShowRedMark() {
    _isMarked = true;
    UpdateCell();
}

// A win outranks the mark: a won and marked node is blue, without red or number. Exactly one of
// the three pictures shows.
void AdventureLevelCell::UpdateCell() {
    const bool isWon = _info->isCompleted;
    BlueBtnImg->SetActive(isWon);
    RedBtnImg->SetActive(!isWon && _isMarked);
    GrayBtnImg->SetActive(!isWon && !_isMarked);
    _number->Object().SetActive(!isWon);
}

void AdventureLevelCell::Bind(Binder& bind) {
    bind.Field("BlueBtnImg", BlueBtnImg);
    bind.Field("GrayBtnImg", GrayBtnImg);
    bind.Field("RedBtnImg", RedBtnImg);
    bind.Field("Arrow", Arrow);
    bind.Field("Halo", _halo);
    bind.Field("Number", _number);
    bind.Handler("OnSelectAdventureLevel", &AdventureLevelCell::OnSelectAdventureLevel);
}

void AdventureLevelCell::OnSelectAdventureLevel() {
    AdventureCell_->Choose(_levelID);
}

}  // namespace tallygrid
