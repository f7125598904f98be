#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "drive/driver.h"
#include "engine/graphics/draw_list.h"
#include "engine/input/input.h"
#include "puzzle/model/game_data.h"

namespace tallygrid {

// The whole game at its home screen, on a data folder of its own, offline, with its frames run here as the
// window runs them: a frame is recorded only when something asked for a redraw, and counts as redrawn only
// when it differs from the last one.
class GameAtHome {
public:
    struct Frame {
        double Seconds = 0;
        bool IsRedrawn = false;
    };

    GameAtHome();
    ~GameAtHome();

    Driver& Game() { return *_driver; }

    Frame RunFrame();
    void RunFrames(int count);
    // Press and release at the centre of the one object on display whose path ends so, a frame each.
    void Tap(std::string_view pathEnd);
    bool IsShown(std::string_view pathEnd) const;
    // A panel of the host, such as an advert, is above the game.
    bool IsHostPanelOpen() const;
    // Until the home screen is on top and no panel of the host covers it, answering what opened by itself.
    void ReturnHome();

    // A fresh board of that normal level, free of charge, up to its first frame.
    void OpenLevel(int levelIndex);
    // A finger on the board, at the centre of the cell {row, column}, for a frame.
    void Touch(InputEvent::Kind touch, BLpoint cell);
    // Fills the picture's missing cells on the open board row by row, a stroke over each run, which wins.
    void SolveLevel();

    // The longest frame since last asked, in seconds.
    double TakeLongestFrame() { return std::exchange(_longestFrame, 0); }
    // The draw calls of the last frame recorded.
    double DrawCalls() const { return static_cast<double>(_shown.Batches.size()); }

private:
    std::filesystem::path _dataFolder;
    std::optional<Driver> _driver;
    DrawList _frame;
    DrawList _shown;
    double _longestFrame = 0;
};

}  // namespace tallygrid
