/*
 * Tests the JSON text layer: parsing into token trees, the streaming JsonReader and the
 * JsonWriter. Tables of input and expected output fix what lenient parsing accepts, how numbers
 * are typed and spelled, and the message for each fault. Further tests cover what a noting parse
 * reports, the difference between a missing root and an error, the limit on nesting, and randomly
 * damaged text. Many checks write a parsed tree out again, so reader and writer are tested
 * together.
 */
#include <cmath>
#include <limits>
#include <random>
#include <sstream>

#include "framework/json/json.h"
#include "framework/json/json_reader.h"
#include "framework/json/json_writer.h"
#include "support/throws.h"

namespace tallygrid {
namespace {

using Case = std::pair<std::string, std::string>;

std::string BadCharacter(const std::string& character) {
    return "Invalid character '" + character + "' in input string";
}

// A token is named either by its kind, as in "Number", or by its character code: 34 is a double
// quote, 93 a closing bracket and 125 a closing brace.
std::string BadToken(const std::string& token) {
    return "Invalid token '" + token + "' in input string";
}

TEST(JsonText, LenientTextComesBackAsPlainJson) {
    // A repeated name keeps its first place but takes the last value, and text after the root is
    // ignored. Halves of a surrogate pair that do not meet become U+FFFD. Among the numbers, 1e39
    // is too large for a float and stays a double, 1e400 is too large for a double as well and
    // gives 0, and 12345678.0 is a float, written with seven digits as 1.234568E+07.
    const std::vector<Case> cases = {
        {"{/*c**/\"a\"://c\n1}", R"({"a":1})"},
        {R"({'a':'it\'s "x"'})", R"({"a":"it's \"x\""})"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":1} 5)", R"({"a":1})"},
        {"\v[ true ,false\f, null ]]", "[true,false,null]"},
        {"[\"\\u00e9é\n\\/\\\\\x7f\"]", R"(["\u00E9\u00E9\n/\\\u007F"])"},
        {R"(["\ud83d\ude00😀","\ud83d\u0041\ude00"])", R"(["\uD83D\uDE00\uD83D\uDE00","\uFFFDA\uFFFD"])"},
        {"[-0,2147483648,1.0,0.1,1e5,1e39,1e400,1e-400,0.00001,12345678.0,99999999999999999999]",
         "[0,2147483648,1.0,0.1,100000.0,1E+39,0,0.0,1E-05,1.234568E+07,0]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(JToken::Parse(text).ToString(), expected);

    const JArray numbers = JArray::Parse("[1,2147483648,1.0,1e39]");
    // The smallest type that holds the number is chosen: 2147483648 is one more than a 32-bit
    // integer can hold, and 1e39 exceeds the largest float, about 3.4E+38.
    EXPECT_TRUE(JInt::Matches(numbers[0]) && JLong::Matches(numbers[1]));
    EXPECT_TRUE(JFloat::Matches(numbers[2]) && JDouble::Matches(numbers[3]));
}

// For a file that must lose nothing in silence: all that a plain reading passes over is named, by its place.
TEST(JsonText, ANotingReadingFindsWhatTheTreeCannotShow) {
    struct Finding {
        const char* Text;
        const char* Tree;
        std::vector<std::string> NamedTwice;
        std::vector<std::string> Unheld;
        bool IsTextAfterRoot;
    };
    // Places are paths of names and indices joined by dots, so "a.2.b" is the member b of the
    // third element of a. Blank space after the root is no finding, but a comment there is. Inner
    // findings come first: "b.c" ends before the second "a" is met.
    const Finding cases[] = {
        {"\n{\"a\": {\"b\": [1, 2]}}\r\n\t ", R"({"a":{"b":[1,2]}})", {}, {}, false},
        {R"({"a": {"b": 1}}, "c": {"d": 2}})", R"({"a":{"b":1}})", {}, {}, true},
        {R"({"a": 1}x)", R"({"a":1})", {}, {}, true},
        {R"({"a": 1} // after)", R"({"a":1})", {}, {}, true},
        {R"({"a": 1, "b": {"c": 2, "c": 3}, "a": 4})", R"({"a":4,"b":{"c":3}})", {"b.c", "a"}, {}, false},
        {R"({"a": [0, 1e400, {"b": 99999999999999999999999}], "c": 10000000000000000000})",
         R"({"a":[0,0,{"b":0}],"c":0})",
         {},
         {"a.1 1e400", "a.2.b 99999999999999999999999", "c 10000000000000000000"},
         false},
    };
    for (const Finding& expected : cases) {
        SCOPED_TRACE(expected.Text);
        JsonFindings findings;
        EXPECT_EQ(JObject::ParseNoting(expected.Text, findings).ToString(), expected.Tree);
        EXPECT_EQ(findings.NamedTwice, expected.NamedTwice);
        std::vector<std::string> unheld;
        for (const JsonFindings::Number& number : findings.Unheld)
            unheld.push_back(number.Place + " " + number.Text);
        EXPECT_EQ(unheld, expected.Unheld);
        EXPECT_EQ(findings.IsTextAfterRoot, expected.IsTextAfterRoot);
    }

    JsonFindings findings;
    // A root of the wrong kind gives an empty result, while broken text still throws.
    EXPECT_FALSE(JObject::ParseNoting("[1]", findings));
    EXPECT_THROW(JObject::ParseNoting(R"({"a": 1)", findings), JsonException);
}

TEST(JsonText, BadTextNamesItsFault) {
    const std::string unfinished = "Input doesn't evaluate to proper JSON text";
    // In "[01]" the number ends after its leading zero, so the 1 is the fault. In "['it''s']" the
    // second quote ends the string and the third opens another where a comma belongs. Input that
    // ends within a number reports U+FFFF as its character, whereas other unfinished input gets
    // the general message.
    const std::vector<Case> cases = {
        {"5", BadToken("Number")},
        {R"("x")", BadToken("34")},
        {"true", BadToken("True")},
        {R"({"a":1,})", BadToken("125")},
        {"[1,]", BadToken("93")},
        {R"({"a" 1})", BadToken("Number")},
        {"['it''s']", BadToken("34")},
        {"[1}", BadToken("125")},
        {"{a:1}", BadCharacter("a")},
        {"[01]", BadCharacter("1")},
        {"[-]", BadCharacter("]")},
        {"[-", BadCharacter("\uFFFF")},
        {"[.5]", BadCharacter(".")},
        {"[1.]", BadCharacter("]")},
        {R"(["\x"])", BadCharacter("x")},
        {R"(["\u12g4"])", BadCharacter("g")},
        {"{} é", BadCharacter("é")},
        {"[1", unfinished},
        {R"(["abc)", unfinished},
        {R"(["\u12)", unfinished},
        {"[/*", unfinished},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THROW_MESSAGE(JToken::Parse(text), JsonException, message) << text;
    // This is 2 to the power of 63, one more than a signed 64-bit integer holds. It stands apart
    // from the table because it raises a std::range_error and not a JsonException.
    EXPECT_THROW(JToken::Parse("[9223372036854775808]"), std::range_error);
}

TEST(JsonText, EntryPointsTellNoRootFromTheWrongRootAndFromErrors) {
    EXPECT_FALSE(JToken::Parse(" // nothing"));
    EXPECT_FALSE(JToken::OptParse("", 1));
    // The fallback also covers the range error, so the result is the 1 passed in.
    EXPECT_EQ(JToken::OptParse("[9223372036854775808]", 1).AsInt(), 1);
    EXPECT_FALSE(JObject::Parse("[1]"));
    // With no fallback given, an object without a root comes back empty but usable. The explicit
    // nullptr below yields no array at all.
    EXPECT_EQ(JObject::OptParse("").ToString(), "{}");
    EXPECT_FALSE(JArray::OptParse("{}", nullptr));
}

TEST(JsonText, NestingIsBounded) {
    // A depth of 2 gives "[[]]".
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself is still allowed, and copying and writing must manage that depth as well as
    // parsing.
    EXPECT_EQ(JToken::Parse(nested(MaxJsonDepth)).Copy().ToString(), nested(MaxJsonDepth));
    EXPECT_THROW(JToken::Parse(nested(MaxJsonDepth + 1)), JsonException);
}

TEST(JsonText, DamagedTextGivesATreeThatSurvivesWritingOrAnError) {
    const std::string sound =
        R"({"a":[1,-2.5e3,true,null,{"b":'c\u00e9\ud83d\ude00\n'}],/*x*/"d":12345678901}//)";
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        // Every fourth round also cuts the text short, but to at least one character, since the
        // damage below needs a position to hit.
        std::string text = sound.substr(0, round % 4 == 0 ? 1 + random() % sound.size() : sound.size());
        // One to three characters are replaced, by arbitrary bytes in odd rounds and by characters
        // of the sound text in even ones. Round 5, for example, keeps the full length and gets
        // three arbitrary bytes.
        for (int damage = 0; damage <= round % 3; ++damage) {
            text[random() % text.size()] =
                round % 2 ? static_cast<char>(random()) : sound[random() % sound.size()];
        }
        // Damaged text may be refused, but a tree that does come out must write text that parses
        // and writes the same again.
        if (const JToken tree = JToken::OptParse(text)) {
            EXPECT_EQ(JToken::Parse(tree.ToString()).ToString(), tree.ToString());
        }
    }
}

TEST(JsonReader, DeliversOneRootAfterAnother) {
    // The number is the largest unsigned 64-bit integer, and the reader still delivers it as a
    // Long.
    std::istringstream source(R"({"a":18446744073709551615} [])");
    JsonReader reader(source);
    std::vector<JsonToken> tokens;
    int roots = 0;
    while (reader.Read()) {
        tokens.push_back(reader.Token());
        // EndOfJson is true at the token that closes a root, here once for the object and once for
        // the array.
        roots += reader.EndOfJson();
    }
    using enum JsonToken;
    EXPECT_THAT(tokens,
                testing::ElementsAre(ObjectStart, PropertyName, Long, ObjectEnd, ArrayStart, ArrayEnd));
    EXPECT_EQ(roots, 2);
    EXPECT_TRUE(reader.EndOfInput());
}

TEST(JsonReader, LeniencyCanBeSwitchedOff) {
    for (const char* text : {"[/**/]", "['a']"}) {
        JsonReader reader(text);
        reader.SetAllowComments(false);
        reader.SetAllowSingleQuotedStrings(false);
        // A single Read has to throw although the fault is the second character, so the reader
        // must look beyond the opening bracket before delivering it.
        EXPECT_THROW_MESSAGE(reader.Read(), JsonException, BadCharacter({text[1]}));
    }
}

TEST(JsonWriter, IndentsWithTabsAndSpellsNumbers) {
    const JObject json{{"a", 1}, {"b", JArray{1, 2}}, {"c", JObject()}};
    // An empty object still takes two lines when indented.
    EXPECT_EQ(json.ToFormatString(), "{\n\t\"a\": 1,\n\t\"b\": [\n\t\t1,\n\t\t2\n\t],\n\t\"c\": {\n\t}\n}");
    // JSON has no spelling for NaN or infinity, so both are written as null, like an absent value.
    EXPECT_EQ((JArray{1.0 / 3, 1e20, std::nan(""), -INFINITY, JNone()}).ToString(),
              "[0.333333333333333,1E+20,null,null,null]");
    const JArray largest{std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                         std::numeric_limits<float>::max()};
    // Doubles are usually written with 15 digits, but rounding the largest to
    // 1.79769313486232E+308 would put it out of range. The 17 digits here let it be read back.
    EXPECT_EQ(largest.ToString(), "[1.7976931348623157E+308,-1.7976931348623157E+308,3.402823E+38]");
    EXPECT_EQ(JArray::Parse(largest.ToString()).ToString(), largest.ToString());
}

// One writer goes through the whole test, so each refusal must leave its state untouched: after
// "b" is refused, the value still goes to "a".
TEST(JsonWriter, RefusesWhatWouldNotBeJson) {
    std::ostringstream sink;
    JsonWriter writer(sink);
    EXPECT_THROW_MESSAGE(writer.Write(1), JsonException, "Can't add a value here");
    writer.WriteObjectStart();
    EXPECT_THROW_MESSAGE(writer.WriteArrayStart(), JsonException, "Expected a property");
    EXPECT_THROW_MESSAGE(writer.WriteArrayEnd(), JsonException, "Can't close an array here");
    writer.WritePropertyName("a");
    EXPECT_THROW_MESSAGE(writer.WritePropertyName("b"), JsonException, "Can't add a property here");
    EXPECT_THROW_MESSAGE(writer.WriteObjectEnd(), JsonException, "Can't close an object here");
    writer.Write(0.1L);
    writer.WriteObjectEnd();
    EXPECT_THROW_MESSAGE(writer.WriteArrayStart(), JsonException,
                         "A complete JSON symbol has already been written");
    // Clears the writer's state but not the sink, which is why both roots stand in the output.
    writer.Reset();
    JArray().Write(writer);
    EXPECT_EQ(sink.str(), R"({"a":0.1}[])");
}

}  // namespace
}  // namespace tallygrid
