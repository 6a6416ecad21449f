/*
 * Puts a typed cache in front of one key of the save data. The first read asks the facade through
 * the getter, or takes the default when the key is absent, and later reads answer from the cache.
 * A write updates the cache and the facade together. The group is resolved when one of these first
 * needs it.
 */
#pragma once

#include "engine/savedata/SaveDataFacade.h"

namespace BrellowEngine {

/// The group of a saved value: the global one, a given one, or one that is found or created by id on first use.
class SaveDataGroupRef {
public:
    SaveDataGroupRef(std::nullptr_t = nullptr) {}
    SaveDataGroupRef(SaveDataGroupPtr group) : _group(std::move(group)) {}
    SaveDataGroupRef(const std::convertible_to<std::string_view> auto& groupID) : _groupID(groupID) {}

    const SaveDataGroupPtr& _pGroup()
    {
        // With neither a group nor an id the result stays null, which stands for the global group.
        if (!_group && !_groupID.empty())
            _group = SaveDataFacade::FindOrCreateSaveDataGroup(_groupID);
        return _group;
    }

private:
    std::string _groupID;
    SaveDataGroupPtr _group;
};

/// One typed value under one key. It is read once and then cached, also across later loads.
///
///     SaveDataValue<int> _stars{"stars", SaveDataFacade::GetInt, SaveDataFacade::SetInt, 0};
template <class ValueT>
class SaveDataValue {
public:
    using DGetValue = std::function<ValueT(std::string_view key, const ValueT& defaultValue, SaveDataFacade::Group)>;
    using DSetValue = std::function<void(std::string_view key, const ValueT& value, SaveDataFacade::Group)>;
    using DGetDefaultValue = std::function<ValueT()>;

    /// With `saveOnSet`, every change saves all save data.
    SaveDataValue(std::string_view key, DGetValue getValue, DSetValue setValue, ValueT defaultValue,
                  SaveDataGroupRef group = {}, bool saveOnSet = false)
        : SaveDataValue(
              key, std::move(getValue), std::move(setValue), [defaultValue] { return defaultValue; }, std::move(group),
              saveOnSet)
    {}

    SaveDataValue(std::string_view key, DGetValue getValue, DSetValue setValue, std::invocable auto getDefaultValue,
                  SaveDataGroupRef group = {}, bool saveOnSet = false)
        : _group(std::move(group)),
          _key(key),
          _getValue(std::move(getValue)),
          _setValue(std::move(setValue)),
          _getDefaultValue(std::move(getDefaultValue)),
          _saveOnSet(saveOnSet)
    {}

    const ValueT& _pValue() const
    {
        if (!_value) {
            const bool isStored = SaveDataFacade::HasKey(_key, _group._pGroup());
            _value = isStored ? _getValue(_key, _getDefaultValue(), _group._pGroup()) : _getDefaultValue();
        }
        return *_value;
    }

    void _pValue(const ValueT& value)
    {
        // Compares with the cache alone. After a read has given the default 0, setting 0 stores
        // nothing and the key stays absent; a set before any read always goes through.
        if (_value && IsSame(*_value, value))
            return;
        _value = value;
        _setValue(_key, value, _group._pGroup());
        CheckSaveOnSet();
    }

    void Delete()
    {
        // Without this, setting the old value again would look unchanged and the deleted key would
        // not come back.
        _value.reset();
        SaveDataFacade::DeleteKey(_key, _group._pGroup());
        CheckSaveOnSet();
    }

private:
    static bool IsSame(const ValueT& a, const ValueT& b)
    {
        // NaN is unequal to itself, so without the second test each repeated NaN would count as a
        // change, and would save when saveOnSet is on.
        if constexpr (std::floating_point<ValueT>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else
            return a == b;
    }

    void CheckSaveOnSet() const
    {
        if (_saveOnSet)
            SaveDataFacade::Save();
    }

    // Mutable because the const read resolves the group and fills the cache.
    mutable SaveDataGroupRef _group;
    mutable std::optional<ValueT> _value;
    std::string _key;
    DGetValue _getValue;
    DSetValue _setValue;
    DGetDefaultValue _getDefaultValue;
    bool _saveOnSet;
};

} // namespace BrellowEngine
