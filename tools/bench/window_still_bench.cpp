#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/launched.h"
#include "bench/screen_routes.h"
#include "bench/window_input.h"
#include "client/core/client.h"
#include "engine/platform/files.h"
#include "framework/json/json.h"
#include "game/progress/game_module.h"

namespace tallygrid {
namespace {

// As the game that the route was found in: what opens by itself has opened by then.
constexpr double SettleSeconds = 3;
// A screen that shows no frame for this long stands still.
constexpr double StillSeconds = 1;
constexpr int MostWaits = 20;
// How far the pointer lifts a piece of the tray before letting it go back.
constexpr int Lift = 12;

struct StillScreen {
    const char* Route;
    bool IsOnline = false;
    // The path's end of something that the pointer lifts a little and lets go, or null.
    const char* Lifted = nullptr;
};

// The jigsaw page with pieces in its tray, the finish dialog, and online the adventure map.
const StillScreen StillScreens[]{
    {"HomeJigsaw", false, "Piece1"},
    {"LevelWon"},
    {"HomeActivities", true},
};

// The slots of the pieces of the first jigsaw that wait in its tray, once its guide has been seen.
constexpr JigsawPiecePos TrayPieces[]{{3, 4}, {5, 2}};
constexpr int FirstJigsaw = 1;

// The save of those pieces.
JObject PiecesInTray() {
    JObject pieces;
    for (size_t i = 0; i < std::size(TrayPieces); ++i) {
        pieces.Add(std::to_string(i + 1), JObject{{"X_Correct", TrayPieces[i].x},
                                                  {"Y_Correct", TrayPieces[i].y},
                                                  {"X_Current", 0},
                                                  {"Y_Current", 0},
                                                  {"isCompleted", false},
                                                  {"isPlaced", false}});
    }
    return {{"ModGame", JObject{{"JigsawGuide", false},
                                {"JigsawInfo", JObject{{std::to_string(FirstJigsaw),
                                                        JObject{{"PuzzlePieceInfo", pieces}}}}}}}};
}

// The same pieces, given to the game at home.
void PutInTray() {
    GameModule& game = *Client::Ins->Game;
    game.JigsawGuide = false;
    auto& pieces = game.GetJigsawInfo(FirstJigsaw)->PuzzlePieceInfos;
    for (const JigsawPiecePos slot : TrayPieces) {
        JigSawPieceInfo& piece = pieces.Add(pieces.Count() + 1, {});
        piece.JigsawID = FirstJigsaw;
        piece.PosCorrect = slot;
    }
}

const ScreenRoute& RouteNamed(std::string_view name) {
    return *std::ranges::find_if(ScreenRoutes, [&](const ScreenRoute& known) { return known.Name == name; });
}

// Until the game shows no frame for a while.
void AwaitStill(Launched& game) {
    for (int wait = 0; wait < MostWaits && game.CountShownFrames(StillSeconds) > 0; ++wait) {
    }
}

// The pixels, of four bytes each, in which two shots of one window differ; both have the same header.
std::int64_t DifferingPixels(const std::string& one, const std::string& other) {
    if (one.size() != other.size()) return static_cast<std::int64_t>(std::max(one.size(), other.size()));
    std::int64_t differing = 0;
    const size_t pixels = static_cast<size_t>(WindowWidth) * WindowHeight * 4;
    const size_t header = one.size() - std::min(one.size(), pixels);
    if (one.compare(0, header, other, 0, header) != 0) ++differing;
    for (size_t at = header; at < one.size(); at += 4) differing += one.compare(at, 4, other, at, 4) != 0;
    return differing;
}

// The real game in a window of the display, taken along a route by real input as `WindowAtRest` takes it, and
// shot at rest, after a piece was lifted a little and let go, and after the window was hidden and shown
// again. A still screen shows the same pixels however its frame was drawn, so the shots are alike.
void WindowStill(benchmark::State& state, const StillScreen& screen) {
    if (const std::optional<std::string> problem = WindowProblem()) {
        state.SkipWithError(problem->c_str());
        return;
    }
    const ScreenRoute& route = RouteNamed(screen.Route);
    const std::int64_t now = ComputerUnixSeconds();
    GameAtHome twin(screen.IsOnline, Player::Newcomer, now);
    const DataFolderAtHome data(now);
    if (screen.Lifted) {
        JObject save = JObject::Parse(files::Read(data.Path / "SaveData"));
        files::Replace(data.Path / "SaveData", save.Merge(PiecesInTray()).ToString());
        PutInTray();
    }
    Follow(twin, route);
    const Vec2 lifted = screen.Lifted ? twin.Game().Find(screen.Lifted).Place.Center() : Vec2(0);

    const LoopbackSettings settings;
    std::int64_t differing = 0;
    for (auto _ : state) {
        Launched game(GameArguments(data.Path, settings, screen.IsOnline));
        game.AwaitReady();
        game.CountShownFrames(SettleSeconds);
        const std::string window = WindowOf(game);
        GiveInWindow(twin.Given(), window, 0);
        AwaitStill(game);
        const std::string atRest = ShootWindow(window);
        if (screen.Lifted) {
            // Each step in a frame of its own.
            Xdotool(fmt::format(
                "mousemove --window {0} {1} {2} mousedown 1 sleep 0.2 mousemove --window {0} {1} {3} "
                "sleep 0.2 mouseup 1",
                window, lifted.x, lifted.y, lifted.y - Lift));
            AwaitStill(game);
            differing += DifferingPixels(atRest, ShootWindow(window));
        }
        Xdotool(fmt::format("windowunmap --sync {0} windowmap --sync {0}", window));
        AwaitStill(game);
        differing += DifferingPixels(atRest, ShootWindow(window));
    }
    state.counters["DifferingPixels"] = static_cast<double>(differing);
    const std::string changed =
        fmt::format("{} pixels of the still screen changed when its frame was drawn anew", differing);
    if (differing > 0) state.SkipWithError(changed.c_str());
}

// How far a channel of the window's pixel may lie from that of drive's: a graphics card rounds its filtering
// and blending otherwise.
constexpr int ChannelSlack = 8;

// The pixels of the window's picture that lie beyond the slack from drive's, and the farthest channel.
std::pair<std::int64_t, int> Unlike(const Bitmap& shown, const Bitmap& drawn) {
    if (shown.Width != drawn.Width || shown.Height != drawn.Height)
        return {std::max(shown.Pixels.size(), drawn.Pixels.size()), 255};
    std::int64_t unlike = 0;
    int farthest = 0;
    for (size_t i = 0; i < shown.Pixels.size(); ++i) {
        const Pixel one = shown.Pixels[i], other = drawn.Pixels[i];
        const int distance =
            std::max({std::abs(one.R - other.R), std::abs(one.G - other.G), std::abs(one.B - other.B)});
        farthest = std::max(farthest, distance);
        unlike += distance > ChannelSlack;
    }
    return {unlike, farthest};
}

// The real game in a window of the display, taken along a route by real input as `WindowStill` takes it, and
// shot at rest, against drive's picture of the game that the route was found in, which stands as still there:
// however the window draws, on a graphics card or without one, it shows the same picture.
void WindowLikeDrive(benchmark::State& state, const ScreenRoute& route) {
    if (const std::optional<std::string> problem = WindowProblem()) {
        state.SkipWithError(problem->c_str());
        return;
    }
    const std::int64_t now = ComputerUnixSeconds();
    GameAtHome twin(false, Player::Newcomer, now);
    const DataFolderAtHome data(now);
    Follow(twin, route);
    twin.RunFrames(static_cast<int>(SettleSeconds / FrameSeconds));
    const Bitmap drawn = twin.Game().Shot();

    const LoopbackSettings settings;
    std::pair<std::int64_t, int> unlike;
    for (auto _ : state) {
        Launched game(GameArguments(data.Path, settings, false));
        game.AwaitReady();
        game.CountShownFrames(SettleSeconds);
        const std::string window = WindowOf(game);
        GiveInWindow(twin.Given(), window, 0);
        AwaitStill(game);
        const Bitmap shown = PictureOfShot(ShootWindow(window));
        unlike = Unlike(shown, drawn);
    }
    state.counters["UnlikePixels"] = static_cast<double>(unlike.first);
    state.counters["FarthestChannel"] = unlike.second;
    const std::string problem =
        fmt::format("{} pixels of the window lie beyond {} from drive's picture", unlike.first, ChannelSlack);
    if (unlike.first > 0) state.SkipWithError(problem.c_str());
}

// The catalogue's second page and the jigsaw page, with their arrows up and down.
constexpr const char* ScreensLikeDrive[]{"HomePuzzles", "HomeJigsaw"};

const bool registered = [] {
    for (const char* name : ScreensLikeDrive) {
        benchmark::RegisterBenchmark((std::string("WindowLikeDrive/") + name).c_str(), WindowLikeDrive,
                                     RouteNamed(name))
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    for (const StillScreen& screen : StillScreens) {
        const std::string name = std::string("WindowStill/") + screen.Route;
        benchmark::RegisterBenchmark(name.c_str(), WindowStill, screen)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
}  // namespace tallygrid
