#pragma once

#include <stdexcept>
#include <string_view>

namespace tallygrid {

enum class JType;

// The base of every error about a JSON tree or text.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation met the wrong kind of node.
class JInvalidTypeException : public JsonException {
public:
    using JsonException::JsonException;
    JInvalidTypeException(std::string_view operation, JType type, std::string_view name);
};

// An array was read or written outside its elements.
class JIndexOutOfRangeException : public JsonException {
public:
    using JsonException::JsonException;
    JIndexOutOfRangeException(int index, int count, std::string_view name);
};

}  // namespace tallygrid
