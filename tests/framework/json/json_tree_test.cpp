/*
 * Pins how the JSON tree reads, converts, compares, edits and merges values. Strict As calls throw
 * on a wrong type, Get calls give an empty result, and Opt calls parse or return a fallback. The
 * tests build trees from literals, parsed text or sequences, change them through indexing, Add,
 * Insert or Merge, and often compare the text from ToString. Tokens are handles to shared nodes,
 * so a change through one handle shows through another unless a copy was taken in between.
 */
#include <cmath>
#include <limits>
#include <map>

#include "framework/json/json.h"
#include "support/throws.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;

TEST(JsonTree, TheThreeAbsencesDiffer) {
    JObject json{{"empty", nullptr}};
    // Looking up an absent key yields a None token that remembers the key, which is how the AsInt
    // message below can name "level".
    const JToken missing = json["level"];

    EXPECT_TRUE(missing && missing.IsNone());
    EXPECT_EQ(missing.OptInt(7), 7);
    EXPECT_EQ(missing.OptString(), "");
    EXPECT_EQ(missing.OptObject().Count(), 0);
    EXPECT_FALSE(missing.GetArray());
    // The lookup must not have inserted "level", unlike operator[] of std::map.
    EXPECT_EQ(json.Count(), 1);
    EXPECT_THROW_MESSAGE(missing.AsInt(), JInvalidTypeException,
                         R"(Try to do AsInt() on None token! (name="level"))");
    EXPECT_THROW(missing["deeper"], JInvalidTypeException);

    EXPECT_TRUE(json["empty"].IsNull());
    EXPECT_TRUE(missing == JNone() && missing != JNull() && missing != nullptr);
    // A default JToken has no node at all, so even the lenient read throws, whereas a None token
    // would return the fallback.
    EXPECT_THROW(JToken().OptInt(1), JsonException);
    EXPECT_FALSE(JArray().First());
}

TEST(JsonTree, OnlyLenientReadsParseAndSpell) {
    EXPECT_THROW(JToken("12").AsInt(), JInvalidTypeException);
    EXPECT_FALSE(JToken("12").GetInt());
    EXPECT_EQ(JToken(" +12 ").OptInt(), 12);
    // Text counts only if all of it is a decimal int: a fraction, an exponent, a hex prefix, 2^31
    // (one above the largest int) and empty text each give the fallback.
    for (const char* text : {"12.5", "1e2", "0x10", "2147483648", ""})
        EXPECT_EQ(JToken(text).OptInt(-1), -1) << text;
    // Commas are skipped as group marks before the decimal point; "1.2,3" below has one after it
    // and is refused, as is 1e39, which is beyond the range of float.
    EXPECT_EQ(JToken("1,234.5").OptFloat(), 1234.5f);
    for (const char* text : {"1e39", "inf", "1.2,3", ""}) EXPECT_EQ(JToken(text).OptFloat(-1), -1) << text;
    EXPECT_TRUE(JToken(" TRUE ").OptBool());
    EXPECT_FALSE(JToken("False").OptBool(true));
    // Numbers and booleans do not convert into each other: 1 is not read as true, and true gives
    // the int fallback 5.
    EXPECT_FALSE(JToken(1).OptBool());
    EXPECT_EQ(JToken(true).OptInt(5), 5);

    EXPECT_THROW(JToken(1).AsString(), JInvalidTypeException);
    EXPECT_EQ(JToken(true).OptString(), "True");
    EXPECT_EQ(JToken(3.0).ToString(), "3");
    EXPECT_EQ(JToken("abc").ToString(), "abc");
    EXPECT_EQ(JNone().ToString(), "null");
}

