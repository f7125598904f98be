#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/platform/log.h"

// The entry point of a fuzzer: the check, with the input as text, and a stop at its first problem.
#define TALLYGRID_FUZZ_CHECK(check)                                                                     \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                 \
        const std::string problem = check(std::string_view(reinterpret_cast<const char*>(data), size)); \
        if (problem.empty()) return 0;                                                                  \
        fmt::print(stderr, "{}\n", problem);                                                            \
        std::abort();                                                                                   \
    }
