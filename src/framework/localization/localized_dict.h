#pragma once

#include <string>
#include <unordered_map>

#include <fmt/core.h>

namespace tallygrid {

// The interface texts of every loaded dictionary, by key. Screens read them through `LocalizedUtil`.
class LocalizedDict {
public:
    static LocalizedDict& Ins();

    // Adds the texts of a dictionary in the current language. A missing dictionary and a repeated key are
    // logged; one that is no JSON object throws, unless it is an override, which is then set aside for the
    // built-in dictionary.
    void Load(const std::string& dictionaryPath);
    void UnLoad();

    // Gives the key itself, and logs an error, when it has no text. Without arguments braces are plain text.
    std::string Localized(const std::string& key, fmt::format_args args = {}) const;

    std::unordered_map<std::string, std::string> Dict;
};

}  // namespace tallygrid
