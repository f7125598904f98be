/*
 * Fills a list entry with a puzzle's title and level tiles, then hands the base's ProposeLevel a
 * way to pick a level; a refill and EventOnRefreshSelectLevel both lead there.
 */
#include "screens/catalogue/puzzle_cell.h"

#include "client/core/client.h"
#include "engine/templates/binder.h"
#include "game/progress/game_module.h"
#include "screens/catalogue/level_cell.h"

namespace tallygrid {
namespace {

constexpr size_t LongLine = 10;
// Tile indexes repeat every 19: 0 to 9 take dcContent1 and 10 to 18 take dcContent2, then tile 19
// counts as 0 again.
constexpr size_t PairOfLines = 19;

}  // namespace

void PuzzleCell::UpdateCell(int, const PuzzleData* const& data) {
    CellTip->AutoClose();
    _data = data;
    TxtTitle->SetText(data->Title);
    const std::vector<LevelInfo*> levels = Client::Ins->Game->GetLevelInfoByPuzzleID(data->ID);
    const std::vector<LevelCell*> tiles = LevelListObj->GetComponentsInChildren<LevelCell>();
    for (size_t i = 0; i < tiles.size(); ++i) {
        // `at` throws if the puzzle has fewer levels than the entry has tiles.
        tiles[i]->InitContent(data->ID, *levels.at(i), *this);
        tiles[i]->TestDC(i % PairOfLines < LongLine ? *dcContent1 : *dcContent2);
    }
    SelectRandomLevel();
}

void PuzzleCell::Bind(Binder& bind) {
    LevelPage::Bind(bind);
    bind.Field("TxtTitle", TxtTitle);
    bind.Field("dcContent1", dcContent1);
    bind.Field("dcContent2", dcContent2);
}

void PuzzleCell::OnCreate() {
    GameModule::EventOnRefreshSelectLevel.Register(this, &PuzzleCell::SelectRandomLevel);
}

void PuzzleCell::SelectRandomLevel() {
    // The event is registered at creation, so it can arrive before UpdateCell has set the data.
    if (!_data) return;
    GameModule& game = *Client::Ins->Game;
    const int id = _data->ID;
    const bool isInPlay = game.GetPuzzleInfo(id)->IsUnlock && !game.CheckPuzzleFinish(id);
    ProposeLevel(isInPlay, LevelType::Normal, [&] { return game.GetRandomLevelCanPlayByPuzzleID(id); });
}

}  // namespace tallygrid
