/*
 * Reads a module's share of the save by name, gives typed values, and collects notes on what does
 * not fit. Each getter goes through `Lookup`, which marks an object's member as asked for, and
 * then converts the value or notes its place and gives nothing. Parts opened from one save share a
 * `SaveDamage` that they point to without owning, so it must outlive them. `NoteUnread` compares
 * the marks with the members that are there, so it has to run after the modules have finished
 * reading.
 */
#include "client/core/saved_part.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/plain_text.h"
#include "framework/json/number_text.h"

namespace tallygrid {
namespace {

std::string_view KindOf(JType type) {
    switch (type) {
        case JType::Bool: return "a bool";
        case JType::Number: return "a number";
        case JType::String: return "a text";
        case JType::Object: return "an object";
        case JType::Array: return "a list";
        default: return "nothing";
    }
}

template <class Number>
std::string_view NumberName() {
    if constexpr (std::same_as<Number, int>) return "a whole number";
    if constexpr (std::same_as<Number, std::int64_t>) return "a 64-bit whole number";
    return "a number";
}

template <class Number>
bool IsInRange(const JToken& number) {
    using Limits = std::numeric_limits<Number>;
    const double value = number.AsDouble();
    // For 1e19 the read stops at the top end, about 9.22e18, so the two sides differ and the
    // number is refused.
    if constexpr (std::same_as<Number, std::int64_t>) {
        // A double cannot tell the ends of the range, but a read that stopped at one differs from the number.
        return static_cast<double>(number.AsLong()) == std::trunc(value);
    } else {
        // The check sees the number with its fraction: for an int, 2147483647 passes and
        // 2147483647.5 does not.
        return value >= static_cast<double>(Limits::lowest()) && value <= static_cast<double>(Limits::max());
    }
}

template <class Number>
std::optional<Number> ParseText(const std::string& text) {
    if constexpr (std::integral<Number>) {
        return plain_text::ParseNumber<Number>(text);
    } else {
        return number_text::ParseGrouped<Number>(text);
    }
}

}  // namespace

void SaveDamage::Note(std::string_view place, std::string_view problem) {
    // Places are also kept apart from the note texts, because `IsNoted` searches them by exact
    // name.
    _notedPlaces.emplace(place);
    _notes.push_back(fmt::format("{}: {}", place, problem));
    log::Error("Part of the save cannot be read: {}", _notes.back());
}

void SaveDamage::NoteFindings(const JsonFindings& findings) {
    for (const std::string& place : findings.NamedTwice)
        Note(place, "is named twice, and the later one is read");
    for (const JsonFindings::Number& number : findings.Unheld)
        Note(number.Place, fmt::format("{} is a number that nothing holds, and reads as 0", number.Text));
    if (findings.IsTextAfterRoot) Note("the end", "more follows the save's object, and is not read");
}

std::shared_ptr<SaveDamage::Opened> SaveDamage::Open(const std::string& place, const JObject& object) {
    // The first reader of a place makes the record and later ones share it, so a member counts as
    // looked at when any of them asked for it. The flags start out false, one for each member.
    std::shared_ptr<Opened>& opened = _opened[place];
    if (!opened) opened = std::make_shared<Opened>(object, std::vector<bool>(object.Count()));
    return opened;
}

bool SaveDamage::IsNoted(std::string_view place) const {
    // Tries the place and then each part above it: "ModBag.2.Amount", "ModBag.2", "ModBag". A note
    // on "ModBag.2" therefore silences everything below it.
    for (;;) {
        if (_notedPlaces.contains(place)) return true;
        const std::size_t dot = place.rfind('.');
        if (dot == std::string_view::npos) return false;
        place = place.substr(0, dot);
    }
}

void SaveDamage::NoteUnread() {
    // Taking the map out leaves `_opened` empty, so a second call does not note the same members
    // again.
    for (const auto& [place, opened] : std::exchange(_opened, {})) {
        int position = 0;
        for (const JMember& member : opened->Object.Members()) {
            // The flags are in member order, the same position that `Lookup` gets from
            // `PositionOf`; `position` has to advance for skipped members too.
            if (opened->Looked.at(position++)) continue;
            const std::string memberPlace =
                place.empty() ? member.Name : fmt::format("{}.{}", place, member.Name);
            if (!IsNoted(memberPlace)) Note(memberPlace, "is no name that the game reads");
        }
    }
}

SavedPart::SavedPart(JToken part) : SavedPart(std::move(part), {}, nullptr) {}

SavedPart::SavedPart(JToken part, std::string place, SaveDamage* damage, bool isOpened)
    : _part(part && (part.IsObject() || part.IsArray()) ? std::move(part) : JObject()),
      _place(std::move(place)),
      _damage(damage) {
    // Only objects are tracked. Positions in a list have no names that could be misspelt.
    if (_damage && isOpened && _part.IsObject()) _opened = _damage->Open(_place, _part.AsObject());
}

// The client itself knows which modules the save's members belong to.
SavedPart SavedPart::Of(const JObject& save, std::string_view key, SaveDamage& damage) {
    // The whole save is not opened for tracking, or each top-level member without a reader would
    // be noted. Its place is empty, so paths start with `key` itself.
    const SavedPart whole(save, {}, &damage, false);
    return whole.Object(key);
}

bool SavedPart::Has(std::string_view name) const {
    return static_cast<bool>(Member(name));
}

bool SavedPart::Require(std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) {
        // `Lookup` instead of `Member`, which would note a null by itself and so have it noted
        // twice.
        const JToken node = Lookup(name);
        if (node && !node.IsNull()) continue;
        Note(name, node ? "is null" : "is missing");
        return false;
    }
    return true;
}

