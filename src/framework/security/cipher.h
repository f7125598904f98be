#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tallygrid {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string ToText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Data that cannot be deciphered: it is damaged, or was made with another key.
class CipherError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The algorithms beneath `AESUtil` and `DESUtil`, on strings of bytes. A key or an initialisation vector of
// the wrong length throws std::invalid_argument.
namespace cipher {

enum class Direction { Encipher, Decipher };

constexpr std::size_t AesBlockSize = 16;

// CBC mode on whole blocks: no fill is added or removed.
std::string Aes(Direction direction, std::string_view data, std::string_view key, std::string_view iv);

// CBC mode with PKCS#7 fill.
std::string Des(Direction direction, std::string_view data, std::string_view key, std::string_view iv);

std::string ToBase64(std::string_view data);

// White space is skipped.
std::string FromBase64(std::string_view text);

}  // namespace cipher
}  // namespace tallygrid
