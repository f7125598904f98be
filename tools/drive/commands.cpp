/*
 * Turns a line of text into a call on the Driver and the outcome into JSON. Execute cuts the line
 * into a name and a rest, looks the name up in a table, checks the number of words against the
 * entry's parameters and then runs the entry's function. That function reads its arguments through
 * Call, which throws on a bad one, and may add fields to the answer. Exceptions from these steps
 * meet in one handler and become an error answer.
 */
#include "drive/commands.h"

#include <map>

#include "engine/platform/files.h"
#include "engine/platform/plain_text.h"

namespace tallygrid {
namespace {

// At 60 frames a second this is 60 million frames, which still fits the int that Driver::Wait
// converts to.
constexpr double LongestWait = 1e6;
constexpr double FarthestClockMove = 1e10;
constexpr double FarthestPlace = 1e5;
constexpr double MostWheelSteps = 1000;
constexpr int LastFinger = 2;

// A command being carried out: what follows its name, and its answer so far.
class Call {
public:
    // The words are views into the text, and the text is a view into the caller's line, so a Call
    // must not outlive that line.
    Call(Driver& driver, std::string_view text)
        : Game(driver), _text(text), _words(plain_text::Words(text)) {}

    Driver& Game;
    // Starts as a success. When a command throws, this object is dropped, with whatever was added
    // to it, for a separate error object.
    JObject Answer{{"ok", true}};

    // Keeps the blanks at both ends, which count in typed text.
    std::string Text() const { return std::string(_text); }
    std::string Trimmed() const { return std::string(plain_text::Trim(_text)); }
    size_t Count() const { return _words.size(); }
    bool IsNumber(size_t index) const { return plain_text::ParseNumber<double>(_words[index]).has_value(); }

    // The index must be below Count(). Both ends of the range are allowed, and a NaN would fail
    // the comparisons and be refused too.
    double Number(size_t index, double min, double max) const {
        const std::optional<double> number = plain_text::ParseNumber<double>(_words[index]);
        if (number && *number >= min && *number <= max) return *number;
        throw std::invalid_argument(
            fmt::format("\"{}\" is not a number from {} to {}", _words[index], min, max));
    }

    double Signed(size_t index, double limit) const { return Number(index, -limit, limit); }
    Vec2 Place(size_t index) const {
        return {Signed(index, FarthestPlace), Signed(index + 1, FarthestPlace)};
    }

    // A word that is no whole number becomes -1, and so gets the same error as a finger out of
    // range.
    int Finger() const {
        const int finger = plain_text::ParseNumber<int>(_words[0]).value_or(-1);
        if (finger < 0 || finger > LastFinger) throw std::invalid_argument("a finger is 0, 1 or 2");
        return finger;
    }

private:
    std::string_view _text;
    std::vector<std::string_view> _words;
};

struct Command {
    // One word for each argument; a last one with dots takes the rest of the line.
    std::string_view Parameters;
    void (*Run)(Call& call);

