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

// The places of `letter` that lie at most `reach` after one of `previous`. Both lists ascend.
std::vector<size_t> NextPlaces(std::u32string_view text, const std::vector<size_t>& previous, char32_t letter,
                               size_t reach) {
    std::vector<size_t> places;
    size_t place = 0;
    for (const size_t from : previous) {
        for (place = std::max(place, from + 1); place < text.size() && place - from <= reach; ++place) {
            if (IsSameLetter(text[place], letter)) places.push_back(place);
        }
    }
    return places;
}

std::optional<Span> FindWord(std::u32string_view text, size_t from, std::u32string_view word, size_t reach) {
    for (size_t first = from; first < text.size(); ++first) {
        if (!IsSameLetter(text[first], word.front())) continue;
        std::vector<size_t> places{first};
        for (const char32_t letter : word.substr(1)) places = NextPlaces(text, places, letter, reach);
        if (!places.empty()) return Span{first, places.front() - first + 1};
    }
    return std::nullopt;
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
