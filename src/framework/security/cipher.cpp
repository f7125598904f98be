#include "framework/security/cipher.h"

#include <memory>

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/evp.h>

namespace tallygrid::cipher {
namespace {

constexpr std::size_t DesKeySize = 8;
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t DigitsPerGroup = 4;
constexpr std::size_t BytesPerGroup = 3;

enum class Fill { None, Pkcs7 };

const unsigned char* Input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Run(const EVP_CIPHER* algorithm, Direction direction, Fill fill, std::string_view data,
                std::string_view key, std::string_view iv) {
    const int ivSize = EVP_CIPHER_get_iv_length(algorithm);
    if (std::ssize(iv) != ivSize) {
        throw std::invalid_argument(fmt::format("The initialisation vector must have {} bytes", ivSize));
    }
    if (direction == Direction::Decipher && data.empty()) return {};

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string result(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int bodySize = 0;
    int tailSize = 0;
    const bool worked = EVP_CipherInit_ex(context.get(), algorithm, nullptr, Input(key), Input(iv),
                                          direction == Direction::Encipher) &&
                        EVP_CIPHER_CTX_set_padding(context.get(), fill == Fill::Pkcs7) &&
                        EVP_CipherUpdate(context.get(), Output(result), &bodySize, Input(data),
                                         static_cast<int>(data.size())) &&
                        EVP_CipherFinal_ex(context.get(), Output(result) + bodySize, &tailSize);
    if (!worked) {
        ERR_clear_error();
        throw CipherError("The data is damaged, or was enciphered with another key");
    }
    result.resize(bodySize + tailSize);
    return result;
}

const EVP_CIPHER* AesOfKeySize(std::size_t size) {
    switch (size) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::invalid_argument("An AES key must have 16, 24 or 32 bytes");
    }
}

}  // namespace

std::string Aes(Direction direction, std::string_view data, std::string_view key, std::string_view iv) {
    return Run(AesOfKeySize(key.size()), direction, Fill::None, data, key, iv);
}

std::string Des(Direction direction, std::string_view data, std::string_view key, std::string_view iv) {
    if (key.size() != DesKeySize) throw std::invalid_argument("A DES key must have 8 bytes");
    // The library no longer offers single DES by default; triple DES with one key three times equals it.
    return Run(EVP_des_ede3_cbc(), direction, Fill::Pkcs7, data, fmt::format("{0}{0}{0}", key), iv);
}

std::string ToBase64(std::string_view data) {
    std::string text((data.size() / BytesPerGroup + 1) * DigitsPerGroup + 1, '\0');
    text.resize(EVP_EncodeBlock(Output(text), Input(data), static_cast<int>(data.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits,
                  [](char byte) { return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n'; });
    const std::size_t fill = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    const std::size_t leadingDigits = std::min(digits.find_first_not_of(Base64Digits), digits.size());
    if (digits.size() % DigitsPerGroup != 0 || leadingDigits + fill != digits.size()) {
        throw CipherError("The text is not Base64");
    }
    std::string data(digits.size(), '\0');
    data.resize(EVP_DecodeBlock(Output(data), Input(digits), static_cast<int>(digits.size())) - fill);
    return data;
}

}  // namespace tallygrid::cipher
