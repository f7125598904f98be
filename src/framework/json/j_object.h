#pragma once

#include <initializer_list>
#include <vector>

#include "framework/json/j_token.h"

namespace tallygrid {

struct JMember {
    std::string Name;
    JToken Node;
};

// What a text holds that its tree cannot show, for a reader that must lose nothing in silence. Places are
// paths of names and positions, such as "ModBag.1.Amount".
struct JsonFindings {
    struct Number {
        std::string Place;
        std::string Text;
    };

    // Each member whose name came before in the same object: the later one stands.
    std::vector<std::string> NamedTwice;
    // Each number that no type holds: it reads as 0.
    std::vector<Number> Unheld;
    // Whether anything but white space follows the root, which is not read.
    bool IsTextAfterRoot = false;

    bool IsEmpty() const { return NamedTwice.empty() && Unheld.empty() && !IsTextAfterRoot; }
};

// A handle to an object: nodes by name, in the order in which they were first stored. `JObject()` is a new
// empty object and `JObject(nullptr)` an empty handle. Iterating gives the nodes; `Members` gives their names
// too.
class JObject : public JCollection {
public:
    class MemberRange;

    JObject();
    JObject(std::nullptr_t) : JCollection(nullptr) {}
    JObject(std::initializer_list<std::pair<std::string_view, JToken>> members);

    // The root of a text, or an empty handle when it is no object.
    static JObject Parse(std::string_view text);
    // The root of a text. When it is no object or the text is bad: a new empty object, or `def`.
    static JObject OptParse(std::string_view text);
    static JObject OptParse(std::string_view text, JObject def);
    // The first root of a text, as `Parse`, and whatever `findings` lists beside it. A whole number beyond
    // 64 signed bits reads as 0 here, where `Parse` throws.
    static JObject ParseNoting(std::string_view text, JsonFindings& findings);

    // Replaces a member of the same name in its place.
    void Add(std::string_view name, JToken node) { Set(name, std::move(node)); }
    void Remove(std::string_view name);
    void Clear();

    std::vector<std::string> Keys() const;
    // The place of the member `name` among `Members`, or -1 when there is none.
    int PositionOf(std::string_view name) const;
    // For `for (const auto& [name, node] : json.Members())`. Add and remove no members during the loop.
    MemberRange Members() const;

    JObject Copy() const;
    // Stores copies of the members of `other`; an object meeting an object, or an array an array, merges in
    // turn.
    JObject Merge(const JObject& other);
    JObject ToJson() const { return *this; }

private:
    friend class JToken;

    JObject(Checked checked, JToken object) : JCollection(checked, std::move(object)) {}
};

// Keeps its object alive, so that the members of a temporary can be walked.
class JObject::MemberRange {
public:
    explicit MemberRange(JObject object) : _object(std::move(object)) {}

    const JMember* begin() const;
    const JMember* end() const { return begin() + _object.Count(); }

private:
    JObject _object;
};

// A record that can describe itself as a JSON object.
class IToJson {
public:
    virtual JObject ToJson() const = 0;

protected:
    ~IToJson() = default;
};

}  // namespace tallygrid
