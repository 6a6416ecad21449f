#pragma once

#include "engine/savedata/BackendParams.h"

namespace BrellowEngine {

class SaveDataGroup;
using SaveDataGroupPtr = std::shared_ptr<SaveDataGroup>;

/// Everything that outlives a run, as typed values under text keys. Without a group, an operation acts on the global
/// group. Managers write their state when `_pOnSave` is raised; the app's first open loads, and every close saves.
class SaveDataFacade {
public:
    using Group = const SaveDataGroupPtr&;
    using DOnCreateGroup = std::function<void(Group)>;

    static constexpr std::string_view GLOBAL_GROUP_ID = "global";

    /// Raised just before the groups are stored: what a handler writes is part of this save.
    inline static Event<> _pOnSave;
    inline static Event<> _pOnLoaded;

    /// The load hook: ties saving and loading to the app's opens and closes.
    static void InitOnLoad();

    static bool _pHasLoaded();
    static void TriggerOnLoadedEvent();

    static bool HasKey(std::string_view key, Group group = {});

    static bool GetBool(std::string_view key, bool defaultValue = false, Group group = {});
    static int GetInt(std::string_view key, int defaultValue = 0, Group group = {});
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0, Group group = {});
    static uint64_t GetULong(std::string_view key, uint64_t defaultValue = 0, Group group = {});
    static float GetFloat(std::string_view key, float defaultValue = 0, Group group = {});
    static double GetDouble(std::string_view key, double defaultValue = 0, Group group = {});
    static std::string GetString(std::string_view key, std::string_view defaultValue = "", Group group = {});
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue = {}, Group group = {});

    static void SetBool(std::string_view key, bool value, Group group = {});
    static void SetInt(std::string_view key, int value, Group group = {});
    static void SetLong(std::string_view key, int64_t value, Group group = {});
    static void SetULong(std::string_view key, uint64_t value, Group group = {});
    static void SetFloat(std::string_view key, float value, Group group = {});
    static void SetDouble(std::string_view key, double value, Group group = {});
    static void SetString(std::string_view key, std::string_view value, Group group = {});
    static void SetDateTime(std::string_view key, DateTime value, Group group = {});

    static void DeleteKey(std::string_view key, Group group = {});
    /// Without a group, this and the next two act on every group.
    static void DeleteAll(Group group = {});
    static int CountKeys(Group group = {});
    static void CopyTo(const SaveDataBackendPtr& copyToBackend, bool isPrefixKeysInCopyToBackend, Group group = {});

    /// Both cover every group, and answer true only when all of them succeeded.
    static void Save(DOnLoadSaveResult onResult = {});
    static void Load(DOnLoadSaveResult onResult = {});

    static SaveDataGroupPtr FindSaveDataGroup(std::string_view groupID);
    static SaveDataGroupPtr CreateSaveDataGroup(std::string_view groupID,
                                                const BackendParams& backendParams = BackendParams::DEFAULT_GROUP,
                                                std::span<const BackendParams> backendHistory = {});
    static SaveDataGroupPtr FindOrCreateSaveDataGroup(std::string_view groupID, const DOnCreateGroup& onCreate = {});
    /// An existing group is switched to `backendParams`.
    static SaveDataGroupPtr FindOrCreateSaveDataGroup(std::string_view groupID, const BackendParams& backendParams,
                                                      std::span<const BackendParams> backendHistory,
                                                      const DOnCreateGroup& onCreate = {});
    static void DeleteSaveDataGroup(std::string_view groupID);

    static const SaveDataBackendPtr& _pDefaultBackend();
    /// Groups that follow the default switch over, and take their keys along when the new backend has none of them.
    static void SetDefaultBackend(SaveDataBackendPtr backend);
    static void SetGlobalBackend(const BackendParams& backendParams);

    /// While an accessor holds the lock, writes, saves and loads are refused to everybody. The holder has the two
    /// operations below.
    static bool RequestExclusiveAccess(const void* accessor);
    static bool ReleaseExclusiveAccess(const void* accessor);
    static void Load(const void* exclusiveAccessor, DOnLoadSaveResult onResult);
    static void DeleteAll(const void* exclusiveAccessor, Group group);
};

} // namespace BrellowEngine
