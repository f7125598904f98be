/*
 * Packs values into an argument list and checks that they reach a member function only when their
 * count and their types fit its parameters. Receiver writes what arrived into one string.
 */
#include "framework/util/args.h"

#include <functional>

#include <gmock/gmock.h>

namespace tallygrid {
namespace {

struct Receiver {
    void Take(int number, const std::string& text, std::function<void()> callback) {
        Heard = std::to_string(number) + text + (callback ? "+" : "-");
    }

    std::string Heard;
};

TEST(Args, BecomeParametersOnlyWhenAllMatch) {
    Receiver receiver;
    Args{3, "x", nullptr}.Apply(&receiver, &Receiver::Take);
    EXPECT_EQ(receiver.Heard, "3x-");

    // In turn: one argument short, one too many, a float for the int, and a null for the int.
    for (const Args& wrong :
         {Args{3, "x"}, Args{3, "x", nullptr, 4}, Args{3.f, "x", nullptr}, Args{nullptr, "x", nullptr}}) {
        EXPECT_THROW(wrong.Apply(&receiver, &Receiver::Take), ArgumentError);
    }
    EXPECT_THROW(Args().Get<int>(0), ArgumentError);
}

}  // namespace
}  // namespace tallygrid
