#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <sys/types.h>

#include "bench/game_at_home.h"
#include "engine/input/input.h"

namespace tallygrid {

// The real game's window is given its input by xdotool, through the display's pointer and keyboard, as a
// player would give it.
namespace window_input {

// Why the display cannot take the window of that size, if it cannot.
std::optional<std::string> WhyNoRoom(int width, int height);
// What xdotool prints.
std::string Xdotool(const std::string& arguments);
// The window of that process, once it is there.
std::string WindowOf(pid_t pid);
// The xdotool words that give the window the input that the game at home was given.
std::string Words(const InputEvent& event, const std::string& window);
// Gives the window that input at the pace at which the game at home was given it, taking now for the frame
// `from`, or for that of the first input.
void Give(std::span<const GameAtHome::GivenInput> given, const std::string& window,
          std::optional<std::int64_t> from = std::nullopt);

}  // namespace window_input
}  // namespace tallygrid
