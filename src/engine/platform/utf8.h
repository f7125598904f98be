#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Characters in UTF-8 text. A byte that belongs to no well-formed character reads as `Replacement`.
namespace tallygrid::utf8 {

constexpr char32_t Replacement = 0xFFFD;

// Reads the character at `position`, which must lie inside the text, and moves `position` past it.
char32_t Next(std::string_view text, std::size_t& position);

void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::size_t Count(std::string_view text);

std::u16string ToUtf16(std::string_view text);

// The two halves in which UTF-16 spells a character beyond U+FFFF.
bool IsHighSurrogate(char32_t unit);
bool IsLowSurrogate(char32_t unit);
char32_t JoinSurrogates(char32_t high, char32_t low);

std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace tallygrid::utf8
