#include "bench/screen_routes.h"

namespace tallygrid {
namespace {

constexpr int FramesPerSecond = 60;

}  // namespace

const std::vector<ScreenRoute> ScreenRoutes{
    {"HomePuzzles", {"PuzzlePager/BtnNextPage"}},
    {"HomeShop", {"TabShop"}},
    {"HomeJigsaw", {"TabJigsaw"}},
    {"HomeTasks", {"TabTasks"}},
    {"HomeActivities", {"TabActivity"}},
    // Online, the adventure season stands above the picture.
    {"PicturePage", {"TabActivity", "^PictureSection/Pager/BtnNext", "PictureSection/Pager/BtnNext"}},
    {"Settings", {"BtnSettings"}},
    {"CoinShop", {"BtnCoin"}},
    {"DiamondShop", {"BtnDiamond"}},
    // The catalogue offers a level of its own choice, and the first tile's tip stands where it always does.
    {"Level", {"LevelListObj/Tile1", "CellTip/BtnPlay"}},
    {"LevelHint", {"LevelListObj/Tile1", "CellTip/BtnPlay", "ToggleTip"}, false, false},
    {"LevelClean", {"LevelListObj/Tile1", "CellTip/BtnPlay", "BtnClean"}, false, false},
    {"LevelWon", {"LevelListObj/Tile1", "CellTip/BtnPlay"}, true},
};

const std::vector<GameVariant> GameVariants{
    {"offline", false, Player::Newcomer},
    {"online", true, Player::Newcomer},
    {"online-season", true, Player::InSeason},
};

double Follow(GameAtHome& game, const ScreenRoute& route) {
    for (size_t i = 0; i + 1 < route.Taps.size(); ++i) {
        const std::string_view step = route.Taps[i];
        step.starts_with('^') ? game.ScrollToTop(step.substr(1)) : game.Tap(step);
        game.RunFrames(FramesPerSecond);
    }
    if (route.IsWon) {
        game.Tap(route.Taps.back());
        game.RunFrames(FramesPerSecond);
        game.TakeLongestFrame();
        game.SolveLevel();
        game.AwaitScreen("UI/FinishDialog");
        game.AwaitParticles();
    } else {
        game.TakeLongestFrame();
        game.Tap(route.Taps.back());
    }
    game.RunFrames(FramesPerSecond);
    return game.TakeLongestFrame();
}

}  // namespace tallygrid
