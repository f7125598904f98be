#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tallygrid {

class JsonReader;
class JsonWriter;

namespace json_mapping {

template <class T>
void WriteValue(const T& value, JsonWriter& writer, int depth);

// Reads the value that starts at the reader's current token.
template <class T>
T ReadValue(JsonReader& reader, int depth);

}  // namespace json_mapping

// The members of a record that `JsonMapper` reads and writes. A member that is not listed is ignored. The
// record lists them in a static function; for a record of someone else's, a free function of the same name
// will do.
//
//     static void DescribeJson(JsonMembers<Hero>& members) {
//         members.Field("Level", &Hero::Level);
//         members.Property("Name", &Hero::Name, &Hero::SetName);
//     }
template <class Record>
class JsonMembers {
public:
    struct Member {
        std::string Name;
        bool IsField;
        // Empty for a property without a getter.
        std::function<void(const Record& record, JsonWriter& writer, int depth)> Write;
        std::function<void(Record& record, JsonReader& reader, int depth)> Read;
    };

    static constexpr bool DescribesItself = requires(JsonMembers & members) {
        Record::DescribeJson(members);
    };
    static constexpr bool IsDescribed = DescribesItself || requires(JsonMembers & members) {
        DescribeJson(members);
    };

    // Properties first and then fields, each in the order listed. Built once.
    static const std::vector<Member>& All() {
        static const std::vector<Member> all = Describe();
        return all;
    }

    static const Member* Find(std::string_view name) {
        const auto found = std::ranges::find(All(), name, &Member::Name);
        return found == All().end() ? nullptr : &*found;
    }

    template <class Value, class Owner>
    void Field(std::string name, Value Owner::*field) {
        const auto assign = [field](Record& record, Value value) { record.*field = std::move(value); };
        _members.push_back({std::move(name), true, Writing(field), Reading<Value>(assign)});
    }

    template <class Getter, class Setter>
    void Property(std::string name, Getter getter, Setter setter) {
        using Value = std::decay_t<std::invoke_result_t<Getter, const Record&>>;
        _members.push_back({std::move(name), false, Writing(getter), Reading<Value>(setter)});
    }

    // It is written; what a text holds for it is read and dropped.
    template <class Getter>
    void ReadOnlyProperty(std::string name, Getter getter) {
        Property(std::move(name), getter, [](Record&, const auto&) {});
    }

    template <class Value, class Owner>
    void WriteOnlyProperty(std::string name, void (Owner::*setter)(Value)) {
        _members.push_back({std::move(name), false, nullptr, Reading<std::decay_t<Value>>(setter)});
    }

private:
    static std::vector<Member> Describe() {
        JsonMembers members;
        if constexpr (DescribesItself) {
            Record::DescribeJson(members);
        } else if constexpr (IsDescribed) {
            DescribeJson(members);
        }
        std::ranges::stable_sort(members._members, {}, &Member::IsField);
        return members._members;
    }

    template <class Getter>
    static auto Writing(Getter getter) {
        return [getter](const Record& record, JsonWriter& writer, int depth) {
            json_mapping::WriteValue(std::invoke(getter, record), writer, depth);
        };
    }

    template <class Value, class Setter>
    static auto Reading(Setter setter) {
        return [setter](Record& record, JsonReader& reader, int depth) {
            std::invoke(setter, record, json_mapping::ReadValue<Value>(reader, depth));
        };
    }

    std::vector<Member> _members;
};

}  // namespace tallygrid
