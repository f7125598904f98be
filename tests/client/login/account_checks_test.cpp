/*
 * Holds the checks of login input against texts on both sides of each limit: account names,
 * passwords, card holders and card numbers.
 */
#include "client/login/account_checks.h"

#include <gmock/gmock.h>

namespace tallygrid {
namespace {

using namespace account_checks;
using testing::Each;
using testing::Not;
using testing::Truly;
using Texts = std::vector<std::string>;

TEST(AccountChecks, NamesAndPasswords) {
    // Six and 16 characters pass, five and 17 don't. The extra parentheses keep the macro from
    // splitting the list at its commas.
    EXPECT_THAT((Texts{"abc_12", "A234567890123456"}), Each(Truly(IsAccountName)));
    EXPECT_THAT((Texts{"abc12", "abc-123", "A2345678901234567", "名字名字名字"}),
                Each(Not(Truly(IsAccountName))));

    EXPECT_THAT((Texts{"me@home", R"(+,.<=>?[\]^_)"}), Each(Truly(IsPassword)));
    EXPECT_THAT((Texts{"ab-cdef", "abc def", "abcde", "abcdef!", "密码"}), Each(Not(Truly(IsPassword))));
}

// Each of these characters takes three bytes in UTF-8. Counted in bytes, a single one would reach
// the minimum of two and twenty would exceed the maximum.
TEST(AccountChecks, AHoldersNameCountsCharacters) {
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += "王";
    EXPECT_THAT((Texts{"王明", "阿里·木", twenty}), Each(Truly(IsCardHolder)));
    EXPECT_THAT((Texts{"王", twenty + "王", "Wang", "王 明"}), Each(Not(Truly(IsCardHolder))));
}

TEST(AccountChecks, CardNumbers) {
    // The long form has 18 places and may end in X or x, while the old form has 15 digits and no
    // X. The refused numbers have, in turn, a leading 0, a year in the 1700s, month 13, day 32,
    // and then a wrong length or ending.
    EXPECT_THAT((Texts{"11010519491231002X", "11010519491231002x", "110105200001010021", "110105491231002"}),
                Each(Truly(IsCardNumber)));
    EXPECT_THAT((Texts{"01010519491231002X", "11010517491231002X", "11010519491331002X", "11010519491232002X",
                       "11010519491231002", "11010549123100", "11010549123100X"}),
                Each(Not(Truly(IsCardNumber))));
}

}  // namespace
}  // namespace tallygrid
