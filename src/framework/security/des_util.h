#pragma once

#include "framework/security/cipher.h"

namespace tallygrid {

// DES for the configuration asset and the patch index. Data that is damaged, or was made with another key,
// throws `CipherError`.
class DESUtil {
public:
    // The enciphered side is Base64 text.
    static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
    static std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);

    // Raw bytes on both sides.
    static Bytes Encrypt(const Bytes& bytes, std::string_view key, std::string_view iv);
    static Bytes Decrypt(const Bytes& bytes, std::string_view key, std::string_view iv);

    // With the key of the asset "DESKey".
    static std::string DefaultEncrypt(std::string_view text);
    static std::string DefaultDecrypt(std::string_view text);
    static Bytes DefaultEncrypt(const Bytes& bytes);
    static Bytes DefaultDecrypt(const Bytes& bytes);
};

}  // namespace tallygrid
