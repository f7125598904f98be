/*
 * Computes digests in one call to OpenSSL's EVP interface. The byte and file versions pass their
 * content on to the text version, so the hashing and the formatting happen in one place.
 */
#include "framework/security/md5_util.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "engine/platform/files.h"
#include "engine/platform/plain_text.h"

namespace tallygrid {

std::string MD5Util::GetMD5(std::string_view text) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("This system does not offer MD5");
    }
    // The format applies to each byte and pads it to two digits: 10 becomes "0a", so 16 bytes give
    // 32 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string MD5Util::GetMD5(const Bytes& bytes) {
    return GetMD5(ToText(bytes));
}

std::string MD5Util::GetMD5ForFile(const std::filesystem::path& filePath) {
    return GetMD5(files::Read(filePath));
}

bool MD5Util::EqualIgnoreCase(std::string_view digest, std::string_view other) {
    return plain_text::EqualIgnoreCase(digest, other);
}

}  // namespace tallygrid
