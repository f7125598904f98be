#include "framework/security/aes_util.h"

#include "engine/platform/web_form.h"
#include "framework/security/key_assets.h"

namespace tallygrid {

std::string AESUtil::Encrypt(std::string_view data, std::string_view key, std::string_view iv) {
    std::string blocks(data);
    while (blocks.size() % cipher::AesBlockSize != 0) blocks += '\0';
    return cipher::ToBase64(cipher::Aes(cipher::Direction::Encipher, blocks, key, iv));
}

std::string AESUtil::Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
    std::string plain = cipher::Aes(cipher::Direction::Decipher, cipher::FromBase64(data), key, iv);
    while (plain.ends_with('\0')) plain.pop_back();
    return plain;
}

Bytes AESUtil::Encrypt(const Bytes& data, std::string_view key, std::string_view iv) {
    return ToBytes(Encrypt(ToText(data), key, iv));
}

Bytes AESUtil::Decrypt(const Bytes& data, std::string_view key, std::string_view iv) {
    return ToBytes(Decrypt(ToText(data), key, iv));
}

std::string AESUtil::DefaultEncrypt(std::string_view text) {
    return Encrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
}
std::string AESUtil::DefaultDecrypt(std::string_view text) {
    return Decrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
}

void WWWFormAESExtention::AddFieldAES(WebForm& form, std::string_view field, std::string_view value) {
    form.AddField(field, AESUtil::DefaultEncrypt(value));
}

void WWWFormAESExtention::AddFieldAESAll(WebForm& form, std::string_view field, std::string_view value) {
    AddFieldAES(form, AESUtil::DefaultEncrypt(field), value);
}

}  // namespace tallygrid
