#pragma once

#include "framework/mallow/utility/bytes.h"

// Scrambles bytes with a repeating code; a second pass restores them. It hides nothing from someone who
// looks.
namespace tallygrid::mallow::Utility::Encryption {

inline constexpr int QuickEncryptLength = 220;

// A copy with its first `length` bytes scrambled, or all of them when `length` is below 1 or beyond the end.
Bytes GetXorBytes(ByteView bytes, ByteView code, int length);
Bytes GetQuickXorBytes(ByteView bytes, ByteView code);

}  // namespace tallygrid::mallow::Utility::Encryption
