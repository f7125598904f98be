#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "framework/json/j_object.h"

namespace tallygrid {

// The members of an object node, in order. A small table is searched from its start; a large one keeps an
// index.
class MemberTable {
public:
    MemberTable();
    MemberTable(MemberTable&&) noexcept;
    MemberTable& operator=(MemberTable&&) noexcept;
    ~MemberTable();

    std::span<const JMember> All() const { return _members; }
    const JToken* Find(std::string_view name) const;
    // -1 when there is no such member.
    int PositionOf(std::string_view name) const;

    void Store(std::string_view name, JToken node);
    void Remove(std::string_view name);

private:
    struct Index;

    void RebuildIndex();

    std::vector<JMember> _members;
    std::unique_ptr<Index> _index;
};

}  // namespace tallygrid
