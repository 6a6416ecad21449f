/*
 * Holds its pairs twice: in a map for lookup and iteration by key, and in the inherited list,
 * which is what gets saved. Add, Remove and Clear update the map first and then the list, and Set
 * is a Remove followed by an Add. Text passes through the two pair functions handed to the list,
 * and loaded items come in through AddLoaded.
 */
#pragma once

#include "engine/savedata/SaveDataList.h"

#include <map>
#include <ranges>

namespace BrellowEngine {

/// A map that is kept in the save data as `key:value;key:value;`, in the order in which its pairs last changed.
/// The list's positional operations reach the saved pairs only, not the lookups.
template <class KeyT, class ValueT>
class SaveDataDictionary : public SaveDataList<std::pair<KeyT, ValueT>> {
public:
    using Pair = std::pair<KeyT, ValueT>;
    using List = SaveDataList<Pair>;
    using DTryParseKey = std::function<bool(std::string_view, KeyT&)>;
    using DTryParseValue = std::function<bool(std::string_view, ValueT&)>;
    using DKeyToString = std::function<std::string(const KeyT&)>;
    using DValueToString = std::function<std::string(const ValueT&)>;

    static constexpr char DEFAULT_KEY_VALUE_SEPARATOR = ':';

    SaveDataDictionary(std::string_view key, DTryParseKey tryParseKey, DTryParseValue tryParseValue,
                       DKeyToString keyToString = {}, DValueToString valueToString = {},
                       char keyValueSeparator = DEFAULT_KEY_VALUE_SEPARATOR,
                       char keyValuePairSeparator = List::DEFAULT_ITEM_SEPARATOR,
                       std::string_view nullStr = List::DEFAULT_NULL_STR, SaveDataGroupRef group = {})
        : List(key, keyValuePairSeparator, nullStr, std::move(group)),
          _keyValueSeparator(keyValueSeparator),
          _keyToString(std::move(keyToString)),
          _valueToString(std::move(valueToString)),
          _tryParseKey(std::move(tryParseKey)),
          _tryParseValue(std::move(tryParseValue))
    {
        // Both functions hold a raw pointer to this object, so they must not outlive it.
        List::SetItemStringFunctions(std::bind_front(&SaveDataDictionary::TryParseKeyValuePair, this),
                                     std::bind_front(&SaveDataDictionary::KeyValuePairToString, this));
        // Last, because loading needs the functions above and the members they use, and because
        // virtual calls reach this class's AddLoaded only after the base constructor is done.
        List::LoadIfFacadeHasLoaded();
    }

    SaveDataDictionary(std::string_view key, std::string_view groupID, DTryParseKey tryParseKey,
                       DTryParseValue tryParseValue, DKeyToString keyToString = {}, DValueToString valueToString = {},
                       char keyValueSeparator = DEFAULT_KEY_VALUE_SEPARATOR,
                       char keyValuePairSeparator = List::DEFAULT_ITEM_SEPARATOR,
                       std::string_view nullStr = List::DEFAULT_NULL_STR)
        : SaveDataDictionary(key, std::move(tryParseKey), std::move(tryParseValue), std::move(keyToString),
                             std::move(valueToString), keyValueSeparator, keyValuePairSeparator, nullStr, groupID)
    {}

    // A view into the map, in key order rather than saved order; it must not outlive the
    // dictionary.
    auto Keys() const { return std::views::keys(_dictImpl); }
    auto Values() const { return std::views::values(_dictImpl); }
    auto begin() const { return _dictImpl.begin(); }
    auto end() const { return _dictImpl.end(); }
    int Count() const override { return static_cast<int>(_dictImpl.size()); }
    bool ContainsKey(const KeyT& key) const { return _dictImpl.contains(key); }

    /// Throws for a missing key. Values are changed through `Set`.
    const ValueT& operator[](const KeyT& key) const { return _dictImpl.at(key); }

    // A missing key resets `value` to ValueT{}, so a default placed there beforehand is lost.
    bool TryGetValue(const KeyT& key, ValueT& value) const
    {
        const bool isPresent = ContainsKey(key);
        value = isPresent ? _dictImpl.at(key) : ValueT{};
        return isPresent;
    }

    bool Contains(const Pair& pair) const override
    {
        return ContainsKey(pair.first) && _dictImpl.at(pair.first) == pair.second;
    }

    // Moves the pair to the end even when the value is the same: `a:1;b:2;` after Set(a, 3) is
    // `b:2;a:3;`. The arguments are taken by value, so ones that refer into the map survive the
    // removal.
    void Set(KeyT key, ValueT value)
    {
        Remove(key);
        Add(key, value);
    }

    /// Throws for a key that is already there.
    void Add(const KeyT& key, const ValueT& value) { Add(Pair(key, value)); }

    void Add(const Pair& pair) override
    {
        // The map refuses a duplicate before the list is touched, so both stay unchanged.
        if (!_dictImpl.insert(pair).second)
            throw std::invalid_argument("The dictionary already has this key");
        List::Add(pair);
    }

    bool Remove(KeyT key)
    {
        if (_dictImpl.erase(key) == 0)
            return false;
        // Searched by key alone; a positional operation may already have taken the pair out of the
        // list.
        const auto listed = std::ranges::find(List::begin(), List::end(), key, &Pair::first);
        if (listed != List::end())
            List::RemoveAt(static_cast<int>(listed - List::begin()));
        return true;
    }

    bool Remove(const Pair& pair) override { return Contains(pair) && Remove(pair.first); }

    void Clear() override
    {
        _dictImpl.clear();
        List::Clear();
    }

private:
    // A parsed item replaces, so in `a:1;a:2;` the last value, 2, wins. Other items only fill in
    // keys that are missing.
    void AddLoaded(const Pair& pair, bool isParsed) override
    {
        if (isParsed || !ContainsKey(pair.first))
            Set(pair.first, pair.second);
    }

    std::string KeyValuePairToString(const Pair& pair) const
    {
        return (_keyToString ? _keyToString(pair.first) : List::OwnText(pair.first)) + _keyValueSeparator +
               (_valueToString ? _valueToString(pair.second) : List::OwnText(pair.second));
    }

    bool TryParseKeyValuePair(std::string_view str, Pair& pair) const
    {
        // Splits at the first separator: `a:b:c` gives key `a` and value `b:c`, so a key's text
        // must not contain it. `pair` counts only on true, as the key may be set before the value
        // fails.
        const size_t separator = str.find(_keyValueSeparator);
        return separator != str.npos && _tryParseKey(str.substr(0, separator), pair.first) &&
               _tryParseValue(str.substr(separator + 1), pair.second);
    }

    std::map<KeyT, ValueT> _dictImpl;
    char _keyValueSeparator;
    // May be empty, and then the list's OwnText is used; the two parse functions below have no
    // such fallback and must be set.
    DKeyToString _keyToString;
    DValueToString _valueToString;
    DTryParseKey _tryParseKey;
    DTryParseValue _tryParseValue;
};

} // namespace BrellowEngine
