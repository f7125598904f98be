/*
 * Stores every preference as text: the typed setters turn their value into a string, and
 * `SetString` enciphers it and files it under the MD5 digest of the key. Reading runs the other
 * way, with `GetString` deciphering and the typed getters parsing what it gives. The type is not
 * stored, so a value written as an int can also be read as a long or a string.
 */
#include "framework/security/player_prefs_aes.h"

#include "engine/platform/log.h"
#include "engine/platform/plain_text.h"
#include "engine/platform/preferences.h"
#include "framework/json/number_text.h"
#include "framework/security/aes_util.h"
#include "framework/security/md5_util.h"

namespace tallygrid {
namespace {

template <class Number>
Number GetNumber(const std::string& key, Number opt) {
    // `GetString` is called without a default, so a missing or damaged value arrives as empty
    // text, fails to parse and ends in `opt`.
    return plain_text::ParseNumber<Number>(PlayerPrefsAES::GetString(key)).value_or(opt);
}

}  // namespace

bool PlayerPrefsAES::hasKey(const std::string& key) {
    // Looks only for the entry, so this can be true for a value that `GetString` then fails to
    // decipher.
    return preferences::HasKey(MD5Util::GetMD5(key));
}

void PlayerPrefsAES::SetString(const std::string& key, const std::string& value) {
    preferences::SetString(MD5Util::GetMD5(key), AESUtil::DefaultEncrypt(value));
}

void PlayerPrefsAES::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}
void PlayerPrefsAES::SetLong(const std::string& key, std::int64_t value) {
    SetString(key, std::to_string(value));
}
void PlayerPrefsAES::SetFloat(const std::string& key, float value) {
    SetString(key, number_text::General(value));
}
void PlayerPrefsAES::SetDouble(const std::string& key, double value) {
    SetString(key, number_text::General(value));
}
void PlayerPrefsAES::SetBool(const std::string& key, bool value) {
    SetString(key, value ? "True" : "False");
}

std::string PlayerPrefsAES::GetString(const std::string& key, const std::string& opt) {
    const std::string stored = preferences::GetString(MD5Util::GetMD5(key));
    if (stored.empty()) return opt;
    // Only a `CipherError` counts as damage and gives `opt`; an exception of an unrelated type
    // goes on to the caller.
    try {
        return AESUtil::DefaultDecrypt(stored);
    } catch (const CipherError& damage) {
        log::Error("The preference \"{}\" cannot be read: {}", key, damage.what());
        return opt;
    }
}

int PlayerPrefsAES::GetInt(const std::string& key, int opt) {
    return GetNumber(key, opt);
}
std::int64_t PlayerPrefsAES::GetLong(const std::string& key, std::int64_t opt) {
    return GetNumber(key, opt);
}
float PlayerPrefsAES::GetFloat(const std::string& key, float opt) {
    return GetNumber(key, opt);
}
double PlayerPrefsAES::GetDouble(const std::string& key, double opt) {
    return GetNumber(key, opt);
}

bool PlayerPrefsAES::GetBool(const std::string& key, bool opt) {
    // Lower-casing makes "True", as `SetBool` writes it, match; any other word, and the empty text
    // of a missing value, gives `opt`.
    const std::string word = plain_text::ToLower(plain_text::Trim(GetString(key)));
    if (word == "true") return true;
    if (word == "false") return false;
    return opt;
}

}  // namespace tallygrid
