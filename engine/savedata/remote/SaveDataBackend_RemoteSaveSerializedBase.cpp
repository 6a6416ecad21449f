/*
 * Holds one user's values in a buffer and moves them to and from the remote store as a single
 * text. Saves and loads are queued; one function starts the next transfer when none is running and
 * the store is accessible, and each finished transfer calls it again. CheckUser runs on buffer
 * access and around transfers: a change of user empties the buffer, drops the waiting save and
 * advances a counter that marks older results as stale.
 */
#include "engine/savedata/remote/SaveDataBackend_RemoteSaveSerializedBase.h"

#include "engine/core/NotImplementedError.h"
#include "engine/core/Utils.h"
#include "engine/lifecycle/user/SignInService.h"
#include "engine/lifecycle/user/UserTrackingFacade.h"

namespace BrellowEngine {
namespace {

using Backend = SaveDataBackend_RemoteSaveSerializedBase;
using enum Backend::ELoadSaveResult;

Backend::DOnResult AsSuccessFlag(DOnLoadSaveResult onResult)
{
    return [onResult](Backend::ELoadSaveResult result) { onResult(result != FAIL); };
}

} // namespace

// The buffer and the cache keys are built from the member, as the parameter has been moved from by
// then, so _saveDataBackendId must stay declared before them.
Backend::SaveDataBackend_RemoteSaveSerializedBase(std::string saveDataBackendId, IReadOnlySignInService* signInService,
                                                  bool doLocalCaching)
    : _saveDataBackendId(std::move(saveDataBackendId)),
      _signInService(signInService),
      _saveDataBuffer(_saveDataBackendId, *this),
      _isLocalCacheEnabled(doLocalCaching),
      _localCache("SDBRSSLC_" + Utils::MakeSafeIDStr(_saveDataBackendId), Store::GetString, Store::SetString, "", true),
      _localCacheOwner("SDBRSSLO_" + Utils::MakeSafeIDStr(_saveDataBackendId), Store::GetString, Store::SetString, "")
{
    if (_signInService)
        _signInService->_pOnSignInStateChanged().Add(&_lifetime, [this] { StartQueued(); });
}

bool Backend::_pIsAccessible() const
{
    return !_signInService || _signInService->_pIsSignedIn();
}

Event<>& Backend::_pOnAccessibleStateChanged()
{
    if (!_signInService)
        throw NotImplementedError(_saveDataBackendId + " is always accessible");
    return _signInService->_pOnSignInStateChanged();
}

const std::optional<std::string>& Backend::_pCurrentUserId()
{
    CheckUser();
    return _currUserId;
}

SaveDataBuffer& Backend::Buffer()
{
    CheckUser();
    return _saveDataBuffer;
}

void Backend::CheckUser()
{
    std::optional<std::string> userId;
    if (_pIsAccessible())
        userId = _signInService ? _signInService->_pUserId() : UserTrackingFacade::_pUserID();
    if (userId == _currUserId)
        return;

    // The copy of an earlier run is what its owner plays on when this run starts offline.
    const bool keepsLocalCache = _userChanges == 0 && userId == _localCacheOwner._pValue();
    _currUserId = std::move(userId);
    ++_userChanges;
    _saveDataBuffer.Clear();
    // Only the first change of a run can keep the copy: with owner u1, u1 signing in keeps it, u2
    // does not, and signing out later deletes it.
    if (!keepsLocalCache) {
        _localCacheOwner.Delete();
        _localCache.Delete();
    }
    OnClearCache();

    // A waiting text is not this user's, and must not be uploaded over theirs.
    _queuedRemoteSaveData.reset();
    // Raised last, with the counter already advanced, so that callers find their local copy
    // outdated and report FAIL. The event is emptied first, as a callback may save again.
    std::exchange(_onQueuedSaveResult, {}).Raise(false);
}

std::optional<std::string> Backend::ReadLocalCache() const
{
    const std::string text = _localCache._pValue();
    return text.empty() ? std::nullopt : std::optional(text);
}

void Backend::WriteLocalCache(const std::string& text)
{
    // What is saved before anybody has signed in must not replace a player's copy.
    if (!_currUserId && !_localCacheOwner._pValue().empty())
        return;
    _localCacheOwner._pValue(_currUserId.value_or(""));
    _localCache._pValue(text);
}

// No text means that nothing is stored yet, which is a success with an empty buffer; a text that
// cannot be deserialized is a failure.
bool Backend::FillBuffer(const std::optional<std::string>& text)
{
    if (text)
        return _saveDataBuffer.Deserialize(*text);
    _saveDataBuffer.Clear();
    return true;
}

void Backend::Load(SaveDataBuffer&, DOnLoadSaveResult onResult)
{
    LoadWhole(AsSuccessFlag(std::move(onResult)));
}

void Backend::Save(SaveDataBuffer&, DOnLoadSaveResult onResult)
{
    SaveWhole(AsSuccessFlag(std::move(onResult)));
}

void Backend::SaveWhole(DOnResult onResult)
{
    // Replaces a waiting text but not its callers. If 2 and then 3 arrive while text 1 uploads, 2
    // is not sent, and the callers of all three hear the result of 3.
    _queuedRemoteSaveData = _saveDataBuffer.Serialize();
    if (_isLocalCacheEnabled)
        WriteLocalCache(*_queuedRemoteSaveData);

    _onQueuedSaveResult.Add([this, onResult, userChanges = _userChanges](bool success) {
        const bool hasLocalCopy = _isLocalCacheEnabled && userChanges == _userChanges;
        onResult(success ? SUCCESS_REMOTE : hasLocalCopy ? SUCCESS_LOCAL : FAIL);
    });
    // Comes after the Add, because StartSave takes the waiting callers along and the answer may
    // come at once.
    StartQueued();
}

void Backend::LoadWhole(DOnResult onResult)
{
    // Read now: a save during the load would replace the copy with a buffer that has not been filled yet.
    const auto fallback = _isLocalCacheEnabled ? ReadLocalCache() : std::nullopt;
    _onRemoteLoadResult.Add(
        [this, onResult, fallback, userChanges = _userChanges](bool success, const std::optional<std::string>& text) {
            if (success)
                onResult(FillBuffer(text) ? SUCCESS_REMOTE : FAIL);
            else if (_isLocalCacheEnabled)
                onResult(FillBuffer(userChanges == _userChanges ? fallback : ReadLocalCache()) ? SUCCESS_LOCAL : FAIL);
            else
                onResult(FAIL);
        });
    // A load that is running serves this caller too.
    if (_currOp != ELoadSaveOp::LOAD || !_pIsAccessible())
        _isRemoteLoadQueued = true;
    StartQueued();
}

void Backend::StartQueued()
{
    CheckUser();
    if (_currOp != ELoadSaveOp::NONE || !_pIsAccessible())
        return;
    // Saves go first, so a load that waits beside one reads the store after the upload has ended.
    if (_queuedRemoteSaveData)
        StartSave();
    else if (_isRemoteLoadQueued)
        StartLoad();
}

void Backend::StartSave()
{
    // Set before the transfer starts: the subclass may answer within the call, and that answer
    // resets it.
    _currOp = ELoadSaveOp::SAVE;
    _onRemoteSaveResult.Add(
        [callers = std::exchange(_onQueuedSaveResult, {})](bool success) { callers.Raise(success); });
    // The text is a temporary that dies when the call returns, so a subclass that sends it later
    // needs its own copy. The queue is emptied first, or OnRemoteSaved would take this text for a
    // newer one.
    RemoteSaveImpl(*std::exchange(_queuedRemoteSaveData, {}),
                   {&_lifetime, [this](bool success) { OnRemoteSaved(success); }});
}

void Backend::OnRemoteSaved(bool success)
{
    CheckUser();
    _currOp = ELoadSaveOp::NONE;
    // When a newer text waits, these callers are told what became of that one.
    if (!_queuedRemoteSaveData)
        std::exchange(_onRemoteSaveResult, {}).Raise(success);
    StartQueued();
}

void Backend::StartLoad()
{
    _currOp = ELoadSaveOp::LOAD;
    _isRemoteLoadQueued = false;
    RemoteLoadImpl(
        {&_lifetime, [this, userChanges = _userChanges](bool success, const std::optional<std::string>& text) {
             // Must come before the comparison, which could otherwise miss that the user has
             // changed during the transfer.
             CheckUser();
             _currOp = ELoadSaveOp::NONE;
             // The text of a user who has left meanwhile is of no use: its callers wait for the new user's.
             if (userChanges == _userChanges)
                 std::exchange(_onRemoteLoadResult, {}).Raise(success, text);
             else
                 _isRemoteLoadQueued = true;
             StartQueued();
         }});
}

} // namespace BrellowEngine
