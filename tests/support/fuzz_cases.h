#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallygrid {

struct FuzzCase {
    std::string Name;
    std::string Bytes;
};

// The inputs kept in tests/fuzz/ for one of the fuzzers of tools/fuzz/: its seeds, and what it found.
std::vector<FuzzCase> FuzzCases(std::string_view fuzzer);

}  // namespace tallygrid