void SavedPart::Pass(std::initializer_list<std::string_view> names) const {
    // The result is dropped on purpose: the call is made for the mark that it leaves, which keeps
    // `NoteUnread` quiet about these names.
    for (const std::string_view name : names) Lookup(name);
}

std::vector<std::string> SavedPart::Names() const {
    std::vector<std::string> names;
    if (_part.IsArray()) {
        for (int index = 0; index < _part.Count(); ++index) names.push_back(std::to_string(index));
    } else {
        // Listing a name does not mark it as looked at; that takes a read of the member or `Pass`.
        for (const JMember& member : _part.AsObject().Members()) names.push_back(member.Name);
    }
    return names;
}

std::vector<SavedPart::NumberedMember> SavedPart::NumberedMembers() const {
    std::vector<NumberedMember> named;
    for (const std::string& name : Names()) named.push_back({name, plain_text::ParseNumber<int>(name)});
    // The name under which each number is read.
    std::map<int, std::string> readAs;
    // A pass of its own, since the game's spelling may come after another one. From "07", "7",
    // "+7" the first is taken, then replaced by "7", and "+7" changes nothing. With only "07" and
    // "+7", "07" stays.
    for (const auto& [name, number] : named) {
        if (number && (std::to_string(*number) == name || !readAs.contains(*number))) readAs[*number] = name;
    }

    std::vector<NumberedMember> members;
    for (NumberedMember& member : named) {
        if (member.Number && member.Name != std::to_string(*member.Number)) {
            const std::string& read = readAs.at(*member.Number);
            const std::string spelling =
                fmt::format("is not how the game writes the number {}", *member.Number);
            if (member.Name != read) {
                // This note also keeps `NoteUnread` from reporting the name again, although nobody
                // reads the member.
                Note(member.Name, fmt::format("{}, and is passed over for \"{}\"", spelling, read));
                continue;
            }
            Note(member.Name, spelling + ", and is read as it");
        }
        // A name that spells no number gets here as well, with an empty `Number`, and is left for
        // the caller to judge.
        members.push_back(std::move(member));
    }
    return members;
}

JToken SavedPart::Lookup(std::string_view name) const {
    if (_part.IsArray()) {
        const std::optional<int> index = plain_text::ParseNumber<int>(name);
        // A name that is no number, or a position outside the list, counts as missing.
        return index && *index >= 0 && *index < _part.Count() ? _part[*index] : nullptr;
    }
    const JObject object = _part.AsObject();
    const int position = object.PositionOf(name);
    if (position < 0) return nullptr;
    if (_opened) _opened->Looked.at(position) = true;
    return object.Members().begin()[position].Node;
}

JToken SavedPart::Member(std::string_view name) const {
    JToken node = Lookup(name);
    // An empty handle means that the member is missing and goes back without a note; only a null
    // that is really stored is noted.
    if (!node || !node.IsNull()) return node;
    Note(name, "is null");
    return nullptr;
}

std::string SavedPart::PlaceOf(std::string_view name) const {
    return _place.empty() ? std::string(name) : fmt::format("{}.{}", _place, name);
}

void SavedPart::Note(std::string_view name, std::string_view problem) const {
    if (_damage) _damage->Note(PlaceOf(name), problem);
}

