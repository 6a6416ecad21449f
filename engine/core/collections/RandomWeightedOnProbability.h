#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Random.h"

#include <algorithm>
#include <vector>

namespace BrellowEngine {

/// Draws items with a chance in proportion to their weight.
template <class T>
class RandomWeightedOnProbability {
public:
    struct Entry {
        double _accumulatedWeight; ///< The total up to and including this entry.
        T _item;
        double _weight;
    };

    const std::vector<Entry>& _pEntries() const { return _entries; }

    void AddEntry(T item, double weight)
    {
        _accumulatedWeight += weight;
        _entries.push_back({_accumulatedWeight, std::move(item), weight});
    }

    void RemoveEntry(T item)
    {
        std::erase_if(_entries, [&](const Entry& entry) { return entry._item == item; });
        _accumulatedWeight = 0;
        for (Entry& entry : _entries)
            entry._accumulatedWeight = _accumulatedWeight += entry._weight;
    }

    /// The type's default when there are no entries.
    T GetRandom()
    {
        const double draw = _rand.Fraction() * _accumulatedWeight;
        const auto chosen =
            std::ranges::find_if(_entries, [&](const Entry& entry) { return entry._accumulatedWeight >= draw; });
        return chosen != _entries.end() ? chosen->_item : T();
    }

private:
    std::vector<Entry> _entries;
    double _accumulatedWeight = 0;
    // Seeded from the shared source, so that a seeded run repeats.
    RandomSource _rand{Random::Source().Bits()};
};

} // namespace BrellowEngine
