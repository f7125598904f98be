/*
 * Checks the AES and DES helpers against known results, then with bad keys, damaged text and
 * random bytes, and last through the file helpers built on them. The two ciphers fill up their
 * last block differently: AES loses zeros at the end of the data, while DES gives them back.
 * Damaged input must end in a CipherError and a key or IV of the wrong length in an
 * invalid_argument.
 */
#include <gmock/gmock.h>

#include "engine/platform/random.h"
#include "framework/security/cipher_files.h"
#include "framework/security/md5_util.h"
#include "support/temp_folder.h"

namespace tallygrid {
namespace {

constexpr const char* AesKey = "0123456789abcdef";
constexpr const char* AesIv = "fedcba9876543210";
constexpr const char* DesKey = "8bytekey";
constexpr const char* DesIv = "8byte-iv";

// The expected texts come from the openssl command.
TEST(Ciphers, MatchTheStandardAlgorithms) {
    const std::string aes = "AvZkjYXCgooT7GLaxCeMnQ==";
    const std::string des = "O8KKqT/hl3O8T123snHgjQ==";
    EXPECT_EQ(AESUtil::Encrypt("hello 格", AesKey, AesIv), aes);
    EXPECT_EQ(AESUtil::Decrypt(aes, AesKey, AesIv), "hello 格");
    EXPECT_EQ(DESUtil::Encrypt("hello 格", DesKey, DesIv), des);
    // A line break after the Base64 text is ignored.
    EXPECT_EQ(DESUtil::Decrypt(des + "\r\n", DesKey, DesIv), "hello 格");
    EXPECT_EQ(MD5Util::GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Ciphers, AesFillsOnlyAPartBlockAndDropsTrailingZeros) {
    EXPECT_EQ(AESUtil::Encrypt("", AesKey, AesIv), "");
    // A full block stays at 16 bytes; standard PKCS#7 padding would add a second one.
    EXPECT_EQ(cipher::FromBase64(AESUtil::Encrypt(std::string(16, 'x'), AesKey, AesIv)).size(), 16u);
    // The fill is made of zeros, so the last zero of the data cannot be told from it and is lost.
    // The zero in the middle stays.
    EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(Bytes{1, 0, 2, 0}, AesKey, AesIv), AesKey, AesIv),
              (Bytes{1, 0, 2}));
}

TEST(Ciphers, RefuseBadKeysAndDamagedData) {
    EXPECT_THROW(AESUtil::Encrypt("x", "short", AesIv), std::invalid_argument);
    EXPECT_THROW(DESUtil::Encrypt("x", DesKey, "short"), std::invalid_argument);
    EXPECT_THROW(DESUtil::Decrypt(DESUtil::Encrypt("x", DesKey, DesIv), "otherkey", DesIv), CipherError);
    // "QUJD" is well-formed Base64, but its three bytes are no whole block. The others already
    // fail as Base64.
    for (const char* text : {"not Base64!", "QUJD", "QU=D", "====", "QUJ"}) {
        EXPECT_THROW(AESUtil::Decrypt(text, AesKey, AesIv), CipherError) << text;
    }
}

TEST(Ciphers, ArbitraryBytesEndInAResultOrACipherError) {
    // Any other exception gets past this handler and fails the test.
    const auto attempt = [](auto decrypt) {
        try {
            decrypt();
        } catch (const CipherError&) {
        }
    };
    // A fixed seed repeats the same inputs in each run, so a failure can be reproduced.
    random::Seed(1);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random::Range(0, 50), '\0');
        for (char& byte : bytes) byte = static_cast<char>(random::Range(0, 256));
        ASSERT_EQ(cipher::FromBase64(cipher::ToBase64(bytes)), bytes);
        // The raw bytes mostly try the Base64 reader; the encoded form gets past it to the cipher.
        for (const std::string& text : {bytes, cipher::ToBase64(bytes)}) {
            attempt([&] { AESUtil::Decrypt(text, AesKey, AesIv); });
            attempt([&] { DESUtil::Decrypt(text, DesKey, DesIv); });
        }
    }
}

TEST(CipherFiles, HoldTheTextOrByteFormOfTheirCipher) {
    const TempFolder folder;
    AESFileUtil::WriteAllText(folder / "text", "secret", AesKey, AesIv);
    EXPECT_EQ(files::Read(folder / "text"), AESUtil::Encrypt("secret", AesKey, AesIv));
    EXPECT_EQ(AESFileUtil::ReadAllText(folder / "text", AesKey, AesIv), "secret");

    DESFileUtil::WriteAllBytes(folder / "bytes", {1, 0}, DesKey, DesIv);
    EXPECT_EQ(files::Read(folder / "bytes").size(), 8u);
    // Two bytes fill one block of 8, and the zero at the end survives, unlike with AES.
    EXPECT_EQ(DESFileUtil::ReadAllBytes(folder / "bytes", DesKey, DesIv), (Bytes{1, 0}));
}

}  // namespace
}  // namespace tallygrid
