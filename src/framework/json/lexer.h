#pragma once

#include <string>
#include <string_view>

namespace tallygrid {

// The symbols of the JSON grammar. Punctuation has its character's code, by which error messages name it.
enum class ParserToken {
    Quote = '"',
    Comma = ',',
    Colon = ':',
    ArrayStart = '[',
    ArrayEnd = ']',
    ObjectStart = '{',
    ObjectEnd = '}',
    None = 65536,
    Number,
    True,
    False,
    Null,
};

// Cuts a JSON text into the symbols that `JsonReader` parses. A character that fits no symbol throws
// `JsonException`.
class Lexer {
public:
    explicit Lexer(std::string text) : _text(std::move(text)) {}

    // `None` at the end of the text. After a `Quote` the caller takes the rest with `ReadString`.
    ParserToken NextToken();

    // The text of the last `Number`.
    std::string_view NumberText() const { return {_text.data() + _numberStart, _position - _numberStart}; }

    // Puts the string that the last `Quote` opened into `value`. False when the text ends inside it.
    bool ReadString(std::string& value);

    // Whether nothing but white space is left of the text.
    bool IsRestBlank() const;

    bool AllowComments = true;
    bool AllowSingleQuotedStrings = true;

private:
    bool AtEnd() const { return _position >= _text.size(); }
    // A NUL at the end of the text.
    char Peek() const { return _text[_position]; }
    bool Accept(char character);

    ParserToken ScanWord(std::string_view word, ParserToken token);
    ParserToken ScanNumber();
    void ScanDigits();
    void SkipComment();
    bool ReadEscape(std::string& value);
    bool ReadEscapedCharacter(std::string& value);
    bool ReadCodeUnit(char32_t& unit);
    [[noreturn]] void FailAtCharacter() const;

    std::string _text;
    std::size_t _position = 0;
    std::size_t _numberStart = 0;
    char _quote = '"';
};

}  // namespace tallygrid
