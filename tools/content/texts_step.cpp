/*
 * Gathers translated texts from topic files and writes one JSON dictionary for each language and
 * dictionary name. BuildTexts reads a file through ReadTopic, which cuts it into entries of a key
 * line and one line for each language, and ReadEntry checks the translations against the English
 * text. Writing starts only after the last file has been read and checked, so a mistake in the
 * sources leaves this step's assets as they were.
 */
#include "content/texts_step.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>

#include <fmt/format.h>

#include "content/source_lines.h"
#include "framework/json/json.h"

namespace tallygrid::content {
namespace {

namespace fs = std::filesystem;

// The order is fixed: a key's lines must follow it, and Entry::Texts is indexed by it. English
// must stay first, because placeholders are compared with Texts.front(). The codes also name the
// asset folders.
constexpr std::array<std::string_view, 3> Languages = {"en", "zh", "zht"};
constexpr std::array<std::string_view, 3> Dictionaries = {"VeluText", "ScriptText", "UIPrefabText"};

struct Entry {
    SourceLine Key;
    std::array<std::string, Languages.size()> Texts;
};

std::string ReadText(const SourceLine& line, std::string_view language) {
    const std::vector<std::string> words = line.Words();
    // The whole first word is compared, so a "zht" line is not taken for "zh". The second word
    // proves that there is a text, which the search for its start below depends on.
    if (words.front() != language || words.size() < 2) {
        throw ContentError(line.At, fmt::format("expected \"{}\" and its text", language));
    }
    // Cut from the line and not joined from the words, so that runs of blanks inside the text
    // survive.
    const std::string text = line.Text.substr(line.Text.find_first_not_of(' ', language.size()));
    // Lines arrive trimmed, so quotes are the way to keep blanks at the ends: en " or " gives the
    // text with both blanks. A bare pair of quotes stays as it is.
    const bool quoted = text.size() > 2 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

// Returns views into `text`, which must outlive the set. "{0} of {1}" gives "{0" and "{1", without
// the closing brace. As a set it ignores order and repeats, so a translation may move its
// placeholders around.
std::set<std::string_view> Placeholders(std::string_view text, const Place& place) {
    std::set<std::string_view> placeholders;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close == text.npos) throw ContentError(place, "a placeholder is not closed");
        placeholders.insert(text.substr(open, close - open));
    }
    return placeholders;
}

int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Reads the key that `lines` starts with, and its texts.
Entry ReadEntry(std::span<const SourceLine> lines) {
    Entry entry{lines.front(), {}};
    if (entry.Key.Words().size() != 1)
        throw ContentError(entry.Key.At, "expected a key on a line of its own");
    // The span runs to the end of the file, so this catches only a last key with too few lines. A
    // language left out earlier shows up in ReadText, which then meets the wrong code.
    if (lines.size() <= Languages.size()) throw ContentError(entry.Key.At, "the key lacks a language");
    for (size_t language = 0; language < Languages.size(); ++language) {
        const SourceLine& line = lines[1 + language];
        const std::string& text = entry.Texts[language] = ReadText(line, Languages[language]);
        // In the first pass the English text is compared with itself, which still finds a brace
        // that is not closed.
        if (Placeholders(text, line.At) != Placeholders(entry.Texts.front(), line.At)) {
            throw ContentError(line.At, "the placeholders differ from those of the English text");
        }
        if (Occurrences(text, "<color=") != Occurrences(text, "</color>")) {
            throw ContentError(line.At, "the colour tags do not pair up");
        }
    }
    return entry;
}

std::vector<Entry> ReadTopic(const fs::path& file) {
    const std::vector<SourceLine> lines = ReadLines(file);
    std::vector<Entry> entries;
    // Advances by four lines, a key and three texts. ReadEntry throws when a group does not fit,
    // so the steps cannot drift out of line with the keys.
    for (size_t first = 0; first < lines.size(); first += 1 + Languages.size()) {
        entries.push_back(ReadEntry(std::span(lines).subspan(first)));
    }
    return entries;
}

std::string DictionaryJson(std::span<const Entry> entries, size_t language) {
    JObject dictionary;
    for (const Entry& entry : entries) dictionary.Add(entry.Key.Text, entry.Texts[language]);
    return dictionary.ToString();
}

}  // namespace

void BuildTexts(const Folders& folders) {
    std::map<std::string, std::vector<Entry>> dictionaries;
    std::map<std::string, Place> keys;
    for (const fs::path& file : FilesBelow(folders.Content / "texts")) {
        const std::string dictionary = file.parent_path().filename();
        if (std::ranges::count(Dictionaries, dictionary) == 0) {
            throw ContentError({file}, fmt::format("the game loads no dictionary \"{}\"", dictionary));
        }
        for (const Entry& entry : ReadTopic(file)) {
            // Keys must be unique across the dictionaries together, not just within one. When the
            // key is taken, emplace leaves the map alone and returns the first entry, whose place
            // goes into the message.
            const auto [first, isNew] = keys.emplace(entry.Key.Text, entry.Key.At);
            if (!isNew) {
                throw ContentError(entry.Key.At, fmt::format("the key is already at {}:{}",
                                                             first->second.File.string(), first->second.Row));
            }
            dictionaries[dictionary].push_back(entry);
        }
    }
    // A dictionary without entries is not in the map, so no file is written for it.
    for (const auto& [name, entries] : dictionaries) {
        for (size_t language = 0; language < Languages.size(); ++language) {
            WriteFile(folders.Assets / Languages[language] / (name + ".json"),
                      DictionaryJson(entries, language));
        }
    }
}

}  // namespace tallygrid::content
