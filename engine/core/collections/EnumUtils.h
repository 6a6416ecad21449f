#pragma once

#include "engine/core/collections/CollectionExtensions.h"
#include "platform/base/Enum.h"
#include "platform/base/Text.h"

namespace BrellowEngine::EnumUtils {

/// A name, a comma-separated list of names whose values are combined, or a whole number.
std::optional<int64_t> ParseValue(std::span<const Enumerator> enumerators, std::string_view text);

/// A number need not be a declared value, but must fit the underlying type.
template <class T>
bool ToEnum(const Text::Argument& input, T& enumerator)
{
    const std::optional<int64_t> value = ParseValue(Enumerators<T>(), Text::From(input));
    const bool fits = value && std::in_range<std::underlying_type_t<T>>(*value);
    enumerator = static_cast<T>(fits ? *value : 0);
    return fits;
}

/// Whether this is exactly a declared name.
template <class T>
bool EnumHasValue(const Text::Argument& input)
{
    return ParseEnum<T>(Text::From(input)).has_value();
}

/// The declared values, ascending.
template <class T>
std::vector<T> CreateValueArray(const std::vector<T>& ignoreValues = {})
{
    std::vector<T> values;
    for (const Enumerator& enumerator : Enumerators<T>()) {
        const T value = static_cast<T>(enumerator.value);
        if (!CollectionExtensions::Contains(ignoreValues, value) && !CollectionExtensions::Contains(values, value))
            values.push_back(value);
    }
    return values;
}

/// Finds an enumeration's values by name, with a default for every other text.
template <class T>
class FromStringMap {
public:
    explicit FromStringMap(bool isCaseSensitive) : FromStringMap(T(), isCaseSensitive) {}
    explicit FromStringMap(T defaultValue = T(), bool isCaseSensitive = true)
        : _defaultValue(defaultValue), _isCaseSensitive(isCaseSensitive)
    {
        Initialize();
    }

    T Lookup(std::string_view name) const
    {
        T value;
        TryLookup(name, value);
        return value;
    }

    bool TryLookup(std::string_view name, T& value) const
    {
        const auto entry = _dict.find(Key(name));
        value = entry != _dict.end() ? entry->second : _defaultValue;
        return entry != _dict.end();
    }

private:
    void Initialize()
    {
        for (const Enumerator& enumerator : Enumerators<T>())
            _dict[Key(enumerator.name)] = static_cast<T>(enumerator.value);
    }

    std::string Key(std::string_view name) const { return _isCaseSensitive ? std::string(name) : Text::ToUpper(name); }

    std::unordered_map<std::string, T> _dict;
    T _defaultValue;
    bool _isCaseSensitive;
};

} // namespace BrellowEngine::EnumUtils
