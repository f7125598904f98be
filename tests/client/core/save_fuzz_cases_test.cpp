/*
 * Feeds the cases that FuzzCases returns for saves to CheckSave and names the case whose result
 * differs.
 */
#include "fuzz/save_check.h"
#include "support/fuzz_cases.h"

namespace tallygrid {
namespace {

using SaveFuzzCases = fuzz::SaveLoading;

TEST_F(SaveFuzzCases, StartTheGameAndAreKeptAsideWhenDamaged) {
    for (const FuzzCase& input : FuzzCases("save")) EXPECT_EQ(CheckSave(input.Bytes), "") << input.Name;
}

}  // namespace
}  // namespace tallygrid
