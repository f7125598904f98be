#pragma once

#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace tallygrid {

// Values by key that enumerate, as key and value pairs, in the order in which they were added. A value keeps
// its address until it is removed, also when the map is moved.
template <class Key, class Value>
class OrderedMap {
public:
    OrderedMap() = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }
    bool Contains(const Key& key) const { return _index.contains(key); }

    // Null when there is no such key.
    const Value* Find(const Key& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    // Throws std::invalid_argument when the key is taken.
    Value& Add(const Key& key, Value value) {
        if (Contains(key)) throw std::invalid_argument(fmt::format("the key {} occurs twice", key));
        _index[key] = _entries.emplace(_entries.end(), key, std::move(value));
        return _entries.back().second;
    }

    // Replaces a value of the same key in its place.
    void Set(const Key& key, Value value) {
        if (Value* known = Find(key)) {
            *known = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    void Remove(const Key& key) {
        if (auto node = _index.extract(key)) _entries.erase(node.mapped());
    }

    void Clear() { *this = {}; }

    std::vector<Value*> Values() { return AddressesOf<Value>(_entries); }
    std::vector<const Value*> Values() const { return AddressesOf<const Value>(_entries); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    using Entries = std::list<std::pair<const Key, Value>>;

    template <class Target>
    static std::vector<Target*> AddressesOf(auto& entries) {
        std::vector<Target*> values;
        values.reserve(entries.size());
        for (auto& entry : entries) values.push_back(&entry.second);
        return values;
    }

    Entries _entries;
    std::unordered_map<Key, typename Entries::iterator> _index;
};

}  // namespace tallygrid
