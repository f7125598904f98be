/*
 * Maps JSON text to C++ values and back through JsonMapper. The types below differ in how they can
 * be mapped: some list their members for the mapper, by a static method or a free function, and
 * one offers nothing but a conversion from int. The tests cover which members are read and
 * written, which conversions are refused and with what exception, custom converters and the limit
 * on depth. Converters are registered for the whole mapper, so the test that adds them must also
 * remove them.
 */
#include "framework/json/json_mapper.h"

#include <array>
#include <vector>

#include "support/throws.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Both "b" and "alias" set the same private string, but only "b" is written. "twice" is the
// reverse: written, but passed over when read. Unlisted is left out of the description on purpose,
// so it must keep its 0.
class Hero {
public:
    static void DescribeJson(JsonMembers<Hero>& members) {
        members.Field("a", &Hero::A);
        members.Property("b", &Hero::B, &Hero::SetB);
        members.ReadOnlyProperty("twice", [](const Hero& hero) { return hero.A * 2; });
        members.WriteOnlyProperty("alias", &Hero::SetB);
    }

    const std::string& B() const { return _b; }
    void SetB(const std::string& b) { _b = b; }

    int A = 0;
    int Unlisted = 0;

private:
    std::string _b;
};

// The values are Hearts 0 and Spades 1, which is how an enumeration is written as a value; as a
// key it is written by name.
enum class Suit : std::uint8_t { Hearts, Spades };

struct Mixture {
    std::map<Suit, std::vector<std::optional<int>>> Hands;
    std::map<int, Suit> Seats;
    std::array<std::uint8_t, 2> Pair{};
    char16_t Letter = 0;
    DateTime When;
    std::unique_ptr<Mixture> Next;
};

void DescribeJson(JsonMembers<Mixture>& members) {
    members.Field("Hands", &Mixture::Hands);
    members.Field("Seats", &Mixture::Seats);
    members.Field("Pair", &Mixture::Pair);
    members.Field("Letter", &Mixture::Letter);
    members.Field("When", &Mixture::When);
    members.Field("Next", &Mixture::Next);
}

struct Link {
    static void DescribeJson(JsonMembers<Link>& members) { members.Field("n", &Link::Next); }

    std::shared_ptr<Link> Next;
};

// The constructor is not explicit, so an integer converts to Coins. Nothing describes the way back
// to JSON, so writing needs a registered exporter.
struct Coins {
    Coins(int amount = 0) : Amount(amount) {}

    int Amount;
};

// The value is wrapped in an array because a bare number or string is not accepted as the root of
// a JSON text.
template <class T>
T ReadOne(const std::string& json) {
    return std::move(JsonMapper::ToObject<std::vector<T>>("[" + json + "]").at(0));
}

TEST(JsonMapper, WritesPropertiesBeforeFieldsAndReadsOnlyListedMembers) {
    const std::string text = R"({"a":5,"Unlisted":1,"zzz":[1,{"q":2}],"twice":0,"alias":"x"})";
    const Hero hero = JsonMapper::ToObject<Hero>(text);
    EXPECT_EQ(hero.Unlisted, 0);
    // The string came in through "alias", the 0 given for "twice" had no effect, and the 10 is
    // worked out from A = 5.
    EXPECT_EQ(JsonMapper::ToJson(hero), R"({"b":"x","twice":10,"a":5})");
    EXPECT_EQ(JsonMapper::ToJson(std::vector{1}, true), "[\n\t1\n]");

    JsonReader strict(text);
    // The first unlisted member now stops the reading, so "Unlisted" is named and not "zzz", which
    // follows it.
    strict.SetSkipNonMembers(false);
    EXPECT_THROW_MESSAGE(JsonMapper::ToObject<Hero>(strict), JsonException,
                         "The type Hero doesn't have the property 'Unlisted'");
    EXPECT_FALSE(JsonMapper::ToObject<std::optional<Hero>>(""));
}