template <class Number>
std::optional<Number> SavedPart::GetNumber(std::string_view name) const {
    const JToken node = Member(name);
    if (!node) return std::nullopt;
    // A text is parsed as a whole and returns here, so the range and fraction checks below are for
    // JSON numbers only.
    if (node.IsString()) {
        const std::optional<Number> number = ParseText<Number>(node.AsString());
        if (!number)
            Note(name, fmt::format("the text \"{}\" is not {}", node.AsString(), NumberName<Number>()));
        return number;
    }
    if (!node.IsNumber()) {
        Note(name, fmt::format("{} is not {}", KindOf(node.Type()), NumberName<Number>()));
        return std::nullopt;
    }
    // Has to come before the conversions at the end. For an int, 3000000000 is noted and gives
    // nothing, so the caller's default applies.
    if (!IsInRange<Number>(node)) {
        Note(name, fmt::format("{} is outside the range of {}", node.ToString(), NumberName<Number>()));
        return std::nullopt;
    }
    // For an int, 3.7 is noted and still read, as 3. A float never gets this note.
    if (std::integral<Number> && std::trunc(node.AsDouble()) != node.AsDouble())
        Note(name, fmt::format("{} is not {}, and is read without its fraction", node.ToString(),
                               NumberName<Number>()));
    if constexpr (std::same_as<Number, int>) return node.AsInt();
    if constexpr (std::same_as<Number, std::int64_t>) return node.AsLong();
    if constexpr (std::same_as<Number, float>) return node.AsFloat();
}

template <class Number>
std::optional<Number> SavedPart::GetAtLeastZero(std::string_view name) const {
    const std::optional<Number> number = GetNumber<Number>(name);
    // A missing or damaged number stays empty and takes the caller's default, while one below 0
    // does not: `Amount(name, 10)` gives 10 for a missing member and 0 for -5.
    if (!number || *number >= 0) return number;
    Note(name, fmt::format("{} is below 0, where the game keeps no less than 0, and reads as 0", *number));
    return 0;
}

std::optional<bool> SavedPart::GetBool(std::string_view name) const {
    const JToken node = Member(name);
    if (!node) return std::nullopt;
    if (node.IsBool()) return node.AsBool();
    if (node.IsString()) {
        // Case and surrounding blanks do not matter, so " True " counts. A number such as 1 is no
        // bool here, and is noted.
        const std::string word = plain_text::ToLower(plain_text::Trim(node.AsString()));
        if (word == "true" || word == "false") return word == "true";
        Note(name, fmt::format("the text \"{}\" is not a bool", node.AsString()));
    } else {
        Note(name, fmt::format("{} is not a bool", KindOf(node.Type())));
    }
    return std::nullopt;
}

std::optional<int> SavedPart::GetInt(std::string_view name) const {
    return GetNumber<int>(name);
}

std::optional<std::int64_t> SavedPart::GetLong(std::string_view name) const {
    return GetNumber<std::int64_t>(name);
}

std::optional<float> SavedPart::GetFloat(std::string_view name) const {
    return GetNumber<float>(name);
}

std::optional<int> SavedPart::GetAmount(std::string_view name) const {
    return GetAtLeastZero<int>(name);
}

std::optional<std::int64_t> SavedPart::GetLongAmount(std::string_view name) const {
    return GetAtLeastZero<std::int64_t>(name);
}

std::optional<std::string> SavedPart::GetString(std::string_view name) const {
    const JToken node = Member(name);
    if (!node) return std::nullopt;
    if (node.IsString()) return node.AsString();
    Note(name, fmt::format("{} is not a text", KindOf(node.Type())));
    return std::nullopt;
}

SavedPart SavedPart::Object(std::string_view name) const {
    if (std::optional<SavedPart> object = GetObject(name)) return *std::move(object);
    // The empty part keeps its place and `_damage`, so a `Require` on it still notes the full path
    // of what is missing.
    return SavedPart(JObject(), PlaceOf(name), _damage);
}

std::optional<SavedPart> SavedPart::GetContainer(std::string_view name, JType type) const {
    const JToken node = Member(name);
    if (!node) return std::nullopt;
    // `Member` has marked the container's own name in its parent; the members below an object get
    // their own marks when this part is made.
    if (node.Is(type)) return SavedPart(node, PlaceOf(name), _damage);
    Note(name, fmt::format("{} is not {}", KindOf(node.Type()), KindOf(type)));
    return std::nullopt;
}

std::optional<SavedPart> SavedPart::GetList(std::string_view name) const {
    return GetContainer(name, JType::Array);
}

std::optional<SavedPart> SavedPart::GetObject(std::string_view name) const {
    return GetContainer(name, JType::Object);
}

SavedPart SavedPart::List(std::string_view name) const {
    if (std::optional<SavedPart> list = GetList(name)) return *std::move(list);
    // An empty list, not the default empty object, so that `Json()` is a list even when the member
    // is missing or damaged.
    return SavedPart(JArray(), PlaceOf(name), _damage);
}

}  // namespace tallygrid
