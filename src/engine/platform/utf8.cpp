#include "engine/platform/utf8.h"

#include <array>
#include <bit>

namespace tallygrid::utf8 {
namespace {

constexpr int LongestSequence = 4;
constexpr int BitsPerTail = 6;
constexpr unsigned TailMark = 0x80;
constexpr unsigned TailBits = 0x3F;

// By the length of a sequence: the first character that needs it, and the mark on its first byte.
constexpr std::array<char32_t, LongestSequence + 1> FirstOfLength = {0, 0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, LongestSequence + 1> LeadMarks = {0, 0, 0xC0, 0xE0, 0xF0};

constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogateCount = 0x400;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t LastCharacter = 0x10FFFF;

bool IsCharacter(char32_t code) {
    return code < HighSurrogates || (code >= LowSurrogates + SurrogateCount && code <= LastCharacter);
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > LongestSequence || position + length - 1 > text.size()) return Replacement;

    char32_t character = lead & ~LeadMarks[length];
    for (const unsigned char tail : text.substr(position, length - 1)) {
        if ((tail & ~TailBits) != TailMark) return Replacement;
        character = character << BitsPerTail | (tail & TailBits);
    }
    if (character < FirstOfLength[length] || !IsCharacter(character)) return Replacement;
    position += length - 1;
    return character;
}

void Append(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = Replacement;
    int length = LongestSequence;
    while (character < FirstOfLength[length]) --length;

    int shift = (length - 1) * BitsPerTail;
    text += static_cast<char>(LeadMarks[length] | character >> shift);
    while (shift > 0) {
        shift -= BitsPerTail;
        text += static_cast<char>(TailMark | (character >> shift & TailBits));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) characters += Next(text, position);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

std::size_t Count(std::string_view text) {
    return Decode(text).size();
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : Decode(text)) {
        if (character < FirstPaired) {
            units += static_cast<char16_t>(character);
            continue;
        }
        units += static_cast<char16_t>(HighSurrogates + (character - FirstPaired) / SurrogateCount);
        units += static_cast<char16_t>(LowSurrogates + (character - FirstPaired) % SurrogateCount);
    }
    return units;
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= HighSurrogates && unit < HighSurrogates + SurrogateCount;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= LowSurrogates && unit < LowSurrogates + SurrogateCount;
}

char32_t JoinSurrogates(char32_t high, char32_t low) {
    return FirstPaired + (high - HighSurrogates) * SurrogateCount + (low - LowSurrogates);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

}  // namespace tallygrid::utf8
