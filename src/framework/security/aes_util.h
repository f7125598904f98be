#pragma once

#include "framework/security/cipher.h"

namespace tallygrid {

class WebForm;

// AES to and from Base64 text. Blocks are filled with zero bytes, so zero bytes at the end of a value are
// lost. Damaged data throws `CipherError`.
class AESUtil {
public:
    static std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv);
    static std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);

    // The enciphered side is Base64 here too.
    static Bytes Encrypt(const Bytes& data, std::string_view key, std::string_view iv);
    static Bytes Decrypt(const Bytes& data, std::string_view key, std::string_view iv);

    // With the key of the asset "AESKey".
    static std::string DefaultEncrypt(std::string_view text);
    static std::string DefaultDecrypt(std::string_view text);
};

// Adds form fields enciphered with the default key: the value alone, or the name as well.
class WWWFormAESExtention {
public:
    static void AddFieldAES(WebForm& form, std::string_view field, std::string_view value);
    static void AddFieldAESAll(WebForm& form, std::string_view field, std::string_view value);
};

}  // namespace tallygrid
