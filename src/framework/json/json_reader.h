#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

#include "framework/json/json_exception.h"
#include "framework/json/lexer.h"

namespace tallygrid {

enum class JsonToken {
    None,
    ObjectStart,
    PropertyName,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Int,
    Long,
    Float,
    Double,
    String,
    Boolean,
    Null,
};

// What a token carries. A `Long` above the signed range is unsigned.
using JsonTokenValue =
    std::variant<std::monostate, bool, int, std::int64_t, std::uint64_t, float, double, std::string>;

// Delivers a JSON text token by token, one root after another; a root is an object or an array. Beyond strict
// JSON it takes comments, single-quoted strings and control characters in strings. Bad text throws
// `JsonException`. It always looks one symbol ahead, so a bad character just after a root fails that root.
class JsonReader {
public:
    explicit JsonReader(std::string text) : _lexer(std::move(text)) {}
    // Takes all that is left in the stream.
    explicit JsonReader(std::istream& source);

    // Moves to the next token. False at the end of the text.
    bool Read();
    // Makes every further `Read` give false.
    void Close() { _endOfInput = _endOfJson = true; }

    JsonToken Token() const { return _token; }
    const JsonTokenValue& Value() const { return _value; }
    bool EndOfInput() const { return _endOfInput; }
    // Whether the current token completed a root.
    bool EndOfJson() const { return _endOfJson; }
    // Whether the current token is a number that no type holds, which reads as 0; and its text then.
    bool IsNumberUnheld() const { return !_unheldNumber.empty(); }
    const std::string& UnheldNumber() const { return _unheldNumber; }

    // Whether the reader stops at the end of the first root without looking at what follows, so that
    // `IsRestBlank` can tell whether anything does.
    bool StopsAfterRoot() const { return _stopsAfterRoot; }
    void SetStopsAfterRoot(bool stop) { _stopsAfterRoot = stop; }
    bool IsRestBlank() const { return _lexer.IsRestBlank(); }

    bool AllowComments() const { return _lexer.AllowComments; }
    void SetAllowComments(bool allow) { _lexer.AllowComments = allow; }
    bool AllowSingleQuotedStrings() const { return _lexer.AllowSingleQuotedStrings; }
    void SetAllowSingleQuotedStrings(bool allow) { _lexer.AllowSingleQuotedStrings = allow; }
    // Whether `JsonMapper` passes over a member that a record lacks, instead of failing.
    bool SkipNonMembers() const { return _skipNonMembers; }
    void SetSkipNonMembers(bool skip) { _skipNonMembers = skip; }

private:
    // What the last token was, which decides what may follow.
    enum class Place { BeforeRoot, AfterOpening, AfterName, AfterValue };

    void ReadInContainer();
    void ReadValue();
    void Open(JsonToken token, ParserToken closing);
    void ReadString(JsonToken token);
    void ReadNumber();
    void Deliver(JsonToken token, auto value);
    void Expect(ParserToken symbol) const;
    void Advance();

    Lexer _lexer;
    ParserToken _lookahead = ParserToken::None;
    Place _place = Place::BeforeRoot;
    // For each open container, the symbol that closes it.
    std::vector<ParserToken> _closings;
    JsonToken _token = JsonToken::None;
    JsonTokenValue _value;
    bool _endOfInput = false;
    bool _endOfJson = false;
    bool _skipNonMembers = true;
    bool _stopsAfterRoot = false;
    std::string _unheldNumber;
};

}  // namespace tallygrid
