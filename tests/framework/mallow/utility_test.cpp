/*
 * Exercises the helper functions of the Utility namespace: random numbers, type lookup, byte
 * conversion, XOR, paths, text splitting and checksums. Several keep process-wide state, such as
 * the random seeds, the registered types, the screen DPI and the JSON helper. Tests that expect a
 * "not set" error must therefore run that check before anything in the process sets the value. Bad
 * arguments are reported by MallowException or std::out_of_range, and the tests pin which.
 */
#include <set>

#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "framework/mallow/mallow_exception.h"
#include "framework/mallow/utility/assembly.h"
#include "framework/mallow/utility/converter.h"
#include "framework/mallow/utility/encryption.h"
#include "framework/mallow/utility/json.h"
#include "framework/mallow/utility/nullable.h"
#include "framework/mallow/utility/path.h"
#include "framework/mallow/utility/profiler.h"
#include "framework/mallow/utility/random.h"
#include "framework/mallow/utility/text.h"
#include "framework/mallow/utility/verifier.h"
#include "framework/mallow/utility/zip.h"
#include "support/temp_folder.h"
#include "support/throws.h"

namespace tallygrid::mallow::Utility {
namespace {

using testing::ElementsAre;

// Checked at compile time, so IsNullable has to stay usable in constant expressions.
static_assert(Nullable::IsNullable(std::optional<int>()) && !Nullable::IsNullable(1));

TEST(MallowUtility, RandomNumbersLeaveOutTheUpperBoundAndRepeatWithASeed) {
    Random::SetSeed(5);
    const double first = Random::GetRandomDouble();
    std::set<int> seen;
    // With the seed set above, the 200 draws are the same on each run, so finding all three values
    // does not depend on luck.
    for (int draw = 0; draw < 200; ++draw) seen.insert(Random::GetRandom(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    // An empty range returns its bound instead of failing, while an upper bound below zero throws.
    EXPECT_EQ(Random::GetRandom(3, 3), 3);
    EXPECT_THROW(Random::GetRandom(-1), std::out_of_range);

    random::Seed(1);
    const std::string guid = random::Guid();
    random::Seed(1);
    Random::SetSeed(5);
    // A Guid is drawn between SetSeed and the next double, and the double still equals the first
    // one; the two generators must share no state.
    EXPECT_EQ(random::Guid(), guid);
    EXPECT_EQ(Random::GetRandomDouble(), first);
}

TEST(MallowUtility, RegisteredTypesAreFoundByName) {
    Assembly::Register({"Framework", {TypeId::Of<MallowException>()}});
    EXPECT_EQ(Assembly::GetType("tallygrid::mallow::MallowException"), TypeId::Of<MallowException>());
    // The name may carry the registered assembly name after a comma. An unknown name gives an
    // empty result, but an empty name throws.
    EXPECT_TRUE(Assembly::GetType("tallygrid::mallow::MallowException, Framework"));
    EXPECT_FALSE(Assembly::GetType("Unknown"));
    EXPECT_THROW_MESSAGE(Assembly::GetType(""), MallowException, "Type name is invalid.");
}

TEST(MallowUtility, ConvertsLengthsAndBytes) {
    // Holds only while no DPI has been set in this process, so it must stay ahead of SetScreenDpi.
    EXPECT_THROW_MESSAGE(Converter::GetCentimetersFromPixels(1), MallowException,
                         "You must set screen DPI first.");
    Converter::SetScreenDpi(100);
    // 200 pixels at 100 per inch are 2 inches, and 2 * 2.54 = 5.08 centimeters.
    EXPECT_FLOAT_EQ(Converter::GetCentimetersFromPixels(200), 5.08f);
    EXPECT_NEAR(Converter::GetPixelsFromCentimeters(5.08f), 200, 0.01);

    Bytes bytes = Converter::GetBytes(-2.5);
    // The extra byte shifts the double to offset 1 and leaves 9 bytes in all. Reading 8 bytes from
    // offset 1 just fits, and from offset 2 runs one byte past the end. The 7 in front is nonzero
    // and so reads as true.
    bytes.insert(bytes.begin(), 7);
    EXPECT_TRUE(Converter::GetBoolean(bytes));
    EXPECT_EQ(Converter::GetDouble(bytes, 1), -2.5);
    EXPECT_THROW(Converter::GetDouble(bytes, 2), std::out_of_range);
    EXPECT_THROW(Converter::GetInt16(bytes, -1), std::out_of_range);
    // The stray byte 0xFF is not valid UTF-8 and comes back as the replacement character.
    EXPECT_EQ(Converter::GetString(Converter::GetBytes("é\xFF")), "é\uFFFD");
}

TEST(MallowUtility, XorCoversTheLengthAskedFor) {
    const Bytes code = {1, 2};
    // XOR over zero bytes leaves the repeating code itself, so a 0 in the result marks a byte that
    // was not reached.
    EXPECT_THAT(Encryption::GetXorBytes(Bytes(4), code, 3), ElementsAre(1, 2, 1, 0));
    // A length of 0 or one beyond the data covers the whole array.
    for (const int length : {0, 1000})
        EXPECT_THAT(Encryption::GetXorBytes(Bytes(3), code, length), ElementsAre(1, 2, 1));
    const Bytes quick = Encryption::GetQuickXorBytes(Bytes(300), code);
    // The code has no zero byte, so the first 0 in the result is where the quick variant stops: it
    // changes the first 220 bytes and leaves the other 80.
    EXPECT_EQ(std::ranges::find(quick, 0) - quick.begin(), 220);
    EXPECT_THROW_MESSAGE(Encryption::GetQuickXorBytes(code, {}), MallowException, "Code length is invalid.");
}

TEST(MallowUtility, FrontEndsNeedAHelper) {
    struct IntHelper : Json::IJsonHelper {
        std::string ToJson(const std::any& obj) override { return std::to_string(std::any_cast<int>(obj)); }
        std::any ToObject(TypeId, std::string_view json) override { return std::stoi(std::string(json)); }
    };
    // The helpers are static, so these checks have to come before SetJsonHelper, and the JSON
    // helper stays installed after the test.
    EXPECT_THROW_MESSAGE(Json::ToJson(1), MallowException, "JSON helper is invalid.");
    EXPECT_THROW_MESSAGE(Zip::Compress({}), MallowException, "Zip helper is invalid.");
    EXPECT_THROW_MESSAGE(Profiler::EndSample(), MallowException, "Profiler helper is invalid.");

    Json::SetJsonHelper(std::make_shared<IntHelper>());
    EXPECT_EQ(Json::ToObject<int>(Json::ToJsonData(12)), 12);
    EXPECT_THROW_MESSAGE(Json::ToObject(TypeId(), "1"), MallowException, "Object type is invalid.");
}

TEST(MallowUtility, BuildsPathsAndResourceNames) {
    EXPECT_EQ(Path::GetCombinePath({"a\\b", "c"}), "a/b/c");
    EXPECT_EQ(Path::GetRemotePath({"/data", "a"}), "file:///data/a");
    EXPECT_EQ(Path::GetRemotePath({"http://host", "a"}), "http://host/a");
    EXPECT_FALSE(Path::GetRemotePath({}));
    // The checksum is printed as unsigned, so -1 becomes ffffffff.
    EXPECT_EQ(Path::GetResourceNameWithCrc32AndSuffix("r", -1), "r.ffffffff.dat");
    EXPECT_THROW_MESSAGE(Path::GetResourceNameWithSuffix(""), MallowException, "Resource name is invalid.");
}

TEST(MallowUtility, RemovesOnlyFoldersWithoutFiles) {
    const TempFolder folder;
    const std::filesystem::path root = folder.Path() / "root";
    std::filesystem::create_directories(root / "empty/deeper");
    files::Replace(root / "full/file", "x");

    // The result tells whether the folder itself went. Root stays because of full/file, yet its
    // empty branch is removed on the way.
    EXPECT_FALSE(Path::RemoveEmptyDirectory(root));
    EXPECT_FALSE(std::filesystem::exists(root / "empty"));
    EXPECT_EQ(files::Read(root / "full/file"), "x");
    files::Remove(root / "full/file");
    EXPECT_TRUE(Path::RemoveEmptyDirectory(root));
    // The folder is gone by now, and a folder that does not exist gives false instead of an error.
    EXPECT_FALSE(Path::RemoveEmptyDirectory(root));
}

TEST(MallowUtility, SplitsLinesAndSpellsFieldNames) {
    // \r\n, \n and \r each end one line. The empty line in the middle is kept, but the final \n
    // does not add another.
    EXPECT_THAT(Text::SplitToLines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
    EXPECT_THAT(Text::SplitToLines(""), ElementsAre());
    EXPECT_EQ(Text::FieldNameForDisplay("m_playerHP"), "player HP");
    // A run of capitals stays together, and its last capital starts a new word when a small letter
    // follows: MaxHPValue splits before HP and before Value.
    EXPECT_EQ(Text::FieldNameForDisplay("m_MaxHPValue"), "Max HP Value");
}

TEST(MallowUtility, ChecksumsMatchTheKnownAnswers) {
    const TempFolder folder;
    const Bytes abc = Converter::GetBytes("abc");
    EXPECT_THAT(Verifier::GetCrc32(abc), ElementsAre(0x35, 0x24, 0x41, 0xC2));
    // The file does not exist yet, and the answer is four zero bytes instead of an exception.
    EXPECT_THAT(Verifier::GetCrc32(folder.Path() / "file"), ElementsAre(0, 0, 0, 0));
    files::Replace(folder.Path() / "file", "abc");
    EXPECT_EQ(Verifier::GetCrc32(folder.Path() / "file"), Verifier::GetCrc32(abc));
    EXPECT_EQ(Verifier::GetMD5(abc), "900150983cd24fb0d6963f7d28e17f72");

    Verifier::Crc32 castagnoli(0x82F63B78);
    castagnoli.HashCore(abc);
    // Initialize must drop the state left by "abc". The two pieces hashed after it count as one
    // input, so the result is that of "123456789".
    castagnoli.Initialize();
    castagnoli.HashCore(Converter::GetBytes("1234"));
    castagnoli.HashCore(Converter::GetBytes("56789"));
    EXPECT_THAT(castagnoli.HashFinal(), ElementsAre(0xE3, 0x06, 0x92, 0x83));
}

}  // namespace
}  // namespace tallygrid::mallow::Utility
