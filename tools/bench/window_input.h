#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bench/game_at_home.h"
#include "engine/graphics/bitmap.h"

namespace tallygrid {

// The size of the window that the benchmarks of the real game open, as the game at home has it.
constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;
// The frame of the game at home, in seconds.
constexpr double FrameSeconds = 1.0 / 60;

// What xdotool prints. Throws when it fails.
std::string Xdotool(const std::string& arguments);
// Why the real game cannot open its window here, if it cannot.
std::optional<std::string> WindowProblem();

// The window's pixels as the display has them, as xwd writes them.
std::string ShootWindow(const std::string& window);
// The picture in such a shot of a true-colour display.
Bitmap PictureOfShot(std::string_view shot);

// A settings file that points the clock at a closed port of this machine, so that no request leaves it.
class LoopbackSettings {
public:
    LoopbackSettings();
    LoopbackSettings(const LoopbackSettings&) = delete;
    LoopbackSettings& operator=(const LoopbackSettings&) = delete;
    ~LoopbackSettings();

    const std::filesystem::path Path;
};

// The command line of the real game in that window, on that data folder, writing a line for each frame that
// it shows. Online, the device reports a network and the services are those of `settings`.
std::vector<std::string> GameArguments(const std::filesystem::path& data, const LoopbackSettings& settings,
                                       bool isOnline);
// The window of the launched game, by its number for xdotool.
std::string WindowOf(const Launched& game);
// Gives the window the input that the game at home was given, at the pace at which it was given there, a
// frame being a sixtieth of a second: frame `from` is now, or by default that of the first input.
void GiveInWindow(std::span<const GameAtHome::GivenInput> inputs, const std::string& window,
                  std::optional<std::int64_t> from = std::nullopt);

}  // namespace tallygrid
