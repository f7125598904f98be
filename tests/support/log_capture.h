#pragma once

#include <string>
#include <vector>

#include "engine/platform/log.h"

namespace tallygrid {

// Takes the log's lines for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Infos;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;

private:
    log::Sink _previous;
};

}  // namespace tallygrid
