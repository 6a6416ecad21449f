/*
 * Carries one placement from request to result: ShowAd claims it, PrepareAd loads it if need be,
 * StartShow hands it to the network, and OnResult frees the controller and answers those who wait.
 * The network's events move the state from PREPARING through READY and SHOW_REQUESTED to SHOWING.
 * The network may answer before its load or show function returns, so the state is written before
 * either is called.
 */
#include "services/ads/controllers/AdControllerBase.h"

namespace BrellowEngine {

std::string AdControllerBase::_pCurrentPlacementID() const
{
    return _specificPlacementID.empty() ? _currentPlacementID : _specificPlacementID;
}

void AdControllerBase::_pCurrentPlacementID(const std::string& placementID)
{
    // A specific id is never replaced; asking for a different one only logs.
    if (_specificPlacementID.empty()) {
        _currentPlacementID = placementID;
    } else if (IsAnother(placementID)) {
        Log::Error("{}set__pCurrentPlacementID: Placement ID does not match specific: {} != {}", LOG_TAG, placementID,
                   _specificPlacementID);
    }
}

bool AdControllerBase::IsServing(const std::string& placementID) const
{
    // An empty id is never served, so for an idle controller without a specific id every named
    // placement is another one.
    return !placementID.empty() && placementID == _pCurrentPlacementID();
}

bool AdControllerBase::CheckIsServing(const std::string& placementID, std::string_view event)
{
    if (!IsAnother(placementID))
        return true;
    // For another placement OnError only logs, so the show in progress goes on.
    OnError(placementID, fmt::format("{}: Not supposed to be showing placement", event));
    return false;
}

EAdState AdControllerBase::Readiness(const std::string& placementID) const
{
    return CheckAdReady(placementID) ? EAdState::READY : EAdState::NOT_READY;
}

EAdState AdControllerBase::GetAdState(const std::string& placementID)
{
    if (!IsServing(placementID))
        return Readiness(placementID);
    // Only these two states follow the network's test. A placement that is loading or showing
    // keeps its state, which the test knows nothing about.
    if (_currentPlacementState == EAdState::NOT_READY || _currentPlacementState == EAdState::READY)
        _currentPlacementState = Readiness(placementID);
    return _currentPlacementState;
}

void AdControllerBase::SetAdState(const std::string& placementID, EAdState state)
{
    if (IsServing(placementID))
        _currentPlacementState = state;
}

bool AdControllerBase::PrepareAd(const std::string& placementID)
{
    const EAdState state = GetAdState(placementID);
    switch (state) {
    case EAdState::NOT_READY:
        // OnReady starts a waiting show only from PREPARING. For a placement that is not being
        // served this line does nothing: the load runs without a state, and ShowAd later finds the
        // ad through the network's test.
        SetAdState(placementID, EAdState::PREPARING);
        if (_pPrepareAd)
            _pPrepareAd(placementID);
        else if (CheckAdReady(placementID))
            OnReady(placementID);
        else
            return false;
        return true;
    case EAdState::READY: OnReady(placementID); return true;
    case EAdState::PREPARING:
    case EAdState::SHOW_REQUESTED:
    case EAdState::SHOWING: return true;
    }
    OnError(placementID, "PrepareAd: Unexpected placement state: " + EnumName(state));
    return false;
}

bool AdControllerBase::ShowAd(const std::string& placementID, DAdResultCallback onResult)
{
    if (const std::string current = _pCurrentPlacementID(); !current.empty() && current != placementID) {
        OnError(placementID, "ShowAd: Already processing other placement ID: " + current);
        return false;
    }
    _pCurrentPlacementID(placementID);
    _pOnNextResult.Add(std::move(onResult));

    switch (_pCurrentPlacementState()) {
    case EAdState::NOT_READY:
        // Raised before PrepareAd, because the load may call OnReady at once.
        _isShowAdOnReady = true;
        PrepareAd(placementID);
        return _pCurrentPlacementState() != EAdState::NOT_READY;
    case EAdState::PREPARING: _isShowAdOnReady = true; break;
    case EAdState::READY: StartShow(); break;
    case EAdState::SHOW_REQUESTED:
    case EAdState::SHOWING: break;
    }
    return true;
}

void AdControllerBase::StartShow()
{
    // Set before the network is called, or it would overwrite the SHOWING of an OnShown that comes
    // within the call.
    _currentPlacementState = EAdState::SHOW_REQUESTED;
    OnPreShowAd();
    if (_pShowAd)
        _pShowAd(_pCurrentPlacementID());
    else
        OnShown(_pCurrentPlacementID());
}

void AdControllerBase::OnReady(const std::string& placementID)
{
    if (IsAnother(placementID))
        return;
    const EAdState state = _pCurrentPlacementState();
    // A notice that comes during a show must not put the state back to READY, or the next ShowAd
    // would start a second show.
    if (state != EAdState::PREPARING && state != EAdState::NOT_READY)
        return;
    _currentPlacementState = EAdState::READY;
    if (state == EAdState::PREPARING && std::exchange(_isShowAdOnReady, false))
        StartShow();
}

void AdControllerBase::OnShown(const std::string& placementID)
{
    // A late notice must not mark an idle controller, or its next show would wait for an ad that is long over.
    if (CheckIsServing(placementID, "OnShown"))
        SetAdState(_pCurrentPlacementID(), EAdState::SHOWING);
}

void AdControllerBase::OnClicked(const std::string& placementID)
{
    if (CheckIsServing(placementID, "OnClicked"))
        _wasClicked = true;
}

void AdControllerBase::OnError(const std::string& placementID, std::string_view errorMessage)
{
    Log::Error("{}OnError: {}, error: {}", LOG_TAG, placementID, errorMessage);
    // An error with the served id, or with none, ends the show for all who wait.
    if (!IsAnother(placementID))
        OnResult(EAdResult::ERROR_UNKNOWN);
}

void AdControllerBase::ResetEvents()
{
    OnResetEvents();
    _isShowAdOnReady = false;
}

void AdControllerBase::OnResult(EAdResult result)
{
    // Moved out first, as ResetEvents clears the event, and raised last, so that a callback can
    // call ShowAd on a controller that is free again.
    const Event<EAdResult> waiting = std::exchange(_pOnNextResult, {});
    ResetEvents();
    _currentPlacementID.clear();
    _currentPlacementState = Readiness(_pCurrentPlacementID());
    waiting.Raise(result);
}

} // namespace BrellowEngine
