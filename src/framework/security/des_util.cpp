#include "framework/security/des_util.h"

#include "framework/security/key_assets.h"

namespace tallygrid {

std::string DESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return cipher::ToBase64(cipher::Des(cipher::Direction::Encipher, text, key, iv));
}

std::string DESUtil::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return cipher::Des(cipher::Direction::Decipher, cipher::FromBase64(text), key, iv);
}

Bytes DESUtil::Encrypt(const Bytes& bytes, std::string_view key, std::string_view iv) {
    return ToBytes(cipher::Des(cipher::Direction::Encipher, ToText(bytes), key, iv));
}

Bytes DESUtil::Decrypt(const Bytes& bytes, std::string_view key, std::string_view iv) {
    return ToBytes(cipher::Des(cipher::Direction::Decipher, ToText(bytes), key, iv));
}

std::string DESUtil::DefaultEncrypt(std::string_view text) {
    return Encrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}
std::string DESUtil::DefaultDecrypt(std::string_view text) {
    return Decrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}
Bytes DESUtil::DefaultEncrypt(const Bytes& bytes) {
    return Encrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}
Bytes DESUtil::DefaultDecrypt(const Bytes& bytes) {
    return Decrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}

}  // namespace tallygrid
