#pragma once

#include "engine/savedata/SaveDataGroup.h"

namespace BrellowEngine {

struct SaveDataGroup::KeyData {
    std::string _key;
    /// As stored in the backend at the time the entry was made.
    std::string _fullKey;
    EValueType _valueType;
};

/// The keys of one group on one backend, in their stored order.
class SaveDataGroup::KeyList {
public:
    using Entry = std::shared_ptr<KeyData>;

    /// `onChanged` runs whenever the outermost `BeginChange` ... `EndChange` ends.
    KeyList(const SaveDataGroup& group, Callback<> onChanged);
    /// Shares the entries of `copyList`.
    KeyList(const SaveDataGroup& group, const KeyList& copyList, Callback<> onChanged);

    int Count() const { return static_cast<int>(_keyDataList.size()); }
    const KeyData& operator[](int index) const { return *_keyDataList.at(index); }
    std::vector<std::string> Keys() const;
    int GetKeyCount(const BackendParams& backendParams);

    void BeginChange() { _keyListChanges.BeginJob(); }
    void EndChange() { _keyListChanges.EndJob(); }

    /// A key that the backend has but the list lacks is adopted, with its type unknown.
    Entry FindKeyData(std::string_view key, const BackendParams& backendParams);
    void EnsureKeyData(std::string_view key, EValueType valueType, const BackendParams& backendParams);
    void RemoveKeyData(std::string_view key);
    void RemoveKeyData(int keyIdx);
    void RemoveAllKeyData();

    /// `key:TYPE;key:TYPE`
    std::string Serialize() const;
    void Deserialize(std::string_view serialized, const BackendParams& backendParams);
    /// Drops the entries whose values are gone from the backend.
    void Validate(const BackendParams& backendParams);

private:
    Entry AddKeyData(std::string_view key, EValueType valueType, const BackendParams& backendParams);

    const SaveDataGroup& _group;
    std::vector<Entry> _keyDataList;
    /// Its keys point into the entries.
    std::unordered_map<std::string_view, Entry> _keyDataDict;
    JobCounter _keyListChanges;
};

} // namespace BrellowEngine