TEST(JsonMapper, ContainersEnumerationsCharactersAndDatesMakeTheRoundTrip) {
    // The key "7" names no Suit, so it is kept as the bare number and written back as such. Hands
    // is ordered by value, which puts Spades, 1, before 7 as in the text.
    const std::string text = R"({"Hands":{"Spades":[1,null],"7":[]},"Seats":{"-3":1},"Pair":[0,255],)"
                             R"("Letter":"\u00E9","When":"12/31/2025 23:59:00","Next":null})";
    const Mixture mixture = JsonMapper::ToObject<Mixture>(text);
    EXPECT_THAT(mixture.Hands.at(Suit::Spades), ElementsAre(1, std::nullopt));
    EXPECT_EQ(mixture.When, ReadOne<DateTime>(R"("2025-12-31T23:59")"));
    EXPECT_EQ(JsonMapper::ToJson(mixture), text);
}

TEST(JsonMapper, AValueGoesOnlyWhereThereIsAConversion) {
    EXPECT_EQ(ReadOne<double>("2"), 2);
    // The number is beyond a signed 32-bit integer but fits the unsigned target.
    EXPECT_EQ(ReadOne<std::uint32_t>("4000000000"), 4000000000u);
    EXPECT_EQ(ReadOne<Coins>("3").Amount, 3);
    EXPECT_EQ(ReadOne<std::string>("null"), "");

    // Text with a fraction is read as a float when it fits one, and a float does not go into a
    // double by itself. The integer 2 above does.
    EXPECT_THROW_MESSAGE(ReadOne<double>("1.5"), JsonException,
                         "Can't assign value '1.5' (type float) to type double");
    EXPECT_THROW_MESSAGE(ReadOne<int>("null"), JsonException, "Can't assign null to an Instance of type int");
    EXPECT_THROW_MESSAGE(ReadOne<Hero>("[]"), JsonException, "Type Hero can't act as an array");
    EXPECT_THROW(ReadOne<Coins>("1.5"), JsonException);
    EXPECT_THROW(ReadOne<std::uint8_t>("256"), std::overflow_error);
    // The character takes two UTF-16 units, and a char16_t holds one.
    EXPECT_THROW(ReadOne<char16_t>(R"("😀")"), std::invalid_argument);
    // A repeated key is an error in a map, an unknown name is one in an enumeration, and the third
    // number has no place in an array of two.
    EXPECT_THROW(ReadOne<Mixture>(R"({"Seats":{"1":0,"1":0}})"), std::invalid_argument);
    EXPECT_THROW(ReadOne<Mixture>(R"({"Hands":{"Clubs":[]}})"), std::invalid_argument);
    EXPECT_THROW(ReadOne<Mixture>(R"({"Pair":[1,2,3]})"), std::out_of_range);
    EXPECT_THROW_MESSAGE(JsonMapper::ToJson(std::optional<Hero>()), std::invalid_argument, HasSubstr("obj"));
}

TEST(JsonMapper, CustomConversionsHoldUntilUnregistered) {
    const std::vector<Coins> purse = {7};
    JsonMapper::RegisterExporter<Coins>(
        [](const Coins& coins, JsonWriter& writer) { writer.Write(coins.Amount); });
    // Supplies the very conversion from float to double that is otherwise refused.
    JsonMapper::RegisterImporter<float, double>([](float number) { return number; });
    EXPECT_EQ(JsonMapper::ToJson(purse), "[7]");
    EXPECT_EQ(ReadOne<double>("1.5"), 1.5);

    // Leaves the mapper as it was found, which the other tests rely on.
    JsonMapper::UnregisterExporters();
    JsonMapper::UnregisterImporters();
    EXPECT_THROW(JsonMapper::ToJson(purse), JsonException);
    EXPECT_THROW(ReadOne<double>("1.5"), JsonException);
}

TEST(JsonMapper, DepthIsBoundedBothWays) {
    Link chain;
    // Each turn copies the chain so far into a new node, so 99 turns make 100 nested links. That
    // is the deepest that can be written, and the vector around the chain below is one level too
    // many.
    for (int level = 1; level < 100; ++level) chain = {std::make_shared<Link>(chain)};
    EXPECT_NO_THROW(JsonMapper::ToJson(chain));
    EXPECT_THROW_MESSAGE(JsonMapper::ToJson(std::vector{chain}), JsonException,
                         HasSubstr("Max allowed object depth"));

    std::string endless;
    // The text is never closed, but a depth of 100000 has to end in an exception and not in an
    // exhausted stack.
    for (int level = 0; level < 100000; ++level) endless += R"({"n":)";
    EXPECT_THROW(JsonMapper::ToObject<Link>(endless), JsonException);
}

}  // namespace
}  // namespace tallygrid
