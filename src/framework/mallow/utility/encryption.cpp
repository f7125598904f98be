/*
 * XORs a copy of the bytes with a repeating code. Restoring them takes the same code and the same
 * length.
 */
#include "framework/mallow/utility/encryption.h"

#include <algorithm>

#include "framework/mallow/mallow_exception.h"

namespace tallygrid::mallow::Utility::Encryption {

Bytes GetXorBytes(ByteView bytes, ByteView code, int length) {
    if (code.empty()) throw MallowException("Code length is invalid.");
    Bytes result(bytes.begin(), bytes.end());
    const std::size_t count = length < 1 ? result.size() : std::min<std::size_t>(length, result.size());
    // With a code of 2 bytes and a count of 3, bytes 0, 1 and 2 meet code bytes 0, 1 and 0.
    for (std::size_t index = 0; index < count; ++index) result[index] ^= code[index % code.size()];
    return result;
}

Bytes GetQuickXorBytes(ByteView bytes, ByteView code) {
    return GetXorBytes(bytes, code, QuickEncryptLength);
}

}  // namespace tallygrid::mallow::Utility::Encryption
