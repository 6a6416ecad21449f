#pragma once

#include "engine/lifecycle/prefs/PlayerPrefsValue.h"
#include "engine/savedata/remote/SaveDataBuffer.h"

namespace BrellowEngine {

class IReadOnlySignInService;

/// The base of backends that keep their values in a remote store, as one text for each user. It runs one transfer at
/// a time, and can keep a local copy for when the store is out of reach. A subclass supplies the transfers.
class SaveDataBackend_RemoteSaveSerializedBase : public ISaveDataBackend, private SaveDataBuffer::ILoadSaveHandler {
public:
    enum class ELoadSaveResult { FAIL, SUCCESS_LOCAL, SUCCESS_REMOTE };
    using DOnResult = Callback<ELoadSaveResult>;
    using DOnRemoteSaveImplResult = Callback<bool>;
    using DOnRemoteLoadImplResult = Callback<bool, const std::optional<std::string>&>;

    std::string _pSaveDataBackendId() const override { return _saveDataBackendId; }
    bool _pIsAccessible() const override;
    Event<>& _pOnAccessibleStateChanged() override;

    bool HasKey(std::string_view key) override { return Buffer().HasKey(key); }
    void DeleteKey(std::string_view key) override { Buffer().DeleteKey(key); }

    bool GetBool(std::string_view key, bool defaultValue) override { return Buffer().GetBool(key, defaultValue); }
    int GetInt(std::string_view key, int defaultValue) override { return Buffer().GetInt(key, defaultValue); }
    int64_t GetLong(std::string_view key, int64_t defaultValue) override { return Buffer().GetLong(key, defaultValue); }
    uint64_t GetULong(std::string_view key, uint64_t defaultValue) override
    {
        return Buffer().GetULong(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue) override { return Buffer().GetFloat(key, defaultValue); }
    double GetDouble(std::string_view key, double defaultValue) override
    {
        return Buffer().GetDouble(key, defaultValue);
    }
    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) override
    {
        return Buffer().GetString(key, defaultValue);
    }

    void SetBool(std::string_view key, bool value) override { Buffer().SetBool(key, value); }
    void SetInt(std::string_view key, int value) override { Buffer().SetInt(key, value); }
    void SetLong(std::string_view key, int64_t value) override { Buffer().SetLong(key, value); }
    void SetULong(std::string_view key, uint64_t value) override { Buffer().SetULong(key, value); }
    void SetFloat(std::string_view key, float value) override { Buffer().SetFloat(key, value); }
    void SetDouble(std::string_view key, double value) override { Buffer().SetDouble(key, value); }
    void SetString(std::string_view key, std::optional<std::string> value) override { Buffer().SetString(key, value); }

    void Load(DOnLoadSaveResult onResult) override { Buffer().Load(std::move(onResult)); }
    void Save(DOnLoadSaveResult onResult) override { Buffer().Save(std::move(onResult)); }

protected:
    /// Without a sign-in service the user is the tracking id. A service must outlive the backend.
    SaveDataBackend_RemoteSaveSerializedBase(std::string saveDataBackendId, IReadOnlySignInService* signInService,
                                             bool doLocalCaching);

    IReadOnlySignInService* _pSignInService() const { return _signInService; }
    const std::optional<std::string>& _pCurrentUserId();

    /// Each calls `onResult` exactly once, at once or later. A load that finds nothing stored succeeds without a text.
    virtual void RemoteSaveImpl(const std::string& serializedData, DOnRemoteSaveImplResult onResult) = 0;
    virtual void RemoteLoadImpl(DOnRemoteLoadImplResult onResult) = 0;
    /// The user has changed: a subclass drops its own copies.
    virtual void OnClearCache() {}

private:
    enum class ELoadSaveOp { NONE, LOAD, SAVE };

    void Load(SaveDataBuffer& buffer, DOnLoadSaveResult onResult) override;
    void Save(SaveDataBuffer& buffer, DOnLoadSaveResult onResult) override;

    /// The buffer, once it is certain to hold no other user's values.
    SaveDataBuffer& Buffer();
    void CheckUser();
    std::optional<std::string> ReadLocalCache() const;
    void WriteLocalCache(const std::string& text);
    bool FillBuffer(const std::optional<std::string>& text);

    void LoadWhole(DOnResult onResult);
    void SaveWhole(DOnResult onResult);
    void StartSave();
    void StartLoad();
    void StartQueued();
    void OnRemoteSaved(bool success);

    std::string _saveDataBackendId;
    IReadOnlySignInService* _signInService;
    std::optional<std::string> _currUserId;
    /// Tells a transfer's result whether it is still that of the current user.
    int _userChanges = 0;
    SaveDataBuffer _saveDataBuffer;

    ELoadSaveOp _currOp = ELoadSaveOp::NONE;
    bool _isRemoteLoadQueued = false;
    /// Only the newest waiting save is kept.
    std::optional<std::string> _queuedRemoteSaveData;
    Event<bool> _onQueuedSaveResult;
    Event<bool> _onRemoteSaveResult;
    Event<bool, const std::optional<std::string>&> _onRemoteLoadResult;

    bool _isLocalCacheEnabled;
    PlayerPrefsValue<std::string> _localCache;
    PlayerPrefsValue<std::string> _localCacheOwner;

    /// Owns the callbacks that subclasses and the sign-in service hold.
    Tracked _lifetime;
};

} // namespace BrellowEngine
