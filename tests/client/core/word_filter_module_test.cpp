/*
 * Runs the word filter of a started client over a small word list. A table covers letter case,
 * gaps between letters, replacements of different lengths and texts that stay as they are, and a
 * last call covers the two flags.
 */
#include "client/core/word_filter_module.h"

#include "support/client_fixture.h"

namespace tallygrid {
namespace {

using WordFilterTest = ServiceFixture;

TEST_F(WordFilterTest, MasksListedWords) {
    // The list is written before the client starts. It includes an empty line, a one-letter word
    // and the mask character itself.
    WriteAsset("WordFilter.txt", "bad\n\n坏蛋\nx\nübel\n*\nab");
    const WordFilterModule& filter = *StartClient().WordFilter;
    RunFrames(2);

    const struct {
        std::string Content;
        int Deep;
        std::string Replacement;
        std::string Expected;
    } cases[] = {
        {"a BAD, bad day", 0, "*", "a ***, *** day"},
        {"b-ad", 0, "*", "b-ad"},
        {"b-a-d", 1, "*", "*****"},
        {"b--ad", 1, "*", "b--ad"},
        {"big and bad", 0, "*", "big and bad"},
        {"baa-d", 1, "*", "baa-d"},
        {"azzab", 0, "*", "azzab"},
        {"你是坏的蛋", 1, "*", "你是***"},
        {"ÜBEL", 0, "#", "####"},
        {"xyx", 0, "X", "XyX"},
        {"bbadad!", 0, "", "bbadad!"},
        {"badbad!", 0, "", "!"},
    };
    // The second value is how many foreign characters may stand between two letters of a word:
    // with 1, "b-a-d" is masked whole, gaps included, but "b--ad" stays. The replacement is put in
    // once for each character masked. "big and bad", "azzab" and "bbadad!" are expected unchanged:
    // there the word's first letter also occurs earlier, without the word following it.
    for (const auto& [content, deep, replacement, expected] : cases) {
        std::string result;
        EXPECT_EQ(filter.Filter(content, result, deep, false, false, replacement), content != expected)
            << content;
        EXPECT_EQ(result, expected);
    }

    std::string result;
    // With both flags set, the word is still reported, but the text comes back trimmed and
    // unmasked.
    EXPECT_TRUE(filter.Filter(" so bad ", result, 0, true, true));
    EXPECT_EQ(result, "so bad");
}

}  // namespace
}  // namespace tallygrid
