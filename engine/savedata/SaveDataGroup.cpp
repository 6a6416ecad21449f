/*
 * Gives typed access to a group's values on its current backend and tracks which keys exist there
 * and with which type. The typed getters and setters go through the templates `Get` and `Set`,
 * which use the group's own backend or, while a copy runs, its other side. Reads depend on the key
 * list: an unlisted key answers with the default, so values from an earlier run stay invisible
 * until `Load` has filled the list through `InitKeyData`. Writes list the key first, and
 * `OnKeyListChanged` stores the list as one more string. Late backend answers check `_alive`
 * before touching the group.
 */
#include "engine/savedata/SaveDataGroup.h"

#include "engine/savedata/KeyList.h"

namespace BrellowEngine {
namespace {

using enum SaveDataGroup::EValueType;

// The names are written into serialized text and looked up again when it is read, so each must
// stay unique and unchanged. `NULL_` has no row, which is why `NameOf` needs a fallback.
constexpr SaveDataGroup::ValueTypeData s_valueTypeData[] = {
    {UNKNOWN, "UNKNOWN"}, {INT, "INT"},     {FLOAT, "FLOAT"},   {STRING, "STRING"},       {BOOL, "BOOL"},
    {LONG, "LONG"},       {ULONG, "ULONG"}, {DOUBLE, "DOUBLE"}, {DATE_TIME, "DATE_TIME"},
};

// The member pointer acts as a projection, so one search can match on either field. The result
// points into the static table, and a value without a row gives null.
const SaveDataGroup::ValueTypeData* FindValueTypeData(const auto& value, auto member)
{
    const auto* found = std::ranges::find(s_valueTypeData, value, member);
    return found == std::end(s_valueTypeData) ? nullptr : found;
}

} // namespace

const SaveDataGroup::ValueTypeData* SaveDataGroup::GetValueTypeData(EValueType valueType)
{
    return FindValueTypeData(valueType, &ValueTypeData::_valueType);
}

const SaveDataGroup::ValueTypeData* SaveDataGroup::GetValueTypeData(std::string_view serializedValueTypeid)
{
    return FindValueTypeData(serializedValueTypeid, &ValueTypeData::_serializedTypeId);
}

std::string_view SaveDataGroup::NameOf(EValueType valueType)
{
    const ValueTypeData* typeData = GetValueTypeData(valueType);
    return typeData ? typeData->_serializedTypeId : "NULL";
}

void SaveDataGroup::ValidateKey(std::string_view key)
{
    if (key.find(KEY_LIST_KEY_SEPARATOR) != key.npos || key.find(KEY_LIST_TYPE_SEPARATOR) != key.npos)
        throw std::invalid_argument(fmt::format("Invalid save data key: {}", key));
}

// With history A, B and target C, all three are queued and `CheckSetNextBackend` starts with A.
// Without history the queue is empty, so `SetBackend` switches at once and the last call finds
// nothing waiting.
SaveDataGroup::SaveDataGroup(std::string groupId, const BackendParams& backendParams,
                             std::span<const BackendParams> backendHistory)
    : _groupId(std::move(groupId)),
      _keyList(NewKeyList()),
      _loadJobs([this] { _hasLoaded = false; }, [this] { OnEndLoadJobs(); })
{
    for (const BackendParams& earlier : backendHistory)
        SetBackendLater(earlier);
    SetBackend(backendParams);
    CheckSetNextBackend();
}

SaveDataGroup::~SaveDataGroup() = default;

std::string SaveDataGroup::LogTag() const
{
    return fmt::format("[SaveDataGroup({})] ", _groupId);
}

// In group `player`, key `gold` becomes `player_gold` on a prefixing backend and stays `gold` on
// any other. The params are an argument because the two sides of a copy may differ in this.
std::string SaveDataGroup::GetFullKey(std::string_view key, const BackendParams& backendParams) const
{
    return backendParams._pIsPrefixKeys() ? fmt::format("{}_{}", _groupId, key) : std::string(key);
}

const BackendParams& SaveDataGroup::_pBackendParamsForGetting() const
{
    return _copyFromBackendParams._pBackend() ? _copyFromBackendParams : _backendParams;
}

const BackendParams& SaveDataGroup::_pBackendParamsForSetting() const
{
    return _copyToBackendParams._pBackend() ? _copyToBackendParams : _backendParams;
}

SaveDataGroup::KeyList& SaveDataGroup::_pKeyListForGetting() const
{
    // A copy may redirect the backend without bringing a list; the group's own list then says
    // which keys exist.
    return _copyFromKeyList ? *_copyFromKeyList : *_keyList;
}

SaveDataGroup::KeyList& SaveDataGroup::_pKeyListForSetting() const
{
    return _copyToKeyList ? *_copyToKeyList : *_keyList;
}

// Asks the group's own list and backend, even while a copy redirects the getters.
bool SaveDataGroup::HasKey(std::string_view key)
{
    return _keyList->FindKeyData(key, _backendParams) != nullptr;
}

template <class T, class Getter>
T SaveDataGroup::Get(std::string_view key, T defaultValue, Getter getter)
{
    const BackendParams& params = _pBackendParamsForGetting();
    if (!params._pBackend() || !_pKeyListForGetting().FindKeyData(key, params))
        return defaultValue;
    return std::invoke(getter, *params._pBackend(), GetFullKey(key, params), std::move(defaultValue));
}

// `valueType` has to match `T`: the list records it, and `GetValue` later picks the getter by it.
template <class T, class Setter>
void SaveDataGroup::Set(std::string_view operation, std::string_view key, EValueType valueType, T value, Setter setter)
{
    const BackendParams& params = _pBackendParamsForSetting();
    if (!params._pBackend()) {
        Log::Error("{}{}( {} ): No backend", LogTag(), operation, key);
        return;
    }
    _pKeyListForSetting().EnsureKeyData(key, valueType, params);
    std::invoke(setter, *params._pBackend(), GetFullKey(key, params), std::move(value));
}

bool SaveDataGroup::GetBool(std::string_view key, bool defaultValue)
{
    return Get(key, defaultValue, &ISaveDataBackend::GetBool);
}

int SaveDataGroup::GetInt(std::string_view key, int defaultValue)
{
    return Get(key, defaultValue, &ISaveDataBackend::GetInt);
}

int64_t SaveDataGroup::GetLong(std::string_view key, int64_t defaultValue)
{
    return Get(key, defaultValue, &ISaveDataBackend::GetLong);
}

uint64_t SaveDataGroup::GetULong(std::string_view key, uint64_t defaultValue)
{
    return Get(key, defaultValue, &ISaveDataBackend::GetULong);
}

float SaveDataGroup::GetFloat(std::string_view key, float defaultValue)
{
    return Get(key, defaultValue, &ISaveDataBackend::GetFloat);
}

double SaveDataGroup::GetDouble(std::string_view key, double defaultValue)
{
    return Get(key, defaultValue, &ISaveDataBackend::GetDouble);
}

std::string SaveDataGroup::GetString(std::string_view key, std::string_view defaultValue)
{
    return FindString(key).value_or(std::string(defaultValue));
}

DateTime SaveDataGroup::GetDateTime(std::string_view key, DateTime defaultValue)
{
    return Get(key, defaultValue, SaveDataBackendExtensions::GetDateTime);
}

std::optional<std::string> SaveDataGroup::FindString(std::string_view key)
{
    return Get(key, std::optional<std::string>(), &ISaveDataBackend::GetString);
}

void SaveDataGroup::SetBool(std::string_view key, bool value)
{
    Set("SetBool", key, BOOL, value, &ISaveDataBackend::SetBool);
}

void SaveDataGroup::SetInt(std::string_view key, int value)
{
    Set("SetInt", key, INT, value, &ISaveDataBackend::SetInt);
}

void SaveDataGroup::SetLong(std::string_view key, int64_t value)
{
    Set("SetLong", key, LONG, value, &ISaveDataBackend::SetLong);
}

void SaveDataGroup::SetULong(std::string_view key, uint64_t value)
{
    Set("SetULong", key, ULONG, value, &ISaveDataBackend::SetULong);
}

void SaveDataGroup::SetFloat(std::string_view key, float value)
{
    Set("SetFloat", key, FLOAT, value, &ISaveDataBackend::SetFloat);
}

void SaveDataGroup::SetDouble(std::string_view key, double value)
{
    Set("SetDouble", key, DOUBLE, value, &ISaveDataBackend::SetDouble);
}

void SaveDataGroup::SetString(std::string_view key, std::string_view value)
{
    Set("SetString", key, STRING, std::string(value), &ISaveDataBackend::SetString);
}

void SaveDataGroup::SetDateTime(std::string_view key, DateTime value)
{
    Set("SetDateTime", key, DATE_TIME, value, SaveDataBackendExtensions::SetDateTime);
}

void SaveDataGroup::DeleteKey(std::string_view key)
{
    if (!_pBackend())
        return;
    if (const auto entry = _keyList->FindKeyData(key, _backendParams)) {
        _pBackend()->DeleteKey(entry->_fullKey);
        _keyList->RemoveKeyData(key);
    }
}

void SaveDataGroup::DeleteAll()
{
    // The backend comes first, because emptying the list would leave no record of which keys to
    // delete.
    DeleteAllFromBackend(_keyList->Keys(), _backendParams);
    _keyList->RemoveAllKeyData();
}

void SaveDataGroup::DeleteAllFromBackend(std::span<const std::string> keys, const BackendParams& backendParams)
{
    if (!backendParams._pBackend())
        return;
    for (const std::string& key : keys)
        backendParams._pBackend()->DeleteKey(GetFullKey(key, backendParams));
}

int SaveDataGroup::CountKeys()
{
    return _keyList->GetKeyCount(_backendParams);
}

void SaveDataGroup::Save(DOnLoadSaveResult onResult)
{
    // The caller's callback may delete the group, so `_alive` is checked after it and before the
    // event.
    const auto report = [this, alive = std::weak_ptr(_alive), onResult](bool success) {
        onResult(success);
        if (!alive.expired())
            _OnSaveResult.Raise(success);
    };
    // This copy keeps the target fixed even if an `_OnSave` subscriber switches the backend.
    const SaveDataBackendPtr backend = _pBackend();
    if (!backend) {
        report(false);
        return;
    }
    _OnSave.Raise();
    backend->Save(report);
}

void SaveDataGroup::Load(DOnLoadSaveResult onResult)
{
    const auto report = [this, alive = std::weak_ptr(_alive), onResult](bool success) {
        if (!alive.expired()) {
            // Cleared before `onResult`, which may lead to `CheckSetNextBackend`, and that starts
            // nothing during a load. `InitKeyData` comes before it too, because `OnSwitchLoaded`
            // counts the new backend's keys.
            _isLoading = false;
            if (success)
                InitKeyData();
            else
                Log::Error("{}Load.OnResult: False", LogTag());
        }
        onResult(success);
        // A switch that was asked for during a plain load has no other switch to start it.
        if (!alive.expired() && _runningSwitches == 0)
            CheckSetNextBackend();
    };
    const SaveDataBackendPtr backend = _pBackend();
    if (!backend) {
        // Having no backend counts as a successful load with an empty key list, so a switch to
        // none can complete.
        report(true);
        return;
    }
    // Set before the call, since a backend may answer at once and `report` then clears it; set
    // afterwards, it would stay true.
    _isLoading = true;
    backend->Load(report);
}

SaveDataGroup::KeyListPtr SaveDataGroup::NewKeyList()
{
    return std::make_shared<KeyList>(*this, [this] { OnKeyListChanged(); });
}

void SaveDataGroup::InitKeyData()
{
    _keyList = NewKeyList();
    if (!_pBackend())
        return;
    // Read straight from the backend, because `Get` would find the fresh list empty and return its
    // default.
    const std::string stored = _pBackend()->GetString(GetFullKey(KEY_LIST_KEY, _backendParams), "").value_or("");
    if (stored.empty())
        return;

    _keyList->BeginChange();
    _keyList->Deserialize(stored, _backendParams);
    _keyList->Validate(_backendParams);
    _keyList->EndChange();
}

// Storing through `SetString` makes the list follow the side being written: during `CopyTo` it
// lands on the target backend, not on the group's own.
void SaveDataGroup::OnKeyListChanged()
{
    // The write lists the list's own key, so the stored text names that key only from the next change on.
    const std::string serialized = _keyList->Serialize();
    if (!serialized.empty())
        SetString(KEY_LIST_KEY, serialized);
}

} // namespace BrellowEngine
