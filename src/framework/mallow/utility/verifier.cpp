/*
 * Computes CRC-32 checksums byte by byte through a lookup table, and hands MD5 to `MD5Util`. The
 * running hash starts at the seed, each block is folded into it in order, and the final step reads
 * it without changing it, so more blocks may follow.
 */
#include "framework/mallow/utility/verifier.h"

#include <algorithm>
#include <bit>

#include "engine/platform/files.h"
#include "framework/mallow/utility/converter.h"
#include "framework/security/md5_util.h"

namespace tallygrid::mallow::Utility::Verifier {
namespace {

constexpr int BitsInByte = 8;

// Each entry is the effect of eight single-bit steps on one byte. For 0x80, seven shifts bring the
// set bit down to 1, and the eighth step yields the polynomial itself.
std::shared_ptr<const Crc32::Table> BuildTable(std::uint32_t polynomial) {
    const auto table = std::make_shared<Crc32::Table>();
    for (std::uint32_t byte = 0; byte < table->size(); ++byte) {
        std::uint32_t entry = byte;
        for (int bit = 0; bit < BitsInByte; ++bit)
            entry = (entry & 1) ? (entry >> 1) ^ polynomial : entry >> 1;
        (*table)[byte] = entry;
    }
    return table;
}

std::shared_ptr<const Crc32::Table> TableFor(std::uint32_t polynomial) {
    // Built once and shared by all instances with the default polynomial; another polynomial costs
    // a new table per instance.
    static const auto defaultTable = BuildTable(Crc32::DefaultPolynomial);
    return polynomial == Crc32::DefaultPolynomial ? defaultTable : BuildTable(polynomial);
}

}  // namespace

Crc32::Crc32(std::uint32_t polynomial, std::uint32_t seed)
    : _table(TableFor(polynomial)), _seed(seed), _hash(seed) {}

void Crc32::HashCore(ByteView block) {
    for (const std::uint8_t byte : block) _hash = (*_table)[(_hash & 0xFF) ^ byte] ^ (_hash >> BitsInByte);
}

Checksum Crc32::HashFinal() const {
    // With the default seed and no input, the complement is 0, the same bytes as `Zero`.
    auto checksum = std::bit_cast<Checksum>(~_hash);
    // The cast gives the bytes in memory order, so a little-endian machine has to turn them round.
    if (Converter::IsLittleEndian()) std::ranges::reverse(checksum);
    return checksum;
}

Checksum GetCrc32(ByteView bytes) {
    Crc32 crc;
    crc.HashCore(bytes);
    return crc.HashFinal();
}

Checksum GetCrc32(const std::filesystem::path& fileName) {
    return files::Exists(fileName) ? GetCrc32(Converter::GetBytes(files::Read(fileName))) : Zero;
}

std::string GetMD5(ByteView bytes) {
    return MD5Util::GetMD5(Bytes(bytes.begin(), bytes.end()));
}

}  // namespace tallygrid::mallow::Utility::Verifier
