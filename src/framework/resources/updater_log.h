#pragma once

#include "engine/platform/log.h"

namespace tallygrid {

// The patch updater's lines in the log.
class UpdaterLog {
public:
    static void Log(std::string_view text) { Write(log::Level::Info, text); }
    static void LogWarning(std::string_view text) { Write(log::Level::Warning, text); }
    static void LogError(std::string_view text) { Write(log::Level::Error, text); }
    static void LogException(const std::exception& failure) { LogError(failure.what()); }

private:
    static void Write(log::Level level, std::string_view text) {
        log::Write(level, fmt::format("[UPDATER_LOG] {}", text));
    }
};

}  // namespace tallygrid
