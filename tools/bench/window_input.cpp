/*
 * Drives a real window through the command line tools xdotool and xwd, and prepares the launch of
 * the game in it. WindowProblem tells first whether the display will do, GameArguments gives the
 * command line for Launched, and WindowOf finds the window by process id. GiveInWindow then
 * replays the inputs recorded by a GameAtHome at the times of their frames, each turned into
 * xdotool words by Words. ShootWindow and PictureOfShot turn what the window shows into a Bitmap.
 */
#include "bench/window_input.h"

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/platform/files.h"
#include "engine/platform/random.h"

namespace tallygrid {

// Gives what the tool prints. The shell splits `arguments` into words, and error output is
// dropped, so a failure shows only as the exit status, which becomes an exception.
std::string Xdotool(const std::string& arguments) {
    std::FILE* pipe = popen(("xdotool " + arguments + " 2>/dev/null").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run xdotool");
    std::string output;
    char bytes[256];
    for (size_t count; (count = std::fread(bytes, 1, sizeof bytes, pipe)) > 0;) output.append(bytes, count);
    if (pclose(pipe) != 0) throw std::runtime_error("xdotool " + arguments + " failed");
    return output;
}

std::string ShootWindow(const std::string& window) {
    std::FILE* pipe = popen(("xwd -silent -id " + window).c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run xwd");
    std::string image;
    char bytes[1 << 16];
    for (size_t count; (count = std::fread(bytes, 1, sizeof bytes, pipe)) > 0;) image.append(bytes, count);
    // pclose gives the exit status of the tool, so an image cut off by a failure is not passed on.
    if (pclose(pipe) != 0 || image.empty()) throw std::runtime_error("xwd cannot read the window");
    return image;
}

Bitmap PictureOfShot(std::string_view shot) {
    // The header is of 32-bit words, the most significant byte first, and the name of the window follows it.
    const auto word = [&](size_t index) {
        // Checked for each word, as the header's own size is not known before the first one is
        // read.
        if (shot.size() < (index + 1) * 4) throw std::runtime_error("the shot is cut short");
        std::uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(shot[index * 4 + i]);
        return value;
    };
    const std::uint32_t headerSize = word(0), width = word(4), height = word(5), byteOrder = word(7),
                        bitsPerPixel = word(11), bytesPerLine = word(12), redMask = word(14),
                        greenMask = word(15), blueMask = word(16), colours = word(19);
    if (bitsPerPixel != 32) throw std::runtime_error("the shot is not of 32 bits a pixel");
    // The header size already includes the name. The colour table after it has 12 bytes an entry:
    // a header of 108 bytes and 256 colours put the first pixel at 3180.
    const size_t first = headerSize + colours * 12;
    if (shot.size() < first + static_cast<size_t>(bytesPerLine) * height)
        throw std::runtime_error("the shot is cut short");
    const auto channel = [](std::uint32_t value, std::uint32_t mask) {
        // Shifts the channel down to its lowest bit: with the mask 0x00FF00, the value 0x123456
        // gives 0x34.
        return static_cast<std::uint8_t>((value & mask) >> std::countr_zero(mask));
    };
    Bitmap picture(static_cast<int>(width), static_cast<int>(height));
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            // Rows are bytesPerLine apart, which may be more than width * 4.
            const char* at = shot.data() + first + static_cast<size_t>(y) * bytesPerLine + x * 4;
            std::uint32_t value = 0;
            for (int i = 0; i < 4; ++i) {
                // Builds the value from its most significant byte down. With byte order 0 the
                // least significant byte comes first in the shot, so the four are read backwards.
                const auto byte = static_cast<std::uint8_t>(at[byteOrder == 0 ? 3 - i : i]);
                value = value << 8 | byte;
            }
            picture.At(static_cast<int>(x), static_cast<int>(y)) = {
                channel(value, redMask), channel(value, greenMask), channel(value, blueMask), 255};
        }
    }
    return picture;
}

namespace {

// The xdotool words that give the window the input that the game at home was given.
std::string Words(const InputEvent& event, const std::string& window) {
    using enum InputEvent::Kind;
    // Every mouse input moves the pointer first, so that a press or a turn of the wheel lands on
    // its own pixel. Fractions of a pixel are cut off.
    const auto place = [&] {
        return fmt::format("mousemove --window {} {} {} ", window, static_cast<int>(event.Pixel.x),
                           static_cast<int>(event.Pixel.y));
    };
    switch (event.Type) {
        case Down: return place() + "mousedown 1";
        case Move: return place();
        case Up: return place() + "mouseup 1";
        case Wheel:
            // X has the wheel as buttons, 4 for up and 5 for down: Steps of -3 become three clicks
            // of button 5.
            return place() +
                   fmt::format("click --repeat {} {}", std::abs(event.Steps), event.Steps > 0 ? 4 : 5);
        case Key: return "key --window " + window + " " + event.Text;
        default: throw std::logic_error("the route gives an input that xdotool is not told how to give");
    }
}

}  // namespace

// Empty when the display can hold the window. The check for DISPLAY comes first, as xdotool would
// throw without one.
std::optional<std::string> WindowProblem() {
    if (!std::getenv("DISPLAY")) return "there is no display: run it under xvfb-run -a";
    std::istringstream sides(Xdotool("getdisplaygeometry"));
    int width = 0, height = 0;
    sides >> width >> height;
    if (width < WindowWidth || height < WindowHeight)
        return "the display is smaller than the window: give xvfb-run -a the server arguments "
               "'-screen 0 1280x1024x24'";
    return std::nullopt;
}

LoopbackSettings::LoopbackSettings()
    : Path(std::filesystem::temp_directory_path() / ("tallygrid-settings-" + random::Guid() + ".json")) {
    // The addresses are of this machine itself, so the clock is not asked for over the network.
    files::Replace(Path, R"({"Services": {"clock": ["http://127.0.0.1:9", "http://127.0.0.1:9"]}})");
}

LoopbackSettings::~LoopbackSettings() {
    std::filesystem::remove(Path);
}

std::vector<std::string> GameArguments(const std::filesystem::path& data, const LoopbackSettings& settings,
                                       bool isOnline) {
    std::vector<std::string> arguments{
        BesideThisProgram("tallygrid").string(),         "--frame-lines", "--language", "en", "--size",
        fmt::format("{}x{}", WindowWidth, WindowHeight), "--data-dir",    data.string()};
    if (isOnline) {
        // The settings file has to outlive the launched game's reading of it, as only its path is
        // passed on.
        arguments.insert(arguments.end(), {"--settings", settings.Path.string()});
    } else {
        arguments.emplace_back("--offline");
    }
    return arguments;
}

std::string WindowOf(const Launched& game) {
    // With --sync the search waits until the window exists. If several are found, the first is
    // taken.
    std::istringstream found(Xdotool(fmt::format("search --sync --pid {}", game.Pid())));
    std::string window;
    found >> window;
    return window;
}

// Frame `from` is the moment of the call, or without it the frame of the first input, which is
// then given at once. WindowAtRest passes 0 to keep the pause before the first input.
void GiveInWindow(std::span<const GameAtHome::GivenInput> inputs, const std::string& window,
                  std::optional<std::int64_t> from) {
    // There is no front to read in an empty list.
    if (inputs.empty()) return;
    const std::int64_t first = from.value_or(inputs.front().Frame);
    const auto start = std::chrono::steady_clock::now();
    for (const GameAtHome::GivenInput& given : inputs) {
        const double seconds = static_cast<double>(given.Frame - first) * FrameSeconds;
        // Waits for a moment counted from the start, not for a pause between inputs, so the time
        // that each xdotool run takes does not add up along the route.
        std::this_thread::sleep_until(start + std::chrono::duration<double>(seconds));
        Xdotool(Words(given.Event, window));
    }
}

}  // namespace tallygrid
