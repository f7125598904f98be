/*
 * Swaps the log's sink for one that sorts lines into three lists by level, and puts the former
 * sink back at the end.
 */
#include "support/log_capture.h"

namespace tallygrid {

LogCapture::LogCapture() {
    _previous = log::SetSink([this](log::Level level, std::string_view line) {
        auto& lines = level == log::Level::Info ? Infos : level == log::Level::Warning ? Warnings : Errors;
        lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    log::SetSink(std::move(_previous));
}

}  // namespace tallygrid
