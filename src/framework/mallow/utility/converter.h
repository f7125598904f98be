#pragma once

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/mallow/utility/bytes.h"

// Lengths on the screen, and values as bytes in the machine's own order.
namespace tallygrid::mallow::Utility::Converter {

inline constexpr float InchesToCentimeters = 2.54f;
inline constexpr float CentimetersToInches = 0.393701f;

float ScreenDpi();
void SetScreenDpi(float dotsPerInch);

// These throw `MallowException` until the density is set.
float GetCentimetersFromPixels(float pixels);
float GetPixelsFromCentimeters(float centimeters);
float GetInchesFromPixels(float pixels);
float GetPixelsFromInches(float inches);

constexpr bool IsLittleEndian() {
    return std::endian::native == std::endian::little;
}

// Text as UTF-8. A byte that belongs to no character reads as the replacement character.
Bytes GetBytes(std::string_view text);
std::string GetString(ByteView bytes);

template <class Value>
requires std::is_arithmetic_v<Value> Bytes GetBytes(Value value) {
    Bytes bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// Reads a `Value` out of bytes. Throws `std::out_of_range` when they do not hold one at `startIndex`.
template <class Value>
struct ValueReader {
    Value operator()(ByteView bytes, int startIndex = 0) const {
        if (startIndex < 0 || startIndex + sizeof(Value) > bytes.size()) {
            throw std::out_of_range("The bytes hold no such value at that index");
        }
        std::conditional_t<std::is_same_v<Value, bool>, std::uint8_t, Value> value;
        std::memcpy(&value, &bytes[startIndex], sizeof value);
        return value;
    }
};

inline constexpr ValueReader<bool> GetBoolean;
inline constexpr ValueReader<char16_t> GetChar;
inline constexpr ValueReader<std::int16_t> GetInt16;
inline constexpr ValueReader<std::uint16_t> GetUInt16;
inline constexpr ValueReader<std::int32_t> GetInt32;
inline constexpr ValueReader<std::uint32_t> GetUInt32;
inline constexpr ValueReader<std::int64_t> GetInt64;
inline constexpr ValueReader<std::uint64_t> GetUInt64;
inline constexpr ValueReader<float> GetSingle;
inline constexpr ValueReader<double> GetDouble;

}  // namespace tallygrid::mallow::Utility::Converter
