#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/launched.h"
#include "drive/driver.h"
#include "engine/graphics/draw_list.h"
#include "engine/input/input.h"
#include "puzzle/model/game_data.h"

namespace tallygrid {

enum class Player {
    // Has finished the tutorials, and won nothing yet.
    Newcomer,
    // Has won the catalogue's first five levels, whose pieces wait in the jigsaw page's tray, has left the
    // sixth half done, and, online, has put off the adventure season's notice with "Later", which opens the
    // season and leaves a bubble over the activity tab.
    InSeason,
};

// The save of a player who has come so far, played in the game at home once for each `now`.
const JObject& SaveOf(Player who, std::int64_t now);

// The whole game at its home screen, on a data folder of its own, offline unless told otherwise, with its
// frames run here as the window runs them: a frame is recorded only when something asked for a redraw, and
// counts as redrawn only when it differs from the last one. It keeps the input that it gives, so that the
// same can be given to the game in a window.
class GameAtHome {
public:
    struct Frame {
        double Seconds = 0;
        bool IsRedrawn = false;
    };

    // An input, and the frames run on the home screen before it.
    struct GivenInput {
        std::int64_t Frame = 0;
        InputEvent Event;
    };

    // Online, the device reports a network, and no service has an address. `now` is the wall clock's start.
    explicit GameAtHome(bool isOnline = false, Player who = Player::Newcomer,
                        std::int64_t now = DriveOptions().Now);
    // From that save, as `SaveOf` gives it or amended.
    GameAtHome(bool isOnline, const JObject& save, std::int64_t now);
    ~GameAtHome();

    Driver& Game() { return *_driver; }

    Frame RunFrame();
    void RunFrames(int count);
    // Press and release at the centre of the one object on display whose path ends so, a frame each.
    void Tap(std::string_view pathEnd);
    bool IsShown(std::string_view pathEnd) const;
    // Turns the wheel over the middle of the window a step at a time until the one object on display whose
    // path ends so has its top within the top sixth of the window, or no longer moves.
    void ScrollToTop(std::string_view pathEnd);
    // A panel of the host, such as an advert, is above the game.
    bool IsHostPanelOpen() const;
    // Until the home screen is on top and no panel of the host covers it, answering what opened by itself;
    // the adventure season's notice is put off with "Later".
    void ReturnHome();

    // A fresh board of that normal level, free of charge, up to its first frame.
    void OpenLevel(int levelIndex);
    // A finger on the board, at the centre of the cell {row, column}, for a frame.
    void Touch(InputEvent::Kind touch, BLpoint cell);
    // Fills the picture's missing cells on the open board row by row, a stroke over each run, which wins.
    void SolveLevel();
    // Until no particle system plays, or until the screen of that template is on the top page.
    void AwaitParticles();
    void AwaitScreen(const std::string& name);

    // Ends the game, and gives the save that it leaves.
    JObject Quit();

    const std::vector<GivenInput>& Given() const { return _given; }
    // The frames run since the home screen came.
    std::int64_t Frames() const { return _frames; }

    // The longest frame since last asked, in seconds.
    double TakeLongestFrame() { return std::exchange(_longestFrame, 0); }
    // The draw calls of the last frame recorded.
    double DrawCalls() const { return static_cast<double>(_shown.Batches.size()); }

private:
    void Give(InputEvent event);

    DataFolderAtHome _dataFolder;
    std::optional<Driver> _driver;
    std::vector<GivenInput> _given;
    std::int64_t _frames = 0;
    DrawList _frame;
    DrawList _shown;
    double _longestFrame = 0;
};

}  // namespace tallygrid
