#pragma once

#include "game/progress/game_module.h"
#include "play/shop_fixture.h"

namespace tallygrid {

// The whole game, for scenarios of the adventure season.
class SeasonFixture : public ShopFixture {
protected:
    static GameModule& Progress();

    // Starts as a player who has just won enough levels, with the season's notice open.
    void LaunchAtNotice(const JObject& save = {});
    // Goes on from there to the first map, with its reveal over and the first level's tip open.
    void LaunchInSeason(const JObject& save = {});
    // By its tab, and waits until the page has come to rest.
    void OpenActivityPage();
    // Plays the level whose tip is open, and comes home past whatever is offered on the way.
    void WinProposedLevel();
    static void AddKeys(int count);

private:
    void Dismiss();
};

}  // namespace tallygrid
