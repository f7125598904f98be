/*
 * Fills a reusable list cell with one challenge: its level tiles, its lock and the proposal of a
 * level. The proposal is repeated whenever the game raises its event for selecting a level.
 */
#include "activities/challenge/activity_pro_cell.h"

#include "activities/challenge/activity_pro_level_cell.h"
#include "activities/hub/lock_text.h"
#include "client/core/client.h"
#include "engine/templates/binder.h"
#include "game/progress/game_module.h"

namespace tallygrid {

void ActivityProCell::UpdateCell(int, const ActivityProData* const& data) {
    // A tip belongs to the challenge shown before, so it closes when the data changes but survives
    // a refresh with the same data.
    if (std::exchange(_data, data) != data) CellTip->AutoClose();
    const std::vector<LevelInfo*> levels = Client::Ins->Game->GetLevelInfoByActivityProID(data->ID);
    const auto tiles = LevelListObj->GetComponentsInChildren<ActivityProLevelCell>();
    // Tiles and levels pair up by position, so the challenge needs at least as many levels as the
    // cell has tiles.
    for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->InitContent(data->ID, *levels.at(i), *this);

    ObjLock->SetActive(!IsUnlock());
    TxtLock->SetText(LockText(data->ID == 1, GameModule::UnLockActivityProLevel));
    SelectRandomLevel();
}

void ActivityProCell::Bind(Binder& bind) {
    LevelPage::Bind(bind);
    bind.Field("ObjLock", ObjLock);
    bind.Field("TxtLock", TxtLock);
}

void ActivityProCell::OnCreate() {
    GameModule::EventOnRefreshSelectLevelPro.Register(this, &ActivityProCell::SelectRandomLevel);
}

void ActivityProCell::SelectRandomLevel() {
    // The event may come before the cell has been given a challenge.
    if (!_data) return;
    GameModule& game = *Client::Ins->Game;
    ProposeLevel(IsUnlock() && !game.CheckProFinish(_data->ID), LevelType::Challenge,
                 [&] { return game.GetRandomLevelCanPlayByProID(_data->ID); });
}

// Needs _data, so callers must make sure that it is set.
bool ActivityProCell::IsUnlock() const {
    return Client::Ins->Game->GetActivityProInfo(_data->ID)->IsUnlock;
}

}  // namespace tallygrid
