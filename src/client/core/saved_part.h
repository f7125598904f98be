#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/json/json.h"

namespace tallygrid {

// What could not be read of the save while the modules started, each note led by the module's member and the
// path below it, such as "ModBag.2.Amount". It also keeps which names the modules looked at in each object
// that they opened, so that a name none of them knows is noted too: a misspelt name would lose its value in
// silence.
class SaveDamage {
public:
    // Logs the note as an error, too.
    void Note(std::string_view place, std::string_view problem);
    // What the text of the save held that its tree does not show.
    void NoteFindings(const JsonFindings& findings);
    bool IsEmpty() const { return _notes.empty(); }
    const std::vector<std::string>& Notes() const { return _notes; }

    // An object of the save that is being read, with the members that its module has asked for, by their
    // place among the object's members.
    struct Opened {
        JObject Object;
        std::vector<bool> Looked;
    };

    // The object at `place` is being read; the same for each reader of it.
    std::shared_ptr<Opened> Open(const std::string& place, const JObject& object);
    // Notes each member of an opened object that nobody looked at, and forgets the objects. A member that is
    // noted itself, or lies in a part that is, is passed over: it was not read at all.
    void NoteUnread();

private:
    bool IsNoted(std::string_view place) const;

    std::vector<std::string> _notes;
    std::set<std::string, std::less<>> _notedPlaces;
    std::map<std::string, std::shared_ptr<Opened>, std::less<>> _opened;
};

// A module's part of the save, or an object or a list below it, as its module reads it. A member that is
// missing takes its default without a word, since an older save lacks members. One that is there but is not
// what the module stores there (null, which the game never writes, the wrong type, a number outside its
// type's range, a strict read that fails) takes its default too, and is noted as damage. A text that spells a
// number or a bool still counts. A number with a fraction where a whole one belongs is noted, and read
// without it. A member of an object that the module never asks for is noted once the modules have started.
class SavedPart {
public:
    // A member of an object whose name is the number of a record, a piece or an item; none when the name is
    // no number.
    struct NumberedMember {
        std::string Name;
        std::optional<int> Number;
    };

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
    // Members that the module knows but does not read, such as a copy of what is kept elsewhere.
    void Pass(std::initializer_list<std::string_view> names) const;
    // The names of an object's members, or a list's positions as texts.
    std::vector<std::string> Names() const;
    // An object's members, each with the number that its name spells, in order. A name that spells it
    // otherwise than the game writes it ("07", "+7") is noted. Where two names spell one number, only the one
    // that the game writes, or else the first, is given, so that one record is read once; the others are
    // noted.
    std::vector<NumberedMember> NumberedMembers() const;

    // Nothing when the member is missing or damaged.
    std::optional<bool> GetBool(std::string_view name) const;
    std::optional<int> GetInt(std::string_view name) const;
    std::optional<std::int64_t> GetLong(std::string_view name) const;
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<std::string> GetString(std::string_view name) const;
    // An amount or a count, which the game never keeps below zero: one below zero is noted, and reads as 0,
    // so that nothing is taken from the player.
    std::optional<int> GetAmount(std::string_view name) const;
    std::optional<std::int64_t> GetLongAmount(std::string_view name) const;

    bool Bool(std::string_view name, bool def = false) const { return GetBool(name).value_or(def); }
    int Int(std::string_view name, int def = 0) const { return GetInt(name).value_or(def); }
    std::int64_t Long(std::string_view name, std::int64_t def = 0) const {
        return GetLong(name).value_or(def);
    }
    float Float(std::string_view name, float def = 0) const { return GetFloat(name).value_or(def); }
    std::string String(std::string_view name, std::string_view def = {}) const {
        return GetString(name).value_or(std::string(def));
    }
    int Amount(std::string_view name, int def = 0) const { return GetAmount(name).value_or(def); }
    template <class Enum>
    requires std::is_enum_v<Enum> Enum Read(std::string_view name, Enum def)
    const { return static_cast<Enum>(Int(name, static_cast<int>(def))); }
    // Nothing when the member is missing or is no list, or no object.
    std::optional<SavedPart> GetList(std::string_view name) const;
    std::optional<SavedPart> GetObject(std::string_view name) const;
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
    SavedPart(JToken part, std::string place, SaveDamage* damage, bool isOpened = true);

    // The member when it is there, an empty handle when it is missing or null; null is noted.
    JToken Member(std::string_view name) const;
    // The same, but a null is left for the caller to tell.
    JToken Lookup(std::string_view name) const;
    std::string PlaceOf(std::string_view name) const;
    template <class Number>
    std::optional<Number> GetNumber(std::string_view name) const;
    template <class Number>
    std::optional<Number> GetAtLeastZero(std::string_view name) const;
    std::optional<SavedPart> GetContainer(std::string_view name, JType type) const;

    JToken _part;
    std::string _place;
    SaveDamage* _damage = nullptr;
    // For an object of the save, what its readers have asked for.
    std::shared_ptr<SaveDamage::Opened> _opened;
};

}  // namespace tallygrid
