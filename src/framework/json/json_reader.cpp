#include "framework/json/json_reader.h"

#include <charconv>
#include <istream>
#include <iterator>
#include <utility>

#include "framework/json/number_text.h"

namespace tallygrid {
namespace {

std::string NameOf(ParserToken symbol) {
    switch (symbol) {
        case ParserToken::Number: return "Number";
        case ParserToken::True: return "True";
        case ParserToken::False: return "False";
        case ParserToken::Null: return "Null";
        default: return std::to_string(static_cast<int>(symbol));
    }
}

[[noreturn]] void FailAtToken(ParserToken symbol) {
    throw JsonException("Invalid token '" + NameOf(symbol) + "' in input string");
}

[[noreturn]] void FailAtEnd() {
    throw JsonException("Input doesn't evaluate to proper JSON text");
}

template <class Integer>
bool ParseWhole(std::string_view text, Integer& number) {
    const char* const end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, number);
    return stop == end && problem == std::errc();
}

}  // namespace

JsonReader::JsonReader(std::istream& source)
    : JsonReader(std::string(std::istreambuf_iterator<char>(source), {})) {}

void JsonReader::Deliver(JsonToken token, auto value) {
    _token = token;
    _value = value;
}

bool JsonReader::Read() {
    _unheldNumber.clear();
    if (_endOfInput) return false;
    if (_lookahead == ParserToken::None) Advance();
    if (_endOfInput) return false;

    if (_place == Place::BeforeRoot) {
        _endOfJson = false;
        if (_lookahead != ParserToken::ArrayStart) Expect(ParserToken::ObjectStart);
        ReadValue();
    } else if (_place == Place::AfterName) {
        Expect(ParserToken::Colon);
        Advance();
        ReadValue();
    } else {
        ReadInContainer();
    }
    if (_stopsAfterRoot && _endOfJson) {
        _endOfInput = true;
    } else {
        Advance();
    }
    return true;
}

void JsonReader::ReadInContainer() {
    const bool inObject = _closings.back() == ParserToken::ObjectEnd;
    if (_lookahead == _closings.back()) {
        Deliver(inObject ? JsonToken::ObjectEnd : JsonToken::ArrayEnd, std::monostate());
        _closings.pop_back();
        _endOfJson = _closings.empty();
        _place = _endOfJson ? Place::BeforeRoot : Place::AfterValue;
        return;
    }
    if (_place == Place::AfterValue) {
        Expect(ParserToken::Comma);
        Advance();
    }
    if (!inObject) return ReadValue();
    Expect(ParserToken::Quote);
    ReadString(JsonToken::PropertyName);
    _place = Place::AfterName;
}

void JsonReader::ReadValue() {
    _place = Place::AfterValue;
    switch (_lookahead) {
        case ParserToken::ObjectStart: return Open(JsonToken::ObjectStart, ParserToken::ObjectEnd);
        case ParserToken::ArrayStart: return Open(JsonToken::ArrayStart, ParserToken::ArrayEnd);
        case ParserToken::Quote: return ReadString(JsonToken::String);
        case ParserToken::Number: return ReadNumber();
        case ParserToken::True: return Deliver(JsonToken::Boolean, true);
        case ParserToken::False: return Deliver(JsonToken::Boolean, false);
        case ParserToken::Null: return Deliver(JsonToken::Null, std::monostate());
        default: FailAtToken(_lookahead);
    }
}

void JsonReader::Open(JsonToken token, ParserToken closing) {
    Deliver(token, std::monostate());
    _closings.push_back(closing);
    _place = Place::AfterOpening;
}

void JsonReader::ReadString(JsonToken token) {
    _token = token;
    if (_lexer.ReadString(_value.emplace<std::string>())) return;
    Close();
    FailAtEnd();
}

// A number takes the narrowest type of its kind that holds it, and is 0 when none does.
void JsonReader::ReadNumber() {
    const std::string_view text = _lexer.NumberText();
    if (std::int64_t whole = 0; ParseWhole(text, whole)) {
        if (std::in_range<int>(whole)) return Deliver(JsonToken::Int, static_cast<int>(whole));
        return Deliver(JsonToken::Long, whole);
    }
    if (text.find_first_of(".eE") != std::string_view::npos) {
        if (const auto number = number_text::Parse<float>(text)) return Deliver(JsonToken::Float, *number);
        if (const auto number = number_text::Parse<double>(text)) return Deliver(JsonToken::Double, *number);
    }
    if (std::uint64_t large = 0; ParseWhole(text, large)) return Deliver(JsonToken::Long, large);
    Deliver(JsonToken::Int, 0);
    _unheldNumber = text;
}

void JsonReader::Expect(ParserToken symbol) const {
    if (_lookahead != symbol) FailAtToken(_lookahead);
}

void JsonReader::Advance() {
    // Should the lexer throw, the next `Read` must not take the old symbol for a new one.
    _lookahead = ParserToken::None;
    _lookahead = _lexer.NextToken();
    if (_lookahead != ParserToken::None) return;
    Close();
    if (!_closings.empty()) FailAtEnd();
}

}  // namespace tallygrid
