/*
 * Checks the enciphered preferences and the observable value that saves through them. A key is
 * stored as its MD5 digest and a value as AES text, so the typed setters and getters all go
 * through text. A value that cannot be read gives the caller's default.
 */
#include "framework/security/player_prefs_aes.h"

#include "engine/platform/preferences.h"
#include "framework/security/aes_util.h"
#include "framework/security/md5_util.h"
#include "framework/util/es_data.h"
#include "support/framework_fixture.h"

namespace tallygrid {
namespace {

using PlayerPrefsAESTest = FrameworkFixture;
using testing::ElementsAre;

TEST_F(PlayerPrefsAESTest, StoresEncipheredTextUnderTheDigestOfTheKey) {
    PlayerPrefsAES::SetString("lang", "zht");
    preferences::Reset();
    EXPECT_EQ(preferences::GetString(MD5Util::GetMD5("lang")), AESUtil::DefaultEncrypt("zht"));
    EXPECT_EQ(PlayerPrefsAES::GetString("lang"), "zht");
    // The digest depends on case, so "Lang" is another key.
    EXPECT_FALSE(PlayerPrefsAES::hasKey("Lang"));

    PlayerPrefsAES::SetString("lang", "");
    EXPECT_TRUE(PlayerPrefsAES::hasKey("lang"));
    // An empty text is stored and the key exists, yet reading it gives the default.
    EXPECT_EQ(PlayerPrefsAES::GetString("lang", "default"), "default");
}

TEST_F(PlayerPrefsAESTest, TypedValuesAreText) {
    PlayerPrefsAES::SetLong("key", -5'000'000'000);
    EXPECT_EQ(PlayerPrefsAES::GetLong("key"), -5'000'000'000);
    // The stored number does not fit an int, so the default comes back instead of a cut-off value.
    EXPECT_EQ(PlayerPrefsAES::GetInt("key", 7), 7);
    PlayerPrefsAES::SetFloat("key", 1.0f / 3);
    EXPECT_EQ(PlayerPrefsAES::GetString("key"), "0.3333333");
    PlayerPrefsAES::SetDouble("key", 1e20);
    EXPECT_EQ(PlayerPrefsAES::GetDouble("key"), 1e20);
    PlayerPrefsAES::SetBool("key", false);
    EXPECT_FALSE(PlayerPrefsAES::GetBool("key", true));
    PlayerPrefsAES::SetString("key", " tRUE ");
    EXPECT_TRUE(PlayerPrefsAES::GetBool("key", false));
}

TEST_F(PlayerPrefsAESTest, ADamagedValueGivesTheDefaultButAMissingKeyAssetFails) {
    // Good Base64, but too short for a cipher block. The default is returned and an error naming
    // the key is logged.
    preferences::SetString(MD5Util::GetMD5("lang"), "QUJD");
    EXPECT_EQ(PlayerPrefsAES::GetString("lang", "en"), "en");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("lang")));

    // Without the key asset no value could be read, so this throws instead of passing for a
    // missing preference.
    files::Remove(AssetsFolder / "AESKey.json");
    EXPECT_THROW(PlayerPrefsAES::GetString("lang"), AssetError);
}

TEST_F(PlayerPrefsAESTest, AnObservableValueNotifiesAndThenSaves) {
    EXPECT_EQ(ESInt("coins", 1, false).Value(), 1);
    EXPECT_FALSE(PlayerPrefsAES::hasKey("coins"));

    ESInt coins("coins", 7, true);
    const Tracked owner;
    std::vector<std::tuple<int, int, int>> heard;
    // Load reads the stored value during the notice: it is still 7 while the new value is already
    // 3, so saving comes after the notice.
    coins.OnValueChange.Connect(owner, [&](int old, int now) { heard.emplace_back(old, now, coins.Load()); });
    coins.SetValue(3);
    // Setting the same value again still notifies, which gives the second entry (3, 3, 3).
    coins.SetValue(3);
    EXPECT_THAT(heard, ElementsAre(std::tuple(7, 3, 7), std::tuple(3, 3, 3)));
    // The stored 3 wins over the initial 99.
    EXPECT_EQ(ESInt("coins", 99, true).Value(), 3);
}

}  // namespace
}  // namespace tallygrid
