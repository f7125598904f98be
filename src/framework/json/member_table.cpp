#include "framework/json/member_table.h"

#include <unordered_map>

namespace tallygrid {
namespace {

constexpr std::size_t UsualMemberCount = 8;
constexpr std::size_t MostMembersWithoutIndex = 16;

struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

}  // namespace

struct MemberTable::Index : std::unordered_map<std::string, int, NameHash, std::equal_to<>> {};

MemberTable::MemberTable() = default;
MemberTable::MemberTable(MemberTable&&) noexcept = default;
MemberTable& MemberTable::operator=(MemberTable&&) noexcept = default;
MemberTable::~MemberTable() = default;

const JToken* MemberTable::Find(std::string_view name) const {
    const int position = PositionOf(name);
    return position < 0 ? nullptr : &_members[position].Node;
}

void MemberTable::Store(std::string_view name, JToken node) {
    if (const int position = PositionOf(name); position >= 0) {
        _members[position].Node = std::move(node);
        return;
    }
    if (_members.empty()) _members.reserve(UsualMemberCount);
    _members.push_back({std::string(name), std::move(node)});
    if (_index) {
        _index->emplace(_members.back().Name, _members.size() - 1);
    } else {
        RebuildIndex();
    }
}

void MemberTable::Remove(std::string_view name) {
    const int position = PositionOf(name);
    if (position < 0) return;
    _members.erase(_members.begin() + position);
    _index.reset();
    RebuildIndex();
}

int MemberTable::PositionOf(std::string_view name) const {
    if (_index) {
        const auto found = _index->find(name);
        return found == _index->end() ? -1 : found->second;
    }
    for (std::size_t position = 0; position < _members.size(); ++position) {
        if (_members[position].Name == name) return static_cast<int>(position);
    }
    return -1;
}

void MemberTable::RebuildIndex() {
    if (_members.size() <= MostMembersWithoutIndex) return;
    _index = std::make_unique<Index>();
    for (const JMember& member : _members) _index->emplace(member.Name, _index->size());
}

}  // namespace tallygrid
