// How a group changes its backend, and takes its keys along.

#include "engine/savedata/KeyList.h"

namespace BrellowEngine {

void SaveDataGroup::SetBackend(const BackendParams& backendParams)
{
    if (_isLoading || !_backendParamsQueue.empty())
        SetBackendLater(backendParams);
    else
        SetBackendNow(backendParams);
}

void SaveDataGroup::OnDefaultBackendChanged()
{
    if (!_backendParams._pUseDefaultBackend())
        return;
    // Staying on the previous default makes the new one a switch like any other.
    _backendParams.SetToNonDefaultBackend();
    SetBackend(BackendParams::DefaultBackend(_backendParams._pIsPrefixKeys()));
}

// Drops a request only if it equals the last one waiting: A, A queues one switch, but A, B, A
// queues three. The job begun here keeps the group from counting as loaded while the request
// waits.
void SaveDataGroup::SetBackendLater(const BackendParams& backendParams)
{
    if (!_backendParamsQueue.empty() && BackendParams::Equals(_backendParamsQueue.back(), backendParams))
        return;
    _loadJobs.BeginJob();
    _backendParamsQueue.push_back(backendParams);
}

void SaveDataGroup::CheckSetNextBackend()
{
    while (!_isLoading && _runningSwitches == 0 && !_backendParamsQueue.empty()) {
        const BackendParams next = _backendParamsQueue.front();
        // Removed before the switch starts, because a backend that answers at once leads back into
        // this method.
        _backendParamsQueue.pop_front();
        SetBackendNow(next);
        // Ended only after `SetBackendNow` has begun its own job, so the count does not touch zero
        // in between.
        _loadJobs.EndJob();
    }
}

void SaveDataGroup::SetBackendNow(const BackendParams& backendParams)
{
    if (BackendParams::Equals(_backendParams, backendParams))
        return;
    _loadJobs.BeginJob();
    ++_runningSwitches;

    const auto oldParams = BackendParams::NonDefaultBackend(_pBackend(), _backendParams._pIsPrefixKeys());
    // `Load` replaces `_keyList`, so the old keys are kept in a copy, without a callback that
    // would store its changes. It must be made before `_backendParams` changes.
    const KeyListPtr oldKeyList = _pBackend() ? std::make_shared<KeyList>(*this, *_keyList, Callback<>()) : nullptr;
    _backendParams = backendParams;

    Load([this, alive = std::weak_ptr(_alive), oldKeyList, oldParams](bool success) {
        if (alive.expired())
            return;
        if (success)
            OnSwitchLoaded(oldKeyList, oldParams);
        else
            FailSwitch("OnLoadResult");
    });
}

void SaveDataGroup::OnSwitchLoaded(const KeyListPtr& oldKeyList, const BackendParams& oldParams)
{
    // Keys move only onto an empty backend: with 3 old keys and 1 on the new backend, the old ones
    // stay where they are.
    if (!_pBackend() || CountKeys() > 0 || !oldKeyList || oldKeyList->GetKeyCount(oldParams) == 0) {
        CompleteSwitch();
        return;
    }
    MigrateFrom(oldKeyList, oldParams, [this](bool success) {
        if (success)
            CompleteSwitch();
        else
            FailSwitch("OnMigrateResult");
    });
}

void SaveDataGroup::CompleteSwitch()
{
    --_runningSwitches;
    CheckSetNextBackend();
    _loadJobs.EndJob();
}

/// The switch stays open: the group never counts as loaded, and no queued switch runs.
void SaveDataGroup::FailSwitch(std::string_view step) const
{
    Log::Error("{}SetBackend.{}: False", LogTag(), step);
}

void SaveDataGroup::OnEndLoadJobs()
{
    _hasLoaded = true;
    // Emptied before raising, so a subscriber that subscribes again from its callback waits for
    // the next time.
    std::exchange(_OnNextLoaded, {}).Raise();
    _OnLoaded.Raise();
}

void SaveDataGroup::MigrateFrom(KeyListPtr keyList, const BackendParams& backendParams, DOnLoadSaveResult onResult)
{
    if (_isMigrating) {
        Log::Error("{}MigrateFrom: Already migrating", LogTag());
        onResult(false);
        return;
    }
    BeginMigration();

    // Not null here, because `OnSwitchLoaded` has no old key list when there was no old backend.
    ISaveDataBackend& oldBackend = *backendParams._pBackend();
    if (oldBackend._pIsAccessible()) {
        MoveKeys(keyList, backendParams, onResult);
        return;
    }
    _waitForOldBackend = oldBackend._pOnAccessibleStateChanged().Subscribe([=, this] {
        if (!backendParams._pBackend()->_pIsAccessible())
            return;
        backendParams._pBackend()->_pOnAccessibleStateChanged().RemoveAll(_waitForOldBackend.get());
        MoveKeys(keyList, backendParams, onResult);
    });
}

void SaveDataGroup::MoveKeys(KeyListPtr keyList, const BackendParams& backendParams, DOnLoadSaveResult onResult)
{
    const auto alive = std::weak_ptr(_alive);
    const auto end = [this, alive, onResult](bool success) {
        if (alive.expired())
            return;
        // Ended before `onResult`, which may start the next queued switch, whose own migration
        // would otherwise be refused.
        EndMigration();
        onResult(success);
    };

    // A key of unknown type cannot be copied, so it stays where it is.
    std::vector<std::string> moved = CopyFrom(std::move(keyList), backendParams);
    // The old key list goes too; left behind, it would name values that are gone.
    moved.emplace_back(KEY_LIST_KEY);

    // The new backend is saved before anything is deleted, so a failed save leaves the old values
    // in place.
    Save([this, alive, end, moved, backendParams](bool success) {
        if (!success || alive.expired()) {
            end(false);
            return;
        }
        DeleteAllFromBackend(moved, backendParams);
        backendParams._pBackend()->Save(end);
    });
}

} // namespace BrellowEngine
