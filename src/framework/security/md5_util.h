/*
 * Declares a stateless helper that turns text, bytes or a file's content into a digest string.
 */
#pragma once

#include <filesystem>

#include "framework/security/cipher.h"

namespace tallygrid {

// MD5 digests as 32 lower-case hexadecimal digits.
class MD5Util {
public:
    static std::string GetMD5(std::string_view text);
    static std::string GetMD5(const Bytes& bytes);
    static std::string GetMD5ForFile(const std::filesystem::path& filePath);

    // Lets a digest written in upper case match one made here.
    static bool EqualIgnoreCase(std::string_view digest, std::string_view other);
};

}  // namespace tallygrid
