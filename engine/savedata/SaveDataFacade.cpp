/*
 * Routes typed reads and writes to the given group or else the global one, and runs saves and
 * loads over all groups. The setters, deletions, saves and loads first check a single lock, whose
 * holder uses the overloads that take its pointer. InitOnLoad ties the first app open to a load
 * and each close to a save. Save raises its event before the groups store, and a load raises its
 * event once every group has succeeded.
 */
#include "engine/savedata/SaveDataFacade.h"

#include "engine/lifecycle/app/AppOpenCloseEvents.h"
#include "engine/savedata/SaveDataBackend_PlayerPrefs.h"
#include "engine/savedata/SaveDataGroup.h"

#include <functional>

namespace BrellowEngine {
namespace {

constexpr std::string_view LOG_TAG = "[SaveDataFacade] ";

// Set by the first load that succeeds in every group, and not reset by a later failure.
bool _hasLoaded = false;
// Null means unlocked. The pointer is only compared, so it serves as an identity and keeps nothing
// alive.
const void* _exclusiveAccessor = nullptr;

SaveDataBackendPtr& DefaultBackend()
{
    static SaveDataBackendPtr backend = std::make_shared<SaveDataBackend_PlayerPrefs>();
    return backend;
}

const SaveDataGroupPtr& GlobalData()
{
    static const auto group =
        std::make_shared<SaveDataGroup>(std::string(SaveDataFacade::GLOBAL_GROUP_ID), BackendParams::DEFAULT_GLOBAL);
    return group;
}

/// In the order of their creation. There are only a handful.
std::vector<SaveDataGroupPtr>& ExtGroups()
{
    static std::vector<SaveDataGroupPtr> groups;
    return groups;
}

SaveDataGroup& OrGlobal(SaveDataFacade::Group group)
{
    return group ? *group : *GlobalData();
}

std::vector<SaveDataGroupPtr> AllGroups()
{
    // A copy, global group first, so that a callback may create or delete groups while a caller
    // loops.
    std::vector groups{GlobalData()};
    groups.insert(groups.end(), ExtGroups().begin(), ExtGroups().end());
    return groups;
}

std::vector<SaveDataGroupPtr> OrAll(SaveDataFacade::Group group)
{
    // Null means every group here, unlike in OrGlobal.
    return group ? std::vector{group} : AllGroups();
}

// Refuses the lock's holder too, who has to use the overloads that take an accessor.
bool CheckUnlocked(std::string_view operation)
{
    if (_exclusiveAccessor)
        Log::Error("{}{}: Save data is locked!", LOG_TAG, operation);
    return !_exclusiveAccessor;
}

/// `operation` names the write in the refusal.
template <class Value>
void WriteUnlocked(void (SaveDataGroup::*set)(std::string_view, Value), std::string_view operation,
                   std::string_view key, Value value, SaveDataFacade::Group group)
{
    if (CheckUnlocked(operation))
        std::invoke(set, OrGlobal(group), key, value);
}

// A null accessor fails in either state: unlocked data is refused first, and a held lock is not
// null.
bool CheckLockedTo(const void* accessor, std::string_view operation)
{
    if (!_exclusiveAccessor)
        Log::Error("{}{}: Save data is not locked!", LOG_TAG, operation);
    else if (_exclusiveAccessor != accessor)
        Log::Error("{}{}: Save data is locked to another accessor", LOG_TAG, operation);
    return _exclusiveAccessor && _exclusiveAccessor == accessor;
}

/// Starts a load or save on every group, and answers once, after the last of them.
void RunOnAllGroups(void (SaveDataGroup::*operation)(DOnLoadSaveResult), DOnLoadSaveResult onResult)
{
    // Shared, because a group may answer after this function has returned.
    const auto allSuccess = std::make_shared<bool>(true);
    const auto jobs = std::make_shared<JobCounter>([allSuccess, onResult] { onResult(*allSuccess); });

    // Keeps the count above zero while the groups start. With two groups that answer at once it
    // runs 1, 2, 1, 2, 1, 0 and answers once; without this job it would reach 0 after each group
    // and answer twice.
    jobs->BeginJob();
    for (const SaveDataGroupPtr& group : AllGroups()) {
        jobs->BeginJob();
        // Each group must call back exactly once: a missing call leaves the result pending, and a
        // second would end another group's job.
        std::invoke(operation, group, [allSuccess, jobs](bool success) {
            *allSuccess = *allSuccess && success;
            // Comes after the result is noted, since ending the last job reads it.
            jobs->EndJob();
        });
    }
    jobs->EndJob();
}

void _Load(DOnLoadSaveResult onResult)
{
    RunOnAllGroups(&SaveDataGroup::Load, [onResult](bool success) {
        if (success) {
            // Set before the event, so that its handlers already see _pHasLoaded() as true; a
            // failed load raises no event.
            _hasLoaded = true;
            SaveDataFacade::_pOnLoaded.Raise();
        }
        onResult(success);
    });
}

// Does not check the lock; the two public overloads do so, each in its own way.
void _DeleteAll(SaveDataFacade::Group group)
{
    for (const SaveDataGroupPtr& each : OrAll(group))
        each->DeleteAll();
}

void OnFirstAppOpen()
{
    // Unsubscribes first, so that later opens do not load again.
    AppOpenCloseEvents::_pOnAppOpen.Remove(OnFirstAppOpen);
    SaveDataFacade::Load();
}

void OnAppClose()
{
    // Goes through the lock check, so a close while the data is locked stores nothing.
    SaveDataFacade::Save();
}

} // namespace

void SaveDataFacade::InitOnLoad()
{
    GlobalData();
    if (AppOpenCloseEvents::_pHasHandledAppOpen()) {
        Log::Error("{}InitOnLoad: Unexpected already handled app open", LOG_TAG);
        // The first open has passed and will not trigger the handler, so the load is made at once.
        Load();
    } else {
        AppOpenCloseEvents::_pOnAppOpen.Add(OnFirstAppOpen);
    }
    AppOpenCloseEvents::_pOnAppClose.Add(OnAppClose);
}

bool SaveDataFacade::_pHasLoaded()
{
    return _hasLoaded;
}

// Only raises the event: nothing is loaded, and _pHasLoaded() is not changed here.
void SaveDataFacade::TriggerOnLoadedEvent()
{
    _pOnLoaded.Raise();
}

bool SaveDataFacade::HasKey(std::string_view key, Group group)
{
    // Reads are not subject to the lock, here or in the getters below.
    return OrGlobal(group).HasKey(key);
}

bool SaveDataFacade::GetBool(std::string_view key, bool defaultValue, Group group)
{
    return OrGlobal(group).GetBool(key, defaultValue);
}

int SaveDataFacade::GetInt(std::string_view key, int defaultValue, Group group)
{
    return OrGlobal(group).GetInt(key, defaultValue);
}

int64_t SaveDataFacade::GetLong(std::string_view key, int64_t defaultValue, Group group)
{
    return OrGlobal(group).GetLong(key, defaultValue);
}

uint64_t SaveDataFacade::GetULong(std::string_view key, uint64_t defaultValue, Group group)
{
    return OrGlobal(group).GetULong(key, defaultValue);
}

float SaveDataFacade::GetFloat(std::string_view key, float defaultValue, Group group)
{
    return OrGlobal(group).GetFloat(key, defaultValue);
}

double SaveDataFacade::GetDouble(std::string_view key, double defaultValue, Group group)
{
    return OrGlobal(group).GetDouble(key, defaultValue);
}

std::string SaveDataFacade::GetString(std::string_view key, std::string_view defaultValue, Group group)
{
    return OrGlobal(group).GetString(key, defaultValue);
}

DateTime SaveDataFacade::GetDateTime(std::string_view key, DateTime defaultValue, Group group)
{
    return OrGlobal(group).GetDateTime(key, defaultValue);
}

void SaveDataFacade::SetBool(std::string_view key, bool value, Group group)
{
    // This and the setters below share one check; while locked, they log the name given and drop
    // the value.
    WriteUnlocked(&SaveDataGroup::SetBool, "SetBool", key, value, group);
}

void SaveDataFacade::SetInt(std::string_view key, int value, Group group)
{
    WriteUnlocked(&SaveDataGroup::SetInt, "SetInt", key, value, group);
}

void SaveDataFacade::SetLong(std::string_view key, int64_t value, Group group)
{
    WriteUnlocked(&SaveDataGroup::SetLong, "SetLong", key, value, group);
}

void SaveDataFacade::SetULong(std::string_view key, uint64_t value, Group group)
{
    WriteUnlocked(&SaveDataGroup::SetULong, "SetULong", key, value, group);
}

void SaveDataFacade::SetFloat(std::string_view key, float value, Group group)
{
    WriteUnlocked(&SaveDataGroup::SetFloat, "SetFloat", key, value, group);
}

void SaveDataFacade::SetDouble(std::string_view key, double value, Group group)
{
    WriteUnlocked(&SaveDataGroup::SetDouble, "SetDouble", key, value, group);
}

void SaveDataFacade::SetString(std::string_view key, std::string_view value, Group group)
{
    WriteUnlocked(&SaveDataGroup::SetString, "SetString", key, value, group);
}

void SaveDataFacade::SetDateTime(std::string_view key, DateTime value, Group group)
{
    WriteUnlocked(&SaveDataGroup::SetDateTime, "SetDateTime", key, value, group);
}

void SaveDataFacade::DeleteKey(std::string_view key, Group group)
{
    if (CheckUnlocked("DeleteKey"))
        OrGlobal(group).DeleteKey(key);
}

void SaveDataFacade::DeleteAll(Group group)
{
    if (CheckUnlocked("DeleteAll"))
        _DeleteAll(group);
}

// The counterpart for the holder: it needs the very lock that makes the other overload refuse.
void SaveDataFacade::DeleteAll(const void* exclusiveAccessor, Group group)
{
    if (CheckLockedTo(exclusiveAccessor, "DeleteAll"))
        _DeleteAll(group);
}

int SaveDataFacade::CountKeys(Group group)
{
    int count = 0;
    for (const SaveDataGroupPtr& each : OrAll(group))
        count += each->CountKeys();
    return count;
}

void SaveDataFacade::CopyTo(const SaveDataBackendPtr& copyToBackend, bool isPrefixKeysInCopyToBackend, Group group)
{
    for (const SaveDataGroupPtr& each : OrAll(group))
        each->CopyTo(copyToBackend, isPrefixKeysInCopyToBackend);
}

void SaveDataFacade::Save(DOnLoadSaveResult onResult)
{
    // Checked before the event, so a refused save does not make handlers write their state, and
    // the caller still gets its answer.
    if (!CheckUnlocked("Save")) {
        onResult(false);
        return;
    }
    _pOnSave.Raise();
    RunOnAllGroups(&SaveDataGroup::Save, std::move(onResult));
}

void SaveDataFacade::Load(DOnLoadSaveResult onResult)
{
    if (CheckUnlocked("Load"))
        _Load(std::move(onResult));
    else
        onResult(false);
}

void SaveDataFacade::Load(const void* exclusiveAccessor, DOnLoadSaveResult onResult)
{
    if (CheckLockedTo(exclusiveAccessor, "Load"))
        _Load(std::move(onResult));
    else
        onResult(false);
}

SaveDataGroupPtr SaveDataFacade::FindSaveDataGroup(std::string_view groupID)
{
    // The global group is not among those searched.
    const auto found = std::ranges::find(ExtGroups(), groupID, &SaveDataGroup::_pGroupId);
    return found == ExtGroups().end() ? nullptr : *found;
}

SaveDataGroupPtr SaveDataFacade::CreateSaveDataGroup(std::string_view groupID, const BackendParams& backendParams,
                                                     std::span<const BackendParams> backendHistory)
{
    if (!CheckUnlocked("CreateSaveDataGroup"))
        return nullptr;
    if (SaveDataGroupPtr existing = FindSaveDataGroup(groupID)) {
        Log::Error("{}CreateSaveDataGroup: Group already exists:{}", LOG_TAG, groupID);
        // The existing group comes back as it is, and the given parameters are ignored.
        return existing;
    }
    return ExtGroups().emplace_back(
        std::make_shared<SaveDataGroup>(std::string(groupID), backendParams, backendHistory));
}

SaveDataGroupPtr SaveDataFacade::FindOrCreateSaveDataGroup(std::string_view groupID, const DOnCreateGroup& onCreate)
{
    // An existing group with other parameters is thus switched to DEFAULT_GROUP.
    return FindOrCreateSaveDataGroup(groupID, BackendParams::DEFAULT_GROUP, {}, onCreate);
}

SaveDataGroupPtr SaveDataFacade::FindOrCreateSaveDataGroup(std::string_view groupID, const BackendParams& backendParams,
                                                           std::span<const BackendParams> backendHistory,
                                                           const DOnCreateGroup& onCreate)
{
    if (SaveDataGroupPtr existing = FindSaveDataGroup(groupID)) {
        if (!BackendParams::Equals(existing->_pBackendParams(), backendParams))
            existing->SetBackend(backendParams);
        return existing;
    }
    SaveDataGroupPtr created = CreateSaveDataGroup(groupID, backendParams, backendHistory);
    // Null while the data is locked; onCreate runs for new groups only, not for found ones.
    if (created && onCreate)
        onCreate(created);
    return created;
}

void SaveDataFacade::DeleteSaveDataGroup(std::string_view groupID)
{
    if (_exclusiveAccessor) {
        Log::Error("{}Save data is locked!", LOG_TAG);
        return;
    }
    // A copy of the pointer, so that the group outlives its removal from the list below. Other
    // holders may keep the object alive, though its ID is no longer found.
    if (const SaveDataGroupPtr group = FindSaveDataGroup(groupID)) {
        group->DeleteAll();
        std::erase(ExtGroups(), group);
    }
}

const SaveDataBackendPtr& SaveDataFacade::_pDefaultBackend()
{
    return DefaultBackend();
}

void SaveDataFacade::SetDefaultBackend(SaveDataBackendPtr backend)
{
    if (backend == DefaultBackend())
        return;
    // Taken first, so that the global group exists on the old default and has something to move.
    const std::vector<SaveDataGroupPtr> groups = AllGroups();
    // Replaced before the groups are told, so that they can read the new one from
    // _pDefaultBackend().
    DefaultBackend() = std::move(backend);
    for (const SaveDataGroupPtr& group : groups)
        group->OnDefaultBackendChanged();
}

void SaveDataFacade::SetGlobalBackend(const BackendParams& backendParams)
{
    GlobalData()->SetBackend(backendParams);
}

bool SaveDataFacade::RequestExclusiveAccess(const void* accessor)
{
    if (!accessor) {
        Log::Error("{}RequestExclusiveAccess: Null accessor", LOG_TAG);
        return false;
    }
    // Requests do not nest: a holder that asks twice gets true twice, and a single release frees
    // the lock. Another accessor gets false and the lock stays as it was.
    if (!_exclusiveAccessor)
        _exclusiveAccessor = accessor;
    return _exclusiveAccessor == accessor;
}

bool SaveDataFacade::ReleaseExclusiveAccess(const void* accessor)
{
    if (!accessor) {
        Log::Error("{}ReleaseExclusiveAccess: Null accessor", LOG_TAG);
        return false;
    }
    if (_exclusiveAccessor == accessor)
        _exclusiveAccessor = nullptr;
    // Tells whether the data is now unlocked: true also when nobody held the lock, false when
    // another accessor does.
    return !_exclusiveAccessor;
}

} // namespace BrellowEngine
