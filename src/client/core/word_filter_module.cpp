#include "client/core/word_filter_module.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <optional>

#include "engine/platform/plain_text.h"
#include "engine/platform/utf8.h"
#include "framework/resources/u_resources.h"

namespace tallygrid {
namespace {

struct Span {
    size_t First;
    size_t Length;
};

bool IsSameLetter(char32_t left, char32_t right) {
    // Knows the letter cases of every script, whatever the user's locale.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (!unicode) return std::towupper(left) == std::towupper(right);
    return towupper_l(left, unicode) == towupper_l(right, unicode);
}

// Takes the first place of each letter in turn and gives up once one lies more than `reach` after the one
// before, even where a later place of an earlier letter would have come close enough.
std::optional<Span> FindWord(std::u32string_view text, size_t from, std::u32string_view word, size_t reach) {
    const auto placeOf = [text](char32_t letter, size_t start) {
        for (size_t place = start; place < text.size(); ++place) {
            if (IsSameLetter(text[place], letter)) return place;
        }
        return text.size();
    };
    const size_t first = placeOf(word.front(), from);
    if (first == text.size()) return std::nullopt;
    size_t last = first;
    for (const char32_t letter : word.substr(1)) {
        const size_t place = placeOf(letter, last + 1);
        if (place == text.size() || place - last > reach) return std::nullopt;
        last = place;
    }
    return Span{first, last - first + 1};
}

// Gives the place from which to search on: behind the mask, which may itself look like the word.
size_t MaskSpan(std::u32string& text, Span span, std::u32string_view replacement) {
    std::u32string mask;
    for (size_t i = 0; i < span.Length; ++i) mask += replacement;
    text.replace(span.First, span.Length, mask);
    // Closing the gap may have joined the word together again.
    return mask.empty() ? 0 : span.First + mask.size();
}

}  // namespace

void WordFilterModule::Init(const JsonLiteDB&, const JObject&, Action cb) {
    cb();
}

void WordFilterModule::Ready() {
    UResources::LoadAsync<TextAsset>("WordFilter", WhileAlive(this, [this](const auto& list) {
                                         if (list) _filterWords = plain_text::Split(list->Text, '\n');
                                     }));
}

bool WordFilterModule::Filter(std::string_view content, std::string& result, int filterDeep, bool checkOnly,
                              bool trim, std::string_view replacement) const {
    result = std::string(trim ? plain_text::Trim(content) : content);
    std::u32string text = utf8::Decode(result);
    const size_t reach = static_cast<size_t>(std::max(filterDeep, 0)) + 1;
    bool isMasked = false;

    for (const std::string& listed : _filterWords) {
        const std::u32string word =
            utf8::Decode(replacement.empty() ? listed : plain_text::ReplaceAll(listed, replacement, ""));
        if (word.empty()) continue;
        size_t from = 0;
        while (const std::optional<Span> found = FindWord(text, from, word, reach)) {
            if (checkOnly) return true;
            from = MaskSpan(text, *found, utf8::Decode(replacement));
            isMasked = true;
        }
    }
    if (isMasked) result = utf8::Encode(text);
    return isMasked;
}

}  // namespace tallygrid
