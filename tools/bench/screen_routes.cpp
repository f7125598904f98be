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
    // The first picture unlocked, and a piece won for it: until it is placed, a hand shows its way from the
    // tray.
    {.Name = "PicturePiece",
     .Taps = {"TabActivity", "^PictureSection/Pager/BtnNext"},
     .Progress = R"({"ActivityPictureInfo": {"1": {"IsUnlock": true, "HasChip": true}}})"},
    // The first challenge unlocked: its first level is chosen, and its tile blinks beside the open tip.
    {.Name = "ChallengePage",
     .Taps = {"TabActivity", "^ChallengeSection/Pager/BtnNext"},
     .Progress = R"({"ActivityProInfo": {"1": {"IsUnlock": true}}})"},
    {"Settings", {"BtnSettings"}},
    {"CoinShop", {"BtnCoin"}},
    {"DiamondShop", {"BtnDiamond"}},
    // The catalogue offers a level of its own choice, and the first tile's tip stands where it always does.
    {"Level", {"LevelListObj/Tile1", "CellTip/BtnPlay"}},
    {"LevelHint", {"LevelListObj/Tile1", "CellTip/BtnPlay", "ToggleTip"}, false, false},
    {"LevelClean", {"LevelListObj/Tile1", "CellTip/BtnPlay", "BtnClean"}, false, false},
    {"LevelWon", {"LevelListObj/Tile1", "CellTip/BtnPlay"}, true},
    // The shower of the finish dialog lasts 8 s, and what it dropped falls for up to 7 s more.
    {.Name = "ConfettiFalling",
     .Taps = {"LevelListObj/Tile1", "CellTip/BtnPlay"},
     .IsWon = true,
     .IsWhileConfettiFalls = true},
};

const std::vector<GameVariant> GameVariants{
    {"offline", false, Player::Newcomer},
    {"online", true, Player::Newcomer},
    {"online-season", true, Player::InSeason},
};

JObject SaveOf(const ScreenRoute& route, const GameVariant& variant, std::int64_t now) {
    JObject save = SaveOf(variant.Who, now).Copy();
    if (!route.Progress) return save;
    JObject progress = save.Get("ModGame").OptObject(JObject{});
    progress.Merge(JObject::Parse(route.Progress));
    save.Add("ModGame", progress);
    return save;
}

double Follow(GameAtHome& game, const ScreenRoute& route) {
    const auto take = [&game](std::string_view step) {
        step.starts_with('^') ? game.ScrollToTop(step.substr(1)) : game.Tap(step);
    };
    for (size_t i = 0; i + 1 < route.Taps.size(); ++i) {
        take(route.Taps[i]);
        game.RunFrames(FramesPerSecond);
    }
    if (route.IsWon) {
        game.Tap(route.Taps.back());
        game.RunFrames(FramesPerSecond);
        game.TakeLongestFrame();
        game.SolveLevel();
        game.AwaitScreen("UI/FinishDialog");
        if (!route.IsWhileConfettiFalls) game.AwaitParticles();
    } else {
        game.TakeLongestFrame();
        take(route.Taps.back());
    }
    game.RunFrames(FramesPerSecond);
    return game.TakeLongestFrame();
}

}  // namespace tallygrid
