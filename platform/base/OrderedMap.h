#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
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

    iterator find(const KeyView& key) { return begin() + PositionOf(key, HashIfIndexed(key)); }
    const_iterator find(const KeyView& key) const { return begin() + PositionOf(key, HashIfIndexed(key)); }
    bool contains(const KeyView& key) const { return find(key) != end(); }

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
        const uint32_t hash = HashIfIndexed(key);
        if (const size_t position = PositionOf(key, hash); position != size())
            return {begin() + position, false};
        _entries.emplace_back(Key(key), Value(std::forward<Args>(args)...));
        IndexNewEntry(hash);
        return {end() - 1, true};
    }

    std::pair<iterator, bool> emplace(const KeyView& key, Value value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(value_type entry) { return try_emplace(entry.first, std::move(entry.second)); }

    /// A key that is there already keeps its place.
    std::pair<iterator, bool> insert_or_assign(const KeyView& key, Value value)
    {
        // The value is moved only when the key is new.
        const auto [entry, added] = try_emplace(key, std::move(value));
        if (!added)
            entry->second = std::move(value);
        return {entry, added};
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
        const size_t position = entry - begin();
        Reindex();
        return _entries[position].second;
    }

    iterator erase(const_iterator entry)
    {
        const size_t position = entry - begin();
        _entries.erase(entry);
        Reindex();
        return begin() + position;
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
        Reindex();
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
    /// A place in the index: the hash of a key, and where its entry is. A document from outside may have a map of
    /// a hundred thousand keys, so the index is one array, probed from the slot that the hash gives, rather than a
    /// node for each key; and a slot takes 8 bytes, as a map has far fewer than 2^32 entries.
    struct Slot {
        uint32_t hash = 0;
        uint32_t position = NoPosition;
    };
    static constexpr uint32_t NoPosition = UINT32_MAX;

    static uint32_t HashOf(const KeyView& key) { return static_cast<uint32_t>(std::hash<KeyView>()(key)); }
    /// Only an indexed map looks at a key's hash.
    uint32_t HashIfIndexed(const KeyView& key) const { return _slots.empty() ? 0 : HashOf(key); }

    /// The hash, mixed, chooses the first slot: some keys, such as enumerators, are their own hash.
    size_t FirstSlotOf(uint32_t hash) const
    {
        return static_cast<size_t>((hash * uint64_t{0x9E3779B97F4A7C15}) >> (64 - std::countr_zero(_slots.size())));
    }

    size_t PositionOf(const KeyView& key, uint32_t hash) const
    {
        if (_slots.empty()) {
            size_t position = 0;
            while (position < size() && !(_entries[position].first == key))
                ++position;
            return position;
        }
        for (size_t slot = FirstSlotOf(hash);; slot = (slot + 1) & (_slots.size() - 1)) {
            const Slot& candidate = _slots[slot];
            if (candidate.position == NoPosition)
                return size();
            if (candidate.hash == hash && _entries[candidate.position].first == key)
                return candidate.position;
        }
    }

    void Index(Slot entry)
    {
        size_t slot = FirstSlotOf(entry.hash);
        while (_slots[slot].position != NoPosition)
            slot = (slot + 1) & (_slots.size() - 1);
        _slots[slot] = entry;
    }

    /// Indexes the entry added at the end, whose key has that hash if the map was indexed before.
    void IndexNewEntry(uint32_t hash)
    {
        if (size() <= SmallSize)
            return;
        if (_slots.empty())
            return Reindex();
        if (_slots.size() < 2 * size())
            Grow();
        Index({hash, static_cast<uint32_t>(size() - 1)});
    }

    /// Twice the slots. The entries' hashes are kept, as a long map grows many times.
    void Grow()
    {
        const std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(2 * _slots.size()));
        for (const Slot& entry : old)
            if (entry.position != NoPosition)
                Index(entry);
    }

    /// After the places of entries have changed. At most half of the slots are taken, so that a probe ends soon.
    void Reindex()
    {
        _slots.clear();
        if (size() <= SmallSize)
            return;
        _slots.resize(std::bit_ceil(4 * size()));
        for (size_t position = 0; position < size(); ++position)
            Index({HashOf(_entries[position].first), static_cast<uint32_t>(position)});
    }

    std::vector<value_type> _entries;
    std::vector<Slot> _slots;
};

} // namespace Platform