TEST(JsonTree, FractionsAreCutAndSaturateWhileLongsWrap) {
    EXPECT_EQ(JToken(-2.9f).AsInt(), -2);
    EXPECT_EQ(JToken(1e30f).AsInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(JToken(-1e300).AsLong(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(JToken(std::nan("")).AsInt(), 0);
    // 2^32 + 1 keeps only its low 32 bits, which are 1; a saturating cast would give the largest
    // int here.
    EXPECT_EQ(JToken((std::int64_t{1} << 32) + 1).AsInt(), 1);
}

TEST(JsonTree, ScalarsAreEqualByClassAndValueAndContainersByIdentity) {
    EXPECT_TRUE(JInt(1) == JInt(1) && JInt(1) != JLong(1) && JInt(1) != JFloat(1));
    EXPECT_TRUE(JDouble(0.0) == JDouble(-0.0));
    // The two zeros differ in their sign bit but compare equal, so a hash taken over the raw bits
    // would break the rule that equal tokens hash alike.
    EXPECT_EQ(JDouble(0.0).GetHashCode(), JDouble(-0.0).GetHashCode());
    EXPECT_TRUE(JObject() != JObject());
    EXPECT_EQ((JArray{"a", "b"}).IndexOf("b"), 1);
}

TEST(JsonTree, MembersKeepTheirOrderInSmallAndLargeObjects) {
    for (const int count : {3, 100}) {
        JObject json;
        for (int key = 0; key < count; ++key) json[key] = key;
        // Assigning to an existing key keeps its place, while removing and adding a key moves it
        // to the end.
        json["0"] = "first";
        json.Remove("1");
        json.Add("1", "last");

        EXPECT_EQ(json.Count(), count);
        EXPECT_EQ(json.begin()->AsString(), "first");
        EXPECT_EQ(json.Keys().back(), "1");
        // An int index on an object is a key, not a position: the last position now holds "last",
        // yet key count - 1 still gives its number.
        EXPECT_EQ(json[count - 1].AsInt(), count - 1);
    }
}

TEST(JsonTree, ANodeUnderTwoKeysIsSharedAndKeepsBoth) {
    JInt coins(1);
    JObject json{{"a", coins}};
    // Both keys now hold the coins node itself, and the node's single name is the key it was
    // stored under last.
    json["b"] = json["a"];
    coins.SetValue(2);

    EXPECT_EQ(coins.Name(), "b");
    EXPECT_EQ(json.ToString(), R"({"a":2,"b":2})");
    // Copy and Merge must take the keys from the object; going by the nodes' names would give "b"
    // twice and lose "a".
    EXPECT_THAT(json.Copy().Keys(), ElementsAre("a", "b"));
    EXPECT_THAT(JObject().Merge(json).Keys(), ElementsAre("a", "b"));
}

TEST(JsonTree, ArraysCheckTheirIndexes) {
    JObject json{{"list", JArray{1, 2}}};
    JArray list = json["list"].AsArray();
    // A string that spells a number works as an array index, and the write reaches list because
    // both are the same node. The array goes from [1,2] to [1,5], then Insert at the end makes
    // [1,5,null], and Remove(1) takes out the value 1, not the item at index 1.
    json["list"]["1"] = 5;
    list.Insert(2, nullptr);
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(list.ToString(), "[5,null]");

    EXPECT_THROW_MESSAGE(list[2], JIndexOutOfRangeException,
                         R"(Index 2 out of array range! (count=2,name="list"))");
    EXPECT_THROW(list.Set(-1, 0), JIndexOutOfRangeException);
    EXPECT_THROW_MESSAGE(list["one"], JInvalidTypeException, testing::HasSubstr("Get[string]"));
    // Insert accepts an index equal to the count, as used above to append, but nothing beyond it.
    EXPECT_THROW(list.Insert(3, 0), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);

    std::vector<JToken> target(3);
    list.CopyTo(target, 1);
    EXPECT_EQ(target[1].AsInt(), 5);
    // Two items starting at slot 2 would need four slots, and target has three.
    EXPECT_THROW(list.CopyTo(target, 2), std::out_of_range);
}

TEST(JsonTree, PathsWalkThroughContainers) {
    const JObject json = JObject::Parse(R"({"a":{"b":5},"list":[1,2]})");
    EXPECT_EQ(json.Get("a.b").AsInt(), 5);
    EXPECT_EQ(json.Get("list.1").AsInt(), 2);
    // Stepping below a scalar returns a token instead of throwing. Here it is named after the
    // first step that fails, while a lone scalar names it after the whole path.
    EXPECT_EQ(json.Get("a.b.c.d").Name(), "c");
    EXPECT_EQ(JToken(1).Get("x.y").Name(), "x.y");
    EXPECT_THROW(json.Get("list.5"), JIndexOutOfRangeException);
}

TEST(JsonTree, MergeIsDeepAndTakesCopies) {
    JObject target = JObject::Parse(R"({"a":{"x":1},"b":[1,2,3],"c":1,"d":[{"p":1}]})");
    JObject source = JObject::Parse(R"({"a":{"y":2},"b":[9],"c":{"z":0},"d":[{"q":2},7]})");
    // Arrays merge by position, so [9] over [1,2,3] gives [9,2,3], and the object at d[0] is
    // merged in depth. Merging target into itself must change nothing, and the later write to
    // source must not show in target.
    target.Merge(source).Merge(target);
    source["c"]["z"] = 1;
    EXPECT_EQ(target.ToString(), R"({"a":{"x":1,"y":2},"b":[9,2,3],"c":{"z":0},"d":[{"p":1,"q":2},7]})");
}

TEST(JsonTree, CreateTakesNestedSequencesButNoMaps) {
    const std::vector<std::vector<std::optional<int>>> grid = {{1, std::nullopt}, {}};
    EXPECT_EQ(JToken::Create(grid).ToString(), "[[1,null],[]]");
    EXPECT_EQ(JArray::From(std::vector{JObject{{"a", 1}}}).ToString(), R"([{"a":1}])");

    const std::map<int, int> map = {{1, 2}};
    EXPECT_THROW(JToken::Create(map), JInvalidTypeException);
    EXPECT_THROW_MESSAGE(JToken::Create(1u), JInvalidTypeException,
                         "Can not cast from unsigned int to JToken!");
}

TEST(JsonTree, ATreeThatHoldsItselfFailsInsteadOfRecursingForEver) {
    JArray loop;
    loop.Add(loop);
    EXPECT_THROW(loop.ToString(), JsonException);
    EXPECT_THROW(loop.Copy(), JsonException);
    EXPECT_THROW(JArray().Merge(loop), JsonException);
    // Under reference counting an array that holds itself would keep itself alive, so the cycle is
    // broken by hand.
    loop.Clear();
}

}  // namespace
}  // namespace tallygrid
