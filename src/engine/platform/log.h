#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

// The one log of the game. Lines go to the standard error stream unless a sink takes them.
namespace tallygrid::log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level level, std::string_view line)>;

// Sends all further lines to `sink`, or to the standard error stream again when it is empty. Gives the sink
// that it replaces.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view line);

template <class... Values>
void Info(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Info, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void Warning(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Warning, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void Error(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Error, fmt::format(format, std::forward<Values>(values)...));
}

// Runs `action` and logs what it throws as an error. False when it threw.
template <class Action>
bool Guard(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        Write(Level::Error, failure.what());
        return false;
    }
}

}  // namespace tallygrid::log
