#pragma once

#include <string>

#include <gmock/gmock.h>

// Expects that `statement` throws an `Exception` whose message is `message`, a text or a matcher.
#define EXPECT_THROW_MESSAGE(statement, Exception, message) \
    EXPECT_THAT([&] { statement; },                         \
                ::testing::ThrowsMessage<Exception>(::testing::Matcher<std::string>(message)))
