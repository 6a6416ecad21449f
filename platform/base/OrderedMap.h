#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

/// A map that is walked in the order in which its keys were first added, or in the place that `Add` gave them, with
/// the interface of the standard maps.
/// Unlike with those, adding or erasing a key invalidates references and iterators. Erasing takes linear time.
template <class Key, class Value>
class OrderedMap {
    static constexpr bool HasTextKeys = std::is_same_v<Key, std::string>;
    using KeyView = std::conditional_t<HasTextKeys, std::string_view, Key>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
            insert_or_assign(key, value);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator find(const KeyView& key) { return begin() + PositionOf(key); }
    const_iterator find(const KeyView& key) const { return begin() + PositionOf(key); }
    bool contains(const KeyView& key) const { return PositionOf(key) != size(); }

    /// The value under that key, or null.
    Value* Find(const KeyView& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const KeyView& key) const
    {
        const auto entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }

    Value& at(const KeyView& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const KeyView& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        if constexpr (HasTextKeys)
            throw std::out_of_range("The map has no key '" + std::string(key) + "'");
        else
            throw std::out_of_range("The map has no such key");
    }

    Value& operator[](const KeyView& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const KeyView& key, Args&&... args)
    {
        if (const auto entry = find(key); entry != end())
            return {entry, false};
        _entries.emplace_back(Key(key), Value(std::forward<Args>(args)...));
        IndexNewEntries();
        return {end() - 1, true};
    }

    std::pair<iterator, bool> emplace(const KeyView& key, Value value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(value_type entry) { return try_emplace(entry.first, std::move(entry.second)); }

    /// A key that is there already keeps its place.
    std::pair<iterator, bool> insert_or_assign(const KeyView& key, Value value)
    {
        const auto entry = find(key);
        if (entry == end())
            return try_emplace(key, std::move(value));
        entry->second = std::move(value);
        return {entry, false};
    }

    /// Adds a key that must be new.
    Value& Add(const KeyView& key, Value value)
    {
        const auto [entry, added] = try_emplace(key, std::move(value));
        if (!added)
            throw std::invalid_argument("The map already has that key");
        return entry->second;
    }

    /// Adds a key that must be new, in that place among the others; at the end when there are fewer.
    Value& Add(const KeyView& key, Value value, size_t place)
    {
        if (contains(key))
            throw std::invalid_argument("The map already has that key");
        const auto entry = _entries.emplace(begin() + std::min(place, size()), Key(key), std::move(value));
        _positions.clear();
        IndexNewEntries();
        return entry->second;
    }

    iterator erase(const_iterator entry)
    {
        const auto next = _entries.erase(entry);
        _positions.clear();
        IndexNewEntries();
        return next;
    }

    size_t erase(const KeyView& key)
    {
        const auto entry = find(key);
        if (entry == end())
            return 0;
        erase(entry);
        return 1;
    }

    void clear()
    {
        _entries.clear();
        _positions.clear();
    }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const auto& entry : _entries)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        for (const auto& entry : _entries)
            values.push_back(entry.second);
        return values;
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    /// Up to this size a plain search is faster than hashing, and no index is kept.
    static constexpr size_t SmallSize = 12;

    size_t PositionOf(const KeyView& key) const
    {
        if (_positions.empty()) {
            size_t position = 0;
            while (position < size() && !(_entries[position].first == key))
                ++position;
            return position;
        }
        for (auto [candidate, last] = _positions.equal_range(std::hash<KeyView>()(key)); candidate != last; ++candidate)
            if (_entries[candidate->second].first == key)
                return candidate->second;
        return size();
    }

    void IndexNewEntries()
    {
        if (size() > SmallSize)
            for (size_t position = _positions.size(); position < size(); ++position)
                _positions.emplace(std::hash<KeyView>()(_entries[position].first), position);
    }

    std::vector<value_type> _entries;
    /// From the hash of a key to its place in `_entries`.
    std::unordered_multimap<size_t, size_t> _positions;
};

} // namespace Platform
