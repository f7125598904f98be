#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/json/json.h"

namespace tallygrid {

// What could not be read of the save while the modules started, each note led by the module's member and the
// path below it, such as "ModBag.2.Amount".
class SaveDamage {
public:
    // Logs the note as an error, too.
    void Note(std::string_view place, std::string_view problem);
    bool IsEmpty() const { return _notes.empty(); }
    const std::vector<std::string>& Notes() const { return _notes; }

private:
    std::vector<std::string> _notes;
};

// A module's part of the save, or an object or a list below it, as its module reads it. A member that is
// missing or null takes its default without a word, since an older save lacks members. One that is there but
// is not what the module stores there (the wrong type, a number outside its type's range, a strict read that
// fails) takes its default too, and is noted as damage. A text that spells a number or a bool still counts.
class SavedPart {
public:
    // Notes nothing: for records that are not read from the save.
    SavedPart(JToken part = JObject());
    // The member `key` of the whole save object.
    static SavedPart Of(const JObject& save, std::string_view key, SaveDamage& damage);

    // The object or the list itself; an empty object when the part is none.
    const JToken& Json() const { return _part; }
    bool Has(std::string_view name) const;
    // For members that the module cannot do without: notes the first that is missing, and gives whether none
    // is.
    bool Require(std::initializer_list<std::string_view> names) const;
    // The names of an object's members, or a list's positions as texts.
    std::vector<std::string> Names() const;

    // Nothing when the member is missing or damaged.
    std::optional<bool> GetBool(std::string_view name) const;
    std::optional<int> GetInt(std::string_view name) const;
    std::optional<std::int64_t> GetLong(std::string_view name) const;
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<std::string> GetString(std::string_view name) const;

    bool Bool(std::string_view name, bool def = false) const { return GetBool(name).value_or(def); }
    int Int(std::string_view name, int def = 0) const { return GetInt(name).value_or(def); }
    std::int64_t Long(std::string_view name, std::int64_t def = 0) const {
        return GetLong(name).value_or(def);
    }
    float Float(std::string_view name, float def = 0) const { return GetFloat(name).value_or(def); }
    std::string String(std::string_view name, std::string_view def = {}) const {
        return GetString(name).value_or(std::string(def));
    }
    template <class Enum>
    requires std::is_enum_v<Enum> Enum Read(std::string_view name, Enum def)
    const { return static_cast<Enum>(Int(name, static_cast<int>(def))); }
    // Nothing when the member is missing or is no list.
    std::optional<SavedPart> GetList(std::string_view name) const;
    // Empty when missing or damaged.
    SavedPart Object(std::string_view name) const;
    SavedPart List(std::string_view name) const;

    // Runs `read`, a strict read of the member `name`, and notes what it throws instead of passing it on.
    // Gives whether it went through.
    template <class Read>
    bool Guard(std::string_view name, Read&& read) const {
        try {
            read();
            return true;
        } catch (const std::exception& failure) {
            Note(name, failure.what());
            return false;
        }
    }
    // For a member that the module cannot do without.
    void Note(std::string_view name, std::string_view problem) const;

private:
    SavedPart(JToken part, std::string place, SaveDamage* damage);

    // The member when it is there, an empty handle when it is missing or null.
    JToken Member(std::string_view name) const;
    std::string PlaceOf(std::string_view name) const;
    template <class Number>
    std::optional<Number> GetNumber(std::string_view name) const;

    JToken _part;
    std::string _place;
    SaveDamage* _damage = nullptr;
};

}  // namespace tallygrid
