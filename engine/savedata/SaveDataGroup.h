#pragma once

#include "engine/lifecycle/flow/JobCounter.h"
#include "engine/savedata/BackendParams.h"

#include <deque>
#include <variant>

namespace BrellowEngine {

/// A named set of typed keys on one backend. The group lists its keys and their types in a value of its own, so it
/// can count, copy and delete them on a backend that cannot be enumerated, and take them along to an empty backend.
class SaveDataGroup {
public:
    using BackendParams = BrellowEngine::BackendParams;

    enum class EValueType { UNKNOWN = -1, NULL_, INT, FLOAT, STRING, BOOL, LONG, ULONG, DOUBLE, DATE_TIME };
    struct ValueTypeData {
        EValueType _valueType;
        std::string_view _serializedTypeId;
    };
    struct KeyData;
    class KeyList;

    static constexpr std::string_view KEY_LIST_KEY = "SDGKLK";
    static constexpr char KEY_LIST_KEY_SEPARATOR = ';';
    static constexpr char KEY_LIST_TYPE_SEPARATOR = ':';

    static const ValueTypeData* GetValueTypeData(EValueType valueType);
    static const ValueTypeData* GetValueTypeData(std::string_view serializedValueTypeid);
    /// Throws for a key that would not survive in the key list.
    static void ValidateKey(std::string_view key);

    /// Passes through the backends of `backendHistory` first, so that keys left on any of them come along.
    SaveDataGroup(std::string groupId, const BackendParams& backendParams,
                  std::span<const BackendParams> backendHistory = {});
    ~SaveDataGroup();

    const std::string& _pGroupId() const { return _groupId; }
    const BackendParams& _pBackendParams() const { return _backendParams; }
    const SaveDataBackendPtr& _pBackend() const { return _backendParams._pBackend(); }
    /// No backend switch is running or waiting.
    bool _pHasLoaded() const { return _hasLoaded; }
    bool _pIsLoading() const { return _isLoading; }
    bool _pIsMigrating() const { return _isMigrating; }
    std::string ToString() const { return "SaveDataGroup:" + _groupId; }

    bool HasKey(std::string_view key);

    bool GetBool(std::string_view key, bool defaultValue = false);
    int GetInt(std::string_view key, int defaultValue = 0);
    int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    uint64_t GetULong(std::string_view key, uint64_t defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0);
    double GetDouble(std::string_view key, double defaultValue = 0);
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    DateTime GetDateTime(std::string_view key, DateTime defaultValue = {});

    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, int value);
    void SetLong(std::string_view key, int64_t value);
    void SetULong(std::string_view key, uint64_t value);
    void SetFloat(std::string_view key, float value);
    void SetDouble(std::string_view key, double value);
    void SetString(std::string_view key, std::string_view value);
    void SetDateTime(std::string_view key, DateTime value);

    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// The listed keys, without the list's own.
    int CountKeys();

    void Save(DOnLoadSaveResult onResult = {});
    void Load(DOnLoadSaveResult onResult = {});

    void SetBackend(const BackendParams& backendParams);
    void OnDefaultBackendChanged();

    /// One `key|TYPE|value` line for each key of known type.
    std::string Serialize();
    void Deserialize(std::string_view serialized);
    void CopyTo(SaveDataBackendPtr copyToBackend, bool isPrefixKeysInCopyToBackend);
    /// Reads this group's listed keys from the other backend.
    void CopyFrom(SaveDataBackendPtr copyFromBackend, bool isPrefixKeysInCopyFromBackend);

    /// There is no save server: these three only answer.
    void UploadToServer(std::string_view tag, Callback<> onComplete);
    void SearchServer(std::string_view deviceID, std::string_view userID, std::string_view tag, int resultsPerPage,
                      int pageIdx, Callback<> onResult);
    void DownloadFromServer(std::string_view saveDataId, Callback<> onComplete);

    Event<> _OnSave;
    Event<bool> _OnSaveResult;
    /// Raised whenever all backend switches have finished.
    Event<> _OnLoaded;
    /// Like `_OnLoaded`, but each subscriber is called only once.
    Event<> _OnNextLoaded;

private:
    using Value = std::variant<int, float, std::string, bool, int64_t, uint64_t, double, DateTime>;
    using KeyListPtr = std::shared_ptr<KeyList>;
    struct Entry {
        std::string key;
        EValueType valueType;
        Value value;
    };

    static std::string_view NameOf(EValueType valueType);
    std::string LogTag() const;
    std::string GetFullKey(std::string_view key, const BackendParams& backendParams) const;

    // While a copy runs, reads or writes go to its other side.
    const BackendParams& _pBackendParamsForGetting() const;
    const BackendParams& _pBackendParamsForSetting() const;
    KeyList& _pKeyListForGetting() const;
    KeyList& _pKeyListForSetting() const;

    template <class T, class Getter>
    T Get(std::string_view key, T defaultValue, Getter getter);
    template <class T, class Setter>
    void Set(std::string_view operation, std::string_view key, EValueType valueType, T value, Setter setter);
    std::optional<std::string> FindString(std::string_view key);

    KeyListPtr NewKeyList();
    void InitKeyData();
    void OnKeyListChanged();

    void SetBackendNow(const BackendParams& backendParams);
    void SetBackendLater(const BackendParams& backendParams);
    void CheckSetNextBackend();
    void OnSwitchLoaded(const KeyListPtr& oldKeyList, const BackendParams& oldParams);
    void CompleteSwitch();
    void FailSwitch(std::string_view step) const;
    void OnEndLoadJobs();

    std::optional<Value> GetValue(std::string_view key, EValueType valueType);
    void SetValue(std::string_view key, EValueType valueType, const Value& value);
    std::optional<Value> ParseValue(std::string_view valueStr, EValueType valueType) const;
    std::vector<Entry> ReadEntries();
    std::optional<Entry> ReadEntry(const std::string& key);
    bool DeserializeEntry(std::string_view serialized);

    void CopyTo(KeyListPtr copyToKeyList, const BackendParams& copyToBackendParams);
    /// These two give the keys that were copied.
    std::vector<std::string> CopyValues();
    std::vector<std::string> CopyFrom(KeyListPtr copyFromKeyList, const BackendParams& copyFromBackendParams);
    void BeginMigration() { _isMigrating = true; }
    void EndMigration() { _isMigrating = false; }
    void MigrateFrom(KeyListPtr keyList, const BackendParams& backendParams, DOnLoadSaveResult onResult);
    void MoveKeys(KeyListPtr keyList, const BackendParams& backendParams, DOnLoadSaveResult onResult);
    void DeleteAllFromBackend(std::span<const std::string> keys, const BackendParams& backendParams);

    std::string _groupId;
    BackendParams _backendParams;
    std::deque<BackendParams> _backendParamsQueue;
    KeyListPtr _keyList;
    JobCounter _loadJobs;
    BackendParams _copyFromBackendParams;
    BackendParams _copyToBackendParams;
    KeyListPtr _copyFromKeyList;
    KeyListPtr _copyToKeyList;
    int _runningSwitches = 0;
    bool _hasLoaded = false;
    bool _isLoading = false;
    bool _isMigrating = false;
    Subscription _waitForOldBackend;
    /// A backend may answer after the group was deleted; its callbacks watch this.
    std::shared_ptr<bool> _alive = std::make_shared<bool>();
};

} // namespace BrellowEngine
