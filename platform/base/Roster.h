#pragma once

#include <cstddef>
#include <vector>

namespace Platform {

/// Where its holder stands in a roster, if it does.
struct RosterPlace {
    static constexpr size_t NONE = static_cast<size_t>(-1);

    explicit operator bool() const { return index != NONE; }

    size_t index = NONE;
};

/// The entries that a frame system walks, packed tightly, with adding and removing in constant time.
/// Removing moves the last entry into the gap.
template <class Entry>
class Roster {
public:
    /// Replaces the entry when the place is taken.
    Entry& Add(RosterPlace& place, Entry entry)
    {
        if (place)
            return _entries[place.index] = entry;
        place.index = _entries.size();
        _places.push_back(&place);
        return _entries.emplace_back(entry);
    }

    void Remove(RosterPlace& place)
    {
        if (!place)
            return;
        _entries[place.index] = _entries.back();
        _places[place.index] = _places.back();
        _places.back()->index = place.index;
        _entries.pop_back();
        _places.pop_back();
        place = {};
    }

    Entry& operator[](RosterPlace place) { return _entries[place.index]; }
    size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::vector<RosterPlace*> _places;
};

} // namespace Platform
