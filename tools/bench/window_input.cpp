#include "bench/window_input.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

namespace tallygrid::window_input {

std::optional<std::string> WhyNoRoom(int width, int height) {
    if (!std::getenv("DISPLAY")) return "there is no display: run it under xvfb-run -a";
    std::istringstream sides(Xdotool("getdisplaygeometry"));
    int displayWidth = 0, displayHeight = 0;
    sides >> displayWidth >> displayHeight;
    if (displayWidth >= width && displayHeight >= height) return std::nullopt;
    return "the display is smaller than the window: give xvfb-run -a the server arguments "
           "'-screen 0 1280x1024x24'";
}

std::string Xdotool(const std::string& arguments) {
    std::FILE* pipe = popen(("xdotool " + arguments + " 2>/dev/null").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run xdotool");
    std::string output;
    char bytes[256];
    for (size_t count; (count = std::fread(bytes, 1, sizeof bytes, pipe)) > 0;) output.append(bytes, count);
    if (pclose(pipe) != 0) throw std::runtime_error("xdotool " + arguments + " failed");
    return output;
}

std::string WindowOf(pid_t pid) {
    std::istringstream found(Xdotool(fmt::format("search --sync --pid {}", pid)));
    std::string window;
    found >> window;
    return window;
}

std::string Words(const InputEvent& event, const std::string& window) {
    using enum InputEvent::Kind;
    const auto place = [&] {
        return fmt::format("mousemove --window {} {} {} ", window, static_cast<int>(event.Pixel.x),
                           static_cast<int>(event.Pixel.y));
    };
    switch (event.Type) {
        case Down: return place() + "mousedown 1";
        case Move: return place();
        case Up: return place() + "mouseup 1";
        case Wheel:
            return place() +
                   fmt::format("click --repeat {} {}", std::abs(event.Steps), event.Steps > 0 ? 4 : 5);
        case Key: return "key --window " + window + " " + event.Text;
        default: throw std::logic_error("the route gives an input that xdotool is not told how to give");
    }
}

void Give(std::span<const GameAtHome::GivenInput> given, const std::string& window,
          std::optional<std::int64_t> from) {
    using Clock = std::chrono::steady_clock;
    constexpr double FrameSeconds = 1.0 / 60;
    if (given.empty()) return;
    const std::int64_t startFrame = from.value_or(given.front().Frame);
    const Clock::time_point start = Clock::now();
    for (const GameAtHome::GivenInput& input : given) {
        const double seconds = static_cast<double>(input.Frame - startFrame) * FrameSeconds;
        std::this_thread::sleep_until(start + std::chrono::duration<double>(seconds));
        Xdotool(Words(input.Event, window));
    }
}

}  // namespace tallygrid::window_input
