/*
 * Fills the "$(...)" places of a text. Each is looked up as a variable first, whose text goes in
 * as it stands; failing that, it is worked out as arithmetic on doubles. The parser has a method
 * for each level of precedence, from Comparison down to Operand, and they all eat from the front
 * of the same remaining text.
 */
#include "engine/templates/expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/platform/plain_text.h"

namespace tallygrid {
namespace {

// Each nested bracket or minus sign costs at least one character, so this also bounds how deep
// Operand recurses.
constexpr size_t MaxLength = 400;

class Arithmetic {
public:
    Arithmetic(std::string_view text, const Variables& variables)
        : _whole(text), _rest(text), _variables(variables) {}

    double Evaluate() {
        if (_whole.size() > MaxLength) Fail("it is too long");
        const double value = Comparison();
        // What no level could use is left here: "2 3" stops after the 2, and "1 < 2 < 3" stops
        // before the second comparison.
        if (!plain_text::Trim(_rest).empty()) Fail("an operator is missing");
        // Dividing doubles by zero gives an infinity or NaN, which is caught here.
        if (!std::isfinite(value)) Fail("it divides by zero");
        return value;
    }

private:
    bool Accept(std::string_view token) {
        // Trims even when the token does not match, which Operand relies on before it reads a
        // word.
        _rest = plain_text::Trim(_rest);
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    double Comparison() {
        const double left = Sum();
        if (Accept("==")) return left == Sum();
        if (Accept("<")) return left < Sum();
        if (Accept(">")) return left > Sum();
        return left;
    }

    double Sum() {
        double value = Product();
        while (true) {
            if (Accept("+")) {
                value += Product();
            } else if (Accept("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        double value = Operand();
        // "//" must be tried before "/", which would match its first character. It rounds down,
        // while "%" takes the sign of the left side: -7 // 2 is -4, but -7 % 2 is -1.
        while (true) {
            if (Accept("*")) {
                value *= Operand();
            } else if (Accept("//")) {
                value = std::floor(value / Operand());
            } else if (Accept("/")) {
                value /= Operand();
            } else if (Accept("%")) {
                value = std::fmod(value, Operand());
            } else {
                return value;
            }
        }
    }

    double Operand() {
        if (Accept("-")) return -Operand();
        if (Accept("(")) {
            const double value = Comparison();
            if (!Accept(")")) Fail("a bracket is not closed");
            return value;
        }
        const auto isWordPart = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
        // A variable with another character in its name, such as "a-b", works only as the whole of
        // "$(a-b)", which Substitute looks up first.
        const std::string_view word(_rest.begin(), std::find_if_not(_rest.begin(), _rest.end(), isWordPart));
        _rest.remove_prefix(word.size());
        const auto variable = _variables.find(word);
        const auto number =
            plain_text::ParseNumber<double>(variable == _variables.end() ? word : variable->second);
        if (!number) Fail(fmt::format("\"{}\" is neither a number nor a parameter that holds one", word));
        return *number;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::invalid_argument(fmt::format("$({}): {}", _whole, problem));
    }

    std::string_view _whole;
    std::string_view _rest;
    const Variables& _variables;
};

// The place of the bracket that closes the one before `start`.
size_t ClosingBracket(std::string_view text, size_t start) {
    // In "$((1 + 2) * 3)" the depth goes to 2, back to 1 and to 0 at the last bracket, which is
    // the one found.
    int depth = 1;
    for (size_t i = start; i < text.size(); ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth == 0) return i;
    }
    throw std::invalid_argument("a \"$(\" is not closed");
}

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t open; (open = text.find("$(")) != std::string_view::npos;) {
        const size_t close = ClosingBracket(text, open + 2);
        const std::string_view inside = text.substr(open + 2, close - open - 2);
        const auto variable = variables.find(inside);
        result += text.substr(0, open);
        // Adding 0 turns a negative zero into a plain one.
        result += variable != variables.end()
                      ? variable->second
                      : fmt::format("{}", Arithmetic(inside, variables).Evaluate() + 0.0);
        // Moves on past the place just filled, so a "$(" within a variable's text is not replaced
        // in turn.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace tallygrid
