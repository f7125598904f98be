/*
 * Loads the kept inputs of one fuzzer, each under its file name.
 */
#include "support/fuzz_cases.h"

#include "engine/platform/files.h"

namespace tallygrid {

std::vector<FuzzCase> FuzzCases(std::string_view fuzzer) {
    std::vector<FuzzCase> cases;
    for (const std::filesystem::path& file : files::List(std::filesystem::path(FUZZ_CASES) / fuzzer))
        cases.push_back({file.filename().string(), files::Read(file)});
    // Otherwise a test that loops over the cases would pass without having run one.
    if (cases.empty()) throw std::logic_error(fmt::format("no input is kept for {}", fuzzer));
    return cases;
}

}  // namespace tallygrid
