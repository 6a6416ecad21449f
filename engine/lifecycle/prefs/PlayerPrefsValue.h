#pragma once

#include "engine/lifecycle/prefs/PlayerPrefsUtils.h"

#include <functional>
#include <optional>

namespace BrellowEngine {

/// One typed value under one key of the key-value store. It is read once and then cached; writing the cached value
/// again costs nothing. With `saveOnSet`, every change flushes the store.
///
///     PlayerPrefsValue<bool> _isMuted{"MUTE", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool, false, true};
///     PlayerPrefsValue<int> _launches{"RUNS", Store::GetInt, Store::SetInt, 0};
template <class T>
class PlayerPrefsValue {
public:
    using DGetValue = std::function<T(const std::string& key, const T& defaultValue)>;
    using DSetValue = std::function<void(const std::string& key, const T& value)>;
    using DGetDefaultValue = std::function<T()>;

    PlayerPrefsValue(std::string_view key, DGetValue getValue, DSetValue setValue, T defaultValue,
                     bool saveOnSet = false)
        : _defaultValue(std::move(defaultValue)),
          _key(key),
          _getValue(std::move(getValue)),
          _setValue(std::move(setValue)),
          _saveOnSet(saveOnSet)
    {}

    PlayerPrefsValue(std::string_view key, DGetValue getValue, DSetValue setValue, std::invocable auto getDefaultValue,
                     bool saveOnSet = false)
        : _key(key),
          _getValue(std::move(getValue)),
          _setValue(std::move(setValue)),
          _getDefaultValue(std::move(getDefaultValue)),
          _saveOnSet(saveOnSet)
    {}

    T _pDefaultValue() const { return _getDefaultValue ? _getDefaultValue() : _defaultValue; }

    T _pValue() const
    {
        if (!_value)
            _value = Store::Has(_key) ? _getValue(_key, _pDefaultValue()) : _pDefaultValue();
        return *_value;
    }

    void _pValue(const T& value)
    {
        if (_value == value)
            return;
        _value = value;
        _setValue(_key, value);
        FlushIfWanted();
    }

    void Delete()
    {
        _value.reset();
        Store::Delete(_key);
        FlushIfWanted();
    }

private:
    void FlushIfWanted() const
    {
        if (_saveOnSet)
            Store::Flush();
    }

    mutable std::optional<T> _value;
    T _defaultValue{};
    std::string _key;
    DGetValue _getValue;
    DSetValue _setValue;
    DGetDefaultValue _getDefaultValue;
    bool _saveOnSet;
};

} // namespace BrellowEngine
