/*
 * Keeps a group's entries twice, as a list that holds their order and as a dictionary for lookup
 * by key, and changes both in step. Adding and removing run inside BeginChange and EndChange, so a
 * caller can wrap several changes in an outer pair and have the change callback run once. Lookups
 * also ask the backend and may thereby add an entry. Serialize and Deserialize turn the list into
 * text and back, and Validate checks it against the backend.
 */
#include "engine/savedata/KeyList.h"

#include "engine/core/text/SimpleDataSerializer.h"

namespace BrellowEngine {
namespace {

using KeyList = SaveDataGroup::KeyList;

SimpleDataSerializer KeyListSerializer()
{
    return {SaveDataGroup::KEY_LIST_KEY_SEPARATOR, SaveDataGroup::KEY_LIST_TYPE_SEPARATOR, "null"};
}

} // namespace

KeyList::KeyList(const SaveDataGroup& group, Callback<> onChanged)
    : _group(group), _keyListChanges(std::move(onChanged))
{}

// The copied dictionary's views stay valid because both lists share the entries that own the key
// strings. A type set through one list therefore shows in the other, while adding and removing
// stay separate.
KeyList::KeyList(const SaveDataGroup& group, const KeyList& copyList, Callback<> onChanged)
    : _group(group),
      _keyDataList(copyList._keyDataList),
      _keyDataDict(copyList._keyDataDict),
      _keyListChanges(std::move(onChanged))
{}

std::vector<std::string> KeyList::Keys() const
{
    std::vector<std::string> keys;
    for (const Entry& entry : _keyDataList)
        keys.push_back(entry->_key);
    return keys;
}

int KeyList::GetKeyCount(const BackendParams& backendParams)
{
    const int count = Count();
    return FindKeyData(KEY_LIST_KEY, backendParams) ? std::max(count - 1, 0) : count;
}

// Not a pure read: adopting a key runs the change callback. The result is null when neither the
// list nor a reachable backend has the key.
KeyList::Entry KeyList::FindKeyData(std::string_view key, const BackendParams& backendParams)
{
    if (const auto found = _keyDataDict.find(key); found != _keyDataDict.end())
        return found->second;
    const auto& backend = backendParams._pBackend();
    if (backend && backend->HasKey(_group.GetFullKey(key, backendParams)))
        return AddKeyData(key, EValueType::UNKNOWN, backendParams);
    return nullptr;
}

void KeyList::EnsureKeyData(std::string_view key, EValueType valueType, const BackendParams& backendParams)
{
    if (const Entry entry = FindKeyData(key, backendParams)) {
        if (entry->_valueType == EValueType::UNKNOWN)
            entry->_valueType = valueType;
        if (entry->_valueType == valueType)
            return;
        Log::Error("{}EnsureKeyData: Value type mismatch for key: {}({} != {})", _group.LogTag(), key,
                   NameOf(entry->_valueType), NameOf(valueType));
        // Only the entry goes, not the stored value; the key is then added anew at the end of the
        // list, with the requested type.
        RemoveKeyData(key);
    }
    AddKeyData(key, valueType, backendParams);
}

KeyList::Entry KeyList::AddKeyData(std::string_view key, EValueType valueType, const BackendParams& backendParams)
{
    auto entry = std::make_shared<KeyData>(std::string(key), _group.GetFullKey(key, backendParams), valueType);
    BeginChange();
    _keyDataList.push_back(entry);
    // Keyed by the entry's own string, because the caller's view may not outlive the call.
    _keyDataDict.emplace(entry->_key, entry);
    EndChange();
    return entry;
}

void KeyList::RemoveKeyData(std::string_view key)
{
    // A key that is not found gives Count() as its index, which the other overload ignores.
    RemoveKeyData(static_cast<int>(std::ranges::find(_keyDataList, key, &KeyData::_key) - _keyDataList.begin()));
}

void KeyList::RemoveKeyData(int keyIdx)
{
    if (keyIdx < 0 || keyIdx >= Count())
        return;
    BeginChange();
    // The dictionary goes first, while the list still holds the entry whose string this lookup
    // reads.
    _keyDataDict.erase(_keyDataList[keyIdx]->_key);
    _keyDataList.erase(_keyDataList.begin() + keyIdx);
    EndChange();
}

void KeyList::RemoveAllKeyData()
{
    if (_keyDataList.empty())
        return;
    BeginChange();
    _keyDataDict.clear();
    _keyDataList.clear();
    EndChange();
}

std::string KeyList::Serialize() const
{
    const auto getTypeId = [this](int index) -> std::optional<std::string> {
        const EValueType valueType = _keyDataList[index]->_valueType;
        if (const ValueTypeData* typeData = GetValueTypeData(valueType))
            return std::string(typeData->_serializedTypeId);
        Log::Error("{}SerializeKeyList: Failed to find value type data for value type: {}", _group.LogTag(),
                   NameOf(valueType));
        return std::nullopt;
    };
    return KeyListSerializer().SerializePairs(
        Count(), [this](int index) { return _keyDataList[index]->_key; }, getTypeId);
}

void KeyList::Deserialize(std::string_view serialized, const BackendParams& backendParams)
{
    // Holds the callback back until all pairs are in. Entries already listed stay, as nothing is
    // cleared here.
    BeginChange();
    KeyListSerializer().DeserializePairs(serialized, {}, [&](int, const std::string& key, const auto& typeId) {
        if (const ValueTypeData* typeData = GetValueTypeData(typeId.value_or("")))
            EnsureKeyData(key, typeData->_valueType, backendParams);
        else
            Log::Error("{}DeserializeKeyList: Failed to find value type data for deserialized value type: {}",
                       _group.LogTag(), typeId.value_or(""));
    });
    EndChange();
}

void KeyList::Validate(const BackendParams& backendParams)
{
    const auto& backend = backendParams._pBackend();
    if (!backend)
        return;
    // Copies of the keys, so that the list can shrink in the loop below.
    std::vector<std::string> gone = Keys();
    std::erase_if(gone, [&](const std::string& key) { return backend->HasKey(_group.GetFullKey(key, backendParams)); });
    if (gone.empty())
        return;

    BeginChange();
    for (const std::string& key : gone)
        RemoveKeyData(key);
    EndChange();
}

} // namespace BrellowEngine
