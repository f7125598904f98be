#include "engine/platform/log.h"

#include <cstdio>
#include <utility>

namespace tallygrid::log {
namespace {

Sink currentSink;

const char* Label(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "";
}

}  // namespace

Sink SetSink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    if (currentSink) {
        currentSink(level, line);
        return;
    }
    std::fprintf(stderr, "%s: %.*s\n", Label(level), static_cast<int>(line.size()), line.data());
}

}  // namespace tallygrid::log
