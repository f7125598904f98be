/*
 * Turns attribute texts into typed values. Each parser answers with an empty optional for text it
 * cannot use; Read applies it to the whole attribute and ReadList to each word, and both report a
 * failure together with what was expected. The overloads of Value only pair a type with its parser
 * and that wording. Pairs and insets are built on the list of floats, because their meaning
 * depends on how many numbers there are.
 */
#include <optional>

#include "engine/graphics/sprite.h"
#include "engine/platform/plain_text.h"
#include "engine/templates/binder.h"
#include "engine/templates/template.h"
#include "engine/templates/theme.h"

namespace tallygrid {
namespace {

constexpr float LargestNumber = 1e7f;

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> number = plain_text::ParseNumber<float>(text);
    // The comparison is false for NaN, so that is rejected along with numbers beyond the limit.
    return number && std::abs(*number) <= LargestNumber ? number : std::nullopt;
}

std::optional<std::string> ParseText(std::string_view text) {
    return std::string(text);
}

std::optional<Vec2> ParseVector(std::string_view text) {
    // Trimmed first, or a leading blank would be taken for the separator and leave x empty. The
    // text for y keeps its blank in front, so ParseNumber has to accept one.
    text = plain_text::Trim(text);
    const size_t blank = text.find(' ');
    const std::optional<float> x = ParseFloat(text.substr(0, blank));
    const std::optional<float> y = blank == std::string_view::npos ? x : ParseFloat(text.substr(blank));
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

std::optional<Vec2> ParsePlace(std::string_view text) {
    // Shares run from the bottom left with y up, so "top" has y = 1.
    static constexpr std::pair<std::string_view, Vec2> Places[] = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    for (const auto& [word, place] : Places) {
        if (word == text) return place;
    }
    // Numbers are not held to 0 to 1, so a place may lie outside the rectangle.
    return ParseVector(text);
}

template <class T>
std::optional<std::shared_ptr<T>> ParseAsset(std::string_view path) {
    // A null asset must become an empty optional; returned as it is, it would pass for a parsed
    // value.
    if (std::shared_ptr<T> asset = assets::Load<T>(std::string(path))) return asset;
    return std::nullopt;
}

}  // namespace

template <class T, class Parser>
bool Binder::Read(std::string_view name, T& value, std::string_view expected, Parser parse) {
    const std::string* text = Take(name);
    if (!text) return false;
    std::optional<T> parsed = parse(*text);
    // FailValue does not return, so `parsed` holds a value below and a failure leaves `value`
    // untouched.
    if (!parsed) FailValue(name, *text, expected);
    value = std::move(*parsed);
    return true;
}

template <class T, class Parser>
bool Binder::ReadList(std::string_view name, std::vector<T>& values, std::string_view expected,
                      Parser parse) {
    const std::string* text = Take(name);
    if (!text) return false;
    // The words replace any defaults in the list instead of adding to them. On a bad word the old
    // contents are already gone.
    values.clear();
    for (const std::string_view word : plain_text::Words(*text)) {
        std::optional<T> parsed = parse(word);
        if (!parsed) FailValue(name, word, expected);
        values.push_back(std::move(*parsed));
    }
    return true;
}

bool Binder::Value(std::string_view name, bool& value) {
    // Choice compares exactly, so "True" is an error.
    return Choice(name, value, {{"true", true}, {"false", false}, {"1", true}, {"0", false}});
}

bool Binder::Value(std::string_view name, int& value) {
    return Read(name, value, "a whole number", plain_text::ParseNumber<int>);
}

bool Binder::Value(std::string_view name, float& value) {
    return Read(name, value, "a number", ParseFloat);
}

bool Binder::Value(std::string_view name, std::string& value) {
    return Read(name, value, "a text", ParseText);
}

bool Binder::Value(std::string_view name, Vec2& value) {
    return Read(name, value, "one or two numbers", ParseVector);
}

bool Binder::Value(std::string_view name, Color& value) {
    return Read(name, value, "a colour", theme::FindColor);
}

bool Binder::Value(std::string_view name, SpritePtr& value) {
    return Read(name, value, "a picture that exists", ParseAsset<Sprite>);
}

bool Binder::Value(std::string_view name, TemplatePtr& value) {
    return Read(name, value, "a template that exists", ParseAsset<Template>);
}

bool Binder::Value(std::string_view name, std::vector<int>& values) {
    return ReadList(name, values, "a whole number", plain_text::ParseNumber<int>);
}

bool Binder::Value(std::string_view name, std::vector<float>& values) {
    return ReadList(name, values, "a number", ParseFloat);
}

bool Binder::Value(std::string_view name, std::vector<std::string>& values) {
    // Words are split at blanks, so an entry in such a list cannot contain one.
    return ReadList(name, values, "a text", ParseText);
}

bool Binder::Value(std::string_view name, std::vector<Vec2>& values) {
    std::vector<float> numbers;
    if (!Value(name, numbers)) return false;
    // "0 0 10 20" becomes (0, 0) and (10, 20). A lone number is an error here, though a single
    // Vec2 takes it for both axes. Take finds the attribute again, as Value has just read it.
    if (numbers.size() % 2 != 0) FailValue(name, *Take(name), "a list of pairs");
    values.clear();
    for (size_t i = 0; i < numbers.size(); i += 2) values.emplace_back(numbers[i], numbers[i + 1]);
    return true;
}

bool Binder::Value(std::string_view name, std::vector<Color>& values) {
    return ReadList(name, values, "a colour", theme::FindColor);
}

bool Binder::Value(std::string_view name, std::vector<SpritePtr>& values) {
    return ReadList(name, values, "a picture that exists", ParseAsset<Sprite>);
}

bool Binder::Value(std::string_view name, std::vector<TemplatePtr>& values) {
    return ReadList(name, values, "a template that exists", ParseAsset<Template>);
}

bool Binder::Place(std::string_view name, Vec2& value) {
    return Read(name, value, "a place such as \"top-left\"", ParsePlace);
}

// The Rect holds distances, not an area: its first corner has left and bottom, its second right
// and top. "10 20" gives 10 at the sides and 20 at the ends, while "1 2 3 4" gives {1, 4} and {3,
// 2}. Other counts, three included, are errors.
bool Binder::Insets(std::string_view name, Rect& value) {
    std::vector<float> edges;
    if (!Value(name, edges)) return false;
    switch (edges.size()) {
        case 1: value = {Vec2(edges[0]), Vec2(edges[0])}; break;
        case 2: value = {{edges[0], edges[1]}, {edges[0], edges[1]}}; break;
        case 4: value = {{edges[0], edges[3]}, {edges[2], edges[1]}}; break;
        default: FailValue(name, *Take(name), "one, two or four numbers");
    }
    return true;
}

}  // namespace tallygrid
