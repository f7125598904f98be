/*
 * Runs the checks of the JSON and override fuzzers over their stored inputs as ordinary tests, one
 * test for each fuzzer.
 */
#include "support/fuzz_cases.h"

#include <functional>

#include <gtest/gtest.h>

#include "fuzz/json_check.h"
#include "fuzz/override_check.h"

namespace tallygrid {
namespace {

// The name both selects the stored inputs and ends the test's name. Check returns an empty string
// when it finds nothing wrong, otherwise its complaint.
struct Fuzzer {
    const char* Name;
    std::function<std::string(std::string_view)> Check;
};

class FuzzCasesOf : public testing::TestWithParam<Fuzzer> {};

TEST_P(FuzzCasesOf, PassTheFuzzersCheck) {
    for (const FuzzCase& input : FuzzCases(GetParam().Name))
        EXPECT_EQ(GetParam().Check(input.Bytes), "") << input.Name;
}

INSTANTIATE_TEST_SUITE_P(Framework, FuzzCasesOf,
                         testing::Values(Fuzzer{"json", fuzz::CheckJson},
                                         Fuzzer{"override", fuzz::CheckOverride}),
                         [](const testing::TestParamInfo<Fuzzer>& fuzzer) { return fuzzer.param.Name; });

}  // namespace
}  // namespace tallygrid
