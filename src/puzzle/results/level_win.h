#pragma once

#include "game/progress/game_module.h"

namespace tallygrid {

// The bookkeeping for a win of the progress module's current level: analytics, weekly tasks, the record, the
// reward, and all that the win unlocks. Nothing that the player has earned is left to the finish dialog.
class LevelWin {
public:
    // Whether the current adventure map has no level left, and another map follows it.
    static bool OpensNextAdventureMap(GameModule& game);

    LevelWin(GameModule& game, LevelInfo& level) : _game(game), _level(level), _data(*level.Data) {}

    void OnGameWin(int secondsPlayed);

private:
    void ReportSuccess(int secondsPlayed) const;
    void CheckPointLevelDifficulty() const;
    void RaiseTaskEvents() const;

    void GetReward();
    void GetAdventureReward();

    void UnlockPictureActivity();
    void UnlockChallenge();
    void AddActivityRedPoint();

    void FollowUpByKind();
    void FollowUpPuzzle();
    void FollowUpChallenge();
    void FollowUpAdventure();

    GameModule& _game;
    LevelInfo& _level;
    const LevelData& _data;
};

}  // namespace tallygrid
