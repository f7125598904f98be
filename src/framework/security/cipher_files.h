#pragma once

#include "engine/platform/files.h"
#include "engine/platform/utf8.h"
#include "framework/security/aes_util.h"
#include "framework/security/des_util.h"

namespace tallygrid {

// Whole files that are enciphered on the disk, in the text or the byte form of `Cipher`.
template <class Cipher>
class CipherFiles {
public:
    static std::string ReadAllText(const std::filesystem::path& path, std::string_view key,
                                   std::string_view iv) {
        return Cipher::Decrypt(ReadText(path), key, iv);
    }

    static void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                             std::string_view iv) {
        files::Replace(path, Cipher::Encrypt(text, key, iv));
    }

    static Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
        return Cipher::Decrypt(ToBytes(files::Read(path)), key, iv);
    }

    static void WriteAllBytes(const std::filesystem::path& path, const Bytes& bytes, std::string_view key,
                              std::string_view iv) {
        files::Replace(path, ToText(Cipher::Encrypt(bytes, key, iv)));
    }

protected:
    static std::string ReadText(const std::filesystem::path& path) {
        return std::string(utf8::WithoutByteOrderMark(files::Read(path)));
    }
};

using AESFileUtil = CipherFiles<AESUtil>;

// Adds the text forms with the key of the asset "DESKey".
class DESFileUtil : public CipherFiles<DESUtil> {
public:
    static std::string DefaultRead(const std::filesystem::path& path) {
        return DESUtil::DefaultDecrypt(ReadText(path));
    }

    static void DefaultWrite(const std::filesystem::path& path, std::string_view text) {
        files::Replace(path, DESUtil::DefaultEncrypt(text));
    }

    static void DefaultEncrypt(const std::filesystem::path& path, const std::filesystem::path& target) {
        DefaultWrite(target, ReadText(path));
    }

    static void DefaultDecrypt(const std::filesystem::path& path, const std::filesystem::path& target) {
        files::Replace(target, DefaultRead(path));
    }
};

}  // namespace tallygrid
