#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/json_exception.h"

namespace tallygrid {

// Writes one JSON root, an object or an array, as plain ASCII: compact, or indented with tabs. An operation
// that would make the text invalid throws `JsonException` and writes nothing.
class JsonWriter {
public:
    // Writes into a buffer of its own, which `ToString` gives.
    JsonWriter() = default;
    // These two append to what the caller owns and keeps alive.
    explicit JsonWriter(std::string& buffer) : _text(buffer) {}
    explicit JsonWriter(std::ostream& sink) : _sink(&sink) {}
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void Write(std::nullptr_t);
    void Write(bool value);
    void Write(int value) { Write(std::int64_t{value}); }
    void Write(std::int64_t value);
    void Write(std::uint64_t value);
    // A fraction that is not finite is written as null. A long double is a decimal: every digit, no exponent.
    void Write(float value);
    void Write(double value);
    void Write(long double value);
    void Write(std::string_view text);
    void Write(const char* text);

    void WriteArrayStart() { WriteStart('['); }
    void WriteArrayEnd() { WriteEnd(Condition::InArray, ']'); }
    void WriteObjectStart() { WriteStart('{'); }
    void WriteObjectEnd() { WriteEnd(Condition::InObject, '}'); }
    void WritePropertyName(std::string_view name);

    // Makes the writer ready for another root, and empties its own buffer.
    void Reset();
    // Empty for a writer over a caller's buffer or stream.
    std::string ToString() const { return _ownBuffer; }
    // The caller's stream, or null.
    std::ostream* TextWriter() const { return _sink; }

    // Tabs for each level.
    int IndentValue() const { return _indentValue; }
    void SetIndentValue(int tabs) { _indentValue = tabs; }
    bool PrettyPrint() const { return _prettyPrint; }
    void SetPrettyPrint(bool pretty) { _prettyPrint = pretty; }
    bool Validate() const { return _validate; }
    void SetValidate(bool validate) { _validate = validate; }

private:
    // What an operation is about to do: close an array or an object, open either, name a member, add a
    // scalar.
    enum class Condition { InArray, InObject, NotAProperty, Property, Value };

    struct WriterContext {
        bool InArray = false;
        bool InObject = false;
        bool ExpectingValue = false;
        bool HasItems = false;
    };

    void WriteStart(char bracket);
    void WriteEnd(Condition condition, char bracket);
    void WriteLiteral(std::string_view literal);
    void BeginItem(Condition condition);
    void DoValidation(Condition condition) const;
    void PutNewline();
    void Flush();

    std::string _ownBuffer;
    std::string& _text = _ownBuffer;
    std::ostream* _sink = nullptr;
    WriterContext _context;
    std::vector<WriterContext> _outerContexts;
    bool _hasReachedEnd = false;
    int _indentValue = 1;
    bool _prettyPrint = false;
    bool _validate = true;
};

}  // namespace tallygrid