    // "F X Y" takes exactly three words, while "NAME..." takes one or more.
    bool Accepts(const Call& call) const {
        const size_t count = plain_text::Words(Parameters).size();
        return Parameters.ends_with("...") ? call.Count() >= count : call.Count() == count;
    }
};

void Tap(Call& call) {
    // "tap 270 480" is a place, and "tap Content/BtnPlay" goes to the centre of the one object
    // found. Anything but two numbers counts as a path, blanks inside it included.
    const bool isPlace = call.Count() == 2 && call.IsNumber(0) && call.IsNumber(1);
    call.Game.Tap(isPlace ? call.Place(0) : call.Game.Find(call.Trimmed()).Place.Center());
}

void PressKey(Call& call) {
    const std::optional<std::string> name = input::KeyNamed(call.Trimmed());
    if (!name) throw std::invalid_argument(fmt::format("there is no key \"{}\"", call.Trimmed()));
    call.Game.Key(*name);
}

void SetNetwork(Call& call) {
    const std::string state = call.Trimmed();
    if (state != "on" && state != "off") throw std::invalid_argument("the network is either on or off");
    device::SetNetworkReachable(state == "on");
    // Unless the game is paused, it runs a frame with the new state before the answer is given.
    call.Game.RunFrames(1);
}

void ChoosePointer(Call& call) {
    const std::string device = call.Trimmed();
    if (device != "mouse" && device != "touch") throw std::invalid_argument("the pointer is mouse or touch");
    call.Game.UseMouse(device == "mouse");
}

void ListObjects(Call& call) {
    JArray objects;
    for (const DisplayedObject& object : DisplayedObject::All()) objects.Add(object.ToJson());
    call.Answer.Add("objects", objects);
}

void ListLog(Call& call) {
    // Taking the log empties it, so the next "log" lists only what came later.
    const Driver::LogLines lines = call.Game.TakeLog();
    call.Answer.Add("warnings", JToken::Create(lines.Warnings));
    call.Answer.Add("errors", JToken::Create(lines.Errors));
}

// Run is a plain function pointer, so the lambdas here cannot capture anything; what they need has
// to come with the Call.
const std::map<std::string_view, Command> Commands{
    {"wait", {"SECONDS", [](Call& call) { call.Game.Wait(call.Number(0, 0, LongestWait)); }}},
    {"clock", {"SECONDS", [](Call& call) { call.Game.MoveClock(call.Signed(0, FarthestClockMove)); }}},
    {"screens", {"", [](Call& call) { call.Answer.Add("screens", JToken::Create(call.Game.Screens())); }}},
    {"tree", {"", ListObjects}},
    {"tap", {"PLACE-OR-PATH...", Tap}},
    {"down", {"F X Y", [](Call& call) { call.Game.Down(call.Finger(), call.Place(1)); }}},
    {"move", {"F X Y", [](Call& call) { call.Game.Move(call.Finger(), call.Place(1)); }}},
    {"up", {"F", [](Call& call) { call.Game.Up(call.Finger()); }}},
    {"pointer", {"mouse|touch", ChoosePointer}},
    {"wheel",
     {"X Y STEPS", [](Call& call) { call.Game.Wheel(call.Place(0), call.Signed(2, MostWheelSteps)); }}},
    {"key", {"NAME...", PressKey}},
    {"type", {"TEXT...", [](Call& call) { call.Game.Type(call.Text()); }}},
    {"pause", {"", [](Call& call) { call.Game.SetPaused(true); }}},
    {"resume", {"", [](Call& call) { call.Game.SetPaused(false); }}},
    {"quit", {"", [](Call& call) { call.Game.Quit(); }}},
    {"network", {"on|off", SetNetwork}},
    {"host", {"", [](Call& call) { call.Answer.Add("calls", call.Game.TakeHostCalls()); }}},
    {"log", {"", ListLog}},
    {"shot", {"FILE...", [](Call& call) { files::Replace(call.Trimmed(), call.Game.Shot().EncodePng()); }}},
};

}  // namespace

JObject Execute(Driver& driver, std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    // For a line of blanks the search gives npos, and the limit turns that into an empty line,
    // which ends as an unknown command with an empty name.
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    const std::string_view name = line.substr(0, line.find(' '));
    // Only one blank after the name is dropped, so further ones reach "type" as text. The limit is
    // for a bare name such as "quit", where 4 + 1 lies past the end and substr would throw outside
    // the try.
    Call call(driver, line.substr(std::min(name.size() + 1, line.size())));
    try {
        const auto command = Commands.find(name);
        if (command == Commands.end())
            throw std::invalid_argument(fmt::format("there is no command \"{}\"", name));
        // This has to come before Run, because the functions index the words without checking the
        // count.
        if (!command->second.Accepts(call)) {
            throw std::invalid_argument(fmt::format("usage: {} {}", name, command->second.Parameters));
        }
        command->second.Run(call);
        return call.Answer;
    } catch (const std::exception& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}

}  // namespace tallygrid
