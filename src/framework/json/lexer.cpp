#include "framework/json/lexer.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/utf8.h"
#include "framework/json/json_exception.h"

namespace tallygrid {
namespace {

constexpr char32_t EndOfTextCharacter = 0xFFFF;
constexpr int HexDigitsOfAUnit = 4;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsWhiteSpace(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

bool EndsNumber(char character) {
    return character == ',' || character == ']' || character == '}' || IsWhiteSpace(character);
}

// Bytes that belong to no character become the replacement character, as the writer spells them, so that a
// text read and written again reads back alike.
void AppendCharacters(std::string& value, std::string_view text) {
    if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; }))
        return void(value.append(text));
    for (std::size_t position = 0; position < text.size();) utf8::Append(value, utf8::Next(text, position));
}

}  // namespace

bool Lexer::IsRestBlank() const {
    return std::all_of(_text.begin() + static_cast<std::ptrdiff_t>(_position), _text.end(), IsWhiteSpace);
}

ParserToken Lexer::NextToken() {
    while (!AtEnd()) {
        const char character = Peek();
        switch (character) {
            case ',':
            case ':':
            case '[':
            case ']':
            case '{':
            case '}': ++_position; return static_cast<ParserToken>(character);
            case '\'':
                if (!AllowSingleQuotedStrings) FailAtCharacter();
                [[fallthrough]];
            case '"': _quote = _text[_position++]; return ParserToken::Quote;
            case 't': return ScanWord("true", ParserToken::True);
            case 'f': return ScanWord("false", ParserToken::False);
            case 'n': return ScanWord("null", ParserToken::Null);
            case '/': SkipComment(); break;
            default:
                if (!IsWhiteSpace(character)) return ScanNumber();
                ++_position;
        }
    }
    return ParserToken::None;
}

bool Lexer::ReadString(std::string& value) {
    value.clear();
    while (true) {
        const std::size_t start = _position;
        while (!AtEnd() && Peek() != _quote && Peek() != '\\') ++_position;
        AppendCharacters(value, std::string_view(_text).substr(start, _position - start));
        if (Accept(_quote)) return true;
        if (!Accept('\\') || !ReadEscape(value)) return false;
    }
}

bool Lexer::Accept(char character) {
    if (Peek() != character) return false;
    ++_position;
    return true;
}

ParserToken Lexer::ScanWord(std::string_view word, ParserToken token) {
    for (const char character : word) {
        if (!Accept(character)) FailAtCharacter();
    }
    return token;
}

ParserToken Lexer::ScanNumber() {
    _numberStart = _position;
    Accept('-');
    if (!Accept('0')) ScanDigits();
    if (Accept('.')) ScanDigits();
    if (Accept('e') || Accept('E')) {
        // A sign alone passes for an exponent.
        const bool hasSign = Accept('+') || Accept('-');
        if (!hasSign || IsDigit(Peek())) ScanDigits();
    }
    if (!EndsNumber(Peek()) && !AtEnd()) FailAtCharacter();
    return ParserToken::Number;
}

void Lexer::ScanDigits() {
    if (!IsDigit(Peek())) FailAtCharacter();
    while (IsDigit(Peek())) ++_position;
}

void Lexer::SkipComment() {
    if (!AllowComments) FailAtCharacter();
    ++_position;
    if (Peek() != '/' && Peek() != '*') FailAtCharacter();
    const std::string_view ending = _text[_position++] == '/' ? "\n" : "*/";
    const std::size_t found = _text.find(ending, _position);
    _position = found == std::string::npos ? _text.size() : found + ending.size();
}

bool Lexer::ReadEscape(std::string& value) {
    constexpr std::string_view Letters = "\"'/\\bfnrt";
    constexpr std::string_view Meanings = "\"'/\\\b\f\n\r\t";
    if (Accept('u')) return ReadEscapedCharacter(value);
    const std::size_t letter = Letters.find(Peek());
    if (letter == std::string_view::npos) FailAtCharacter();
    value += Meanings[letter];
    ++_position;
    return true;
}

// Two escapes that form a surrogate pair are one character; half a pair is the replacement character.
bool Lexer::ReadEscapedCharacter(std::string& value) {
    char32_t character = 0;
    if (!ReadCodeUnit(character)) return false;
    const std::size_t afterFirst = _position;
    char32_t low = 0;
    if (utf8::IsHighSurrogate(character) && Accept('\\') && Accept('u') && ReadCodeUnit(low) &&
        utf8::IsLowSurrogate(low)) {
        character = utf8::JoinSurrogates(character, low);
    } else {
        _position = afterFirst;
    }
    utf8::Append(value, character);
    return true;
}

bool Lexer::ReadCodeUnit(char32_t& unit) {
    const char* const start = _text.data() + _position;
    const std::size_t available = std::min<std::size_t>(HexDigitsOfAUnit, _text.size() - _position);
    unsigned number = 0;
    const std::ptrdiff_t digits = std::from_chars(start, start + available, number, 16).ptr - start;
    _position += digits;
    if (digits < HexDigitsOfAUnit && !AtEnd()) FailAtCharacter();
    unit = number;
    return digits == HexDigitsOfAUnit;
}

void Lexer::FailAtCharacter() const {
    std::size_t position = _position;
    std::string message = "Invalid character '";
    utf8::Append(message, AtEnd() ? EndOfTextCharacter : utf8::Next(_text, position));
    throw JsonException(message + "' in input string");
}

}  // namespace tallygrid
