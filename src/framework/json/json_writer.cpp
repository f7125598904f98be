#include "framework/json/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

#include <fmt/format.h>

#include "engine/platform/utf8.h"
#include "framework/json/number_text.h"

namespace tallygrid {
namespace {

bool NeedsEscape(char32_t unit) {
    return unit < ' ' || unit > '~' || unit == '"' || unit == '\\';
}

void AppendUnit(std::string& json, char16_t unit) {
    constexpr std::u16string_view Meanings = u"\"\\\b\f\n\r\t";
    constexpr std::string_view Letters = "\"\\bfnrt";
    if (!NeedsEscape(unit)) {
        json += static_cast<char>(unit);
    } else if (const std::size_t meaning = Meanings.find(unit); meaning != std::u16string_view::npos) {
        json += '\\';
        json += Letters[meaning];
    } else {
        fmt::format_to(std::back_inserter(json), "\\u{:04X}", static_cast<unsigned>(unit));
    }
}

void AppendQuoted(std::string& json, std::string_view text) {
    json += '"';
    if (std::ranges::any_of(text, [](unsigned char byte) { return NeedsEscape(byte); })) {
        for (const char16_t unit : utf8::ToUtf16(text)) AppendUnit(json, unit);
    } else {
        json += text;
    }
    json += '"';
}

// A whole fraction keeps its point, so that it is read back as a fraction.
template <class Real>
std::string FractionLiteral(Real value) {
    if (!std::isfinite(value)) return "null";
    const std::string text = number_text::General(value);
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

std::string DecimalLiteral(long double value) {
    using Limits = std::numeric_limits<long double>;
    if (!std::isfinite(value)) return "null";
    std::string text(2 * Limits::max_exponent10, '\0');
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    text.resize(written.ptr - text.data());
    return text;
}

}  // namespace

void JsonWriter::Write(std::nullptr_t) {
    WriteLiteral("null");
}

void JsonWriter::Write(bool value) {
    WriteLiteral(value ? "true" : "false");
}

void JsonWriter::Write(std::int64_t value) {
    const fmt::format_int digits(value);
    WriteLiteral({digits.data(), digits.size()});
}

void JsonWriter::Write(std::uint64_t value) {
    WriteLiteral(std::to_string(value));
}

void JsonWriter::Write(float value) {
    WriteLiteral(FractionLiteral(value));
}

void JsonWriter::Write(double value) {
    WriteLiteral(FractionLiteral(value));
}

void JsonWriter::Write(long double value) {
    WriteLiteral(DecimalLiteral(value));
}

void JsonWriter::Write(std::string_view text) {
    BeginItem(Condition::Value);
    AppendQuoted(_text, text);
    Flush();
}

void JsonWriter::Write(const char* text) {
    if (!text) return Write(nullptr);
    Write(std::string_view(text));
}

void JsonWriter::WritePropertyName(std::string_view name) {
    BeginItem(Condition::Property);
    AppendQuoted(_text, name);
    _text += ':';
    if (_prettyPrint) _text += ' ';
    _context.ExpectingValue = true;
    Flush();
}

void JsonWriter::Reset() {
    _hasReachedEnd = false;
    _context = {};
    _outerContexts.clear();
    _ownBuffer.clear();
}

void JsonWriter::WriteStart(char bracket) {
    BeginItem(Condition::NotAProperty);
    _text += bracket;
    _outerContexts.push_back(_context);
    _context = {.InArray = bracket == '[', .InObject = bracket == '{'};
    Flush();
}

void JsonWriter::WriteEnd(Condition condition, char bracket) {
    if (_validate) DoValidation(condition);
    if (!_outerContexts.empty()) {
        _context = _outerContexts.back();
        _outerContexts.pop_back();
    }
    _hasReachedEnd = _outerContexts.empty();
    if (_prettyPrint) PutNewline();
    _text += bracket;
    Flush();
}

void JsonWriter::WriteLiteral(std::string_view literal) {
    BeginItem(Condition::Value);
    _text += literal;
    Flush();
}

// A member's value follows its name on the same line; anything else is separated from the item before it.
void JsonWriter::BeginItem(Condition condition) {
    if (_validate) DoValidation(condition);
    if (std::exchange(_context.ExpectingValue, false)) return;
    if (_context.HasItems) _text += ',';
    if (_prettyPrint && (_context.HasItems || !_outerContexts.empty())) PutNewline();
    _context.HasItems = true;
}

void JsonWriter::DoValidation(Condition condition) const {
    const auto require = [](bool holds, const char* problem) {
        if (!holds) throw JsonException(problem);
    };
    require(!_hasReachedEnd, "A complete JSON symbol has already been written");
    const bool expectingName = _context.InObject && !_context.ExpectingValue;
    switch (condition) {
        case Condition::InArray: return require(_context.InArray, "Can't close an array here");
        case Condition::InObject: return require(expectingName, "Can't close an object here");
        case Condition::NotAProperty: return require(!expectingName, "Expected a property");
        case Condition::Property: return require(expectingName, "Can't add a property here");
        case Condition::Value:
            return require(_context.InArray || _context.ExpectingValue, "Can't add a value here");
    }
}

void JsonWriter::PutNewline() {
    _text += '\n';
    _text.append(_outerContexts.size() * std::max(_indentValue, 0), '\t');
}

void JsonWriter::Flush() {
    if (!_sink) return;
    *_sink << _ownBuffer;
    _ownBuffer.clear();
}

}  // namespace tallygrid
