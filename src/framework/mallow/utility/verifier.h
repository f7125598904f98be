#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/mallow/utility/bytes.h"

// Checksums of data.
namespace tallygrid::mallow::Utility::Verifier {

// Most significant byte first.
using Checksum = std::array<std::uint8_t, 4>;

// What a checksum of absent input reads.
inline constexpr Checksum Zero{};

// A CRC-32 of data that arrives in blocks, for any reflected polynomial.
class Crc32 {
public:
    using Table = std::array<std::uint32_t, 256>;

    static constexpr std::uint32_t DefaultPolynomial = 0xEDB88320;
    static constexpr std::uint32_t DefaultSeed = 0xFFFFFFFF;

    explicit Crc32(std::uint32_t polynomial = DefaultPolynomial, std::uint32_t seed = DefaultSeed);

    void Initialize() { _hash = _seed; }
    void HashCore(ByteView block);
    Checksum HashFinal() const;

private:
    std::shared_ptr<const Table> _table;
    std::uint32_t _seed;
    std::uint32_t _hash;
};

Checksum GetCrc32(ByteView bytes);
// `Zero` when there is no such file.
Checksum GetCrc32(const std::filesystem::path& fileName);

// 32 lower-case hexadecimal digits.
std::string GetMD5(ByteView bytes);

}  // namespace tallygrid::mallow::Utility::Verifier
