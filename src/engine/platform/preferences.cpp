#include "engine/platform/preferences.h"

#include <algorithm>
#include <map>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/plain_text.h"
#include "engine/platform/utf8.h"
#include "engine/platform/web_form.h"

namespace tallygrid::preferences {
namespace {

constexpr const char* FileName = "Preferences";

// The file holds one "key=value" line for each entry, both escaped as in an address.
struct Store {
    std::filesystem::path File;
    std::map<std::string, std::string> Values;
    // A damaged file as it was read, until it is kept aside before the first rewrite.
    std::optional<std::string> Damaged;
};

Store store;

// Takes the sound lines of a damaged file too, so that one bad line loses one value.
void Load() {
    const std::string text = files::ReadIfExists(store.File).value_or("");
    // A file that went through an editor may begin with a byte-order mark, and end its lines in CR LF or in a
    // lone CR. Written values are escaped, so a CR or LF of their own is never there, and the empty lines
    // that CR LF leaves between them are no entries.
    std::string lines(utf8::WithoutByteOrderMark(text));
    std::ranges::replace(lines, '\r', '\n');
    bool isDamaged = false;
    for (const std::string& line : plain_text::Split(lines, '\n')) {
        const std::vector<std::string> sides = plain_text::Split(line, '=');
        if (sides.size() == 2) {
            store.Values[UnescapeUrl(sides[0])] = UnescapeUrl(sides[1]);
        } else if (!line.empty()) {
            isDamaged = true;
        }
    }
    if (!isDamaged) return;
    store.Damaged = text;
    throw FileError(store.File, "damaged lines were skipped");
}

// Without a copy of a damaged file, the file stays as it is.
bool KeepDamagedFile() {
    if (!store.Damaged) return true;
    return log::Guard([] {
        const std::filesystem::path place = files::KeepAside(store.File, *store.Damaged);
        store.Damaged.reset();
        log::Error("The damaged preferences are kept as {}", place.string());
    });
}

void Save() {
    if (!KeepDamagedFile()) return;
    std::string text;
    for (const auto& [key, value] : store.Values) text += EscapeUrl(key) + '=' + EscapeUrl(value) + '\n';
    log::Guard([&] { files::Replace(store.File, text); });
}

std::map<std::string, std::string>& Values() {
    const std::filesystem::path file = device::DataFolder() / FileName;
    if (store.File != file) {
        store = {.File = file};
        log::Guard(Load);
    }
    return store.Values;
}

}  // namespace

bool HasKey(const std::string& key) {
    return Values().contains(key);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return HasKey(key) ? Values().at(key) : fallback;
}

void SetString(const std::string& key, const std::string& value) {
    if (HasKey(key) && GetString(key) == value) return;
    Values()[key] = value;
    Save();
}

int GetInt(const std::string& key, int fallback) {
    return plain_text::ParseNumber<int>(GetString(key)).value_or(fallback);
}

void SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void DeleteKey(const std::string& key) {
    if (Values().erase(key) > 0) Save();
}

void Reset() {
    store = {};
}

}  // namespace tallygrid::preferences
