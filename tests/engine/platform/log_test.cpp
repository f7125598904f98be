/*
 * Pins down that log::Guard returns false when its callable throws and logs the exception's text
 * untouched, braces included.
 */
#include "engine/platform/log.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace tallygrid {
namespace {

TEST(Log, GuardTurnsAnExceptionIntoAnError) {
    LogCapture lines;
    EXPECT_TRUE(log::Guard([] {}));
    EXPECT_FALSE(log::Guard([] { throw std::runtime_error("broken {0}"); }));
    EXPECT_THAT(lines.Errors, testing::ElementsAre("broken {0}"));
}

}  // namespace
}  // namespace tallygrid
