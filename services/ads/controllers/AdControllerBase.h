#pragma once

#include "services/ads/AdTypes.h"

namespace BrellowEngine {

/// Turns a network's loose events for one type of ad into one result for each show. It serves one placement at a time.
/// In the events, an empty placement id stands for the one being served.
class AdControllerBase : public Tracked {
public:
    using DAdReady = std::function<bool(const std::string& placementID)>;
    using DAdAction = std::function<void(const std::string& placementID)>;

    static constexpr std::string_view LOG_TAG = "[AdController] ";

    /// With an id it serves only that placement.
    explicit AdControllerBase(std::string specificPlacementID = {})
        : _specificPlacementID(std::move(specificPlacementID))
    {}

    virtual EAdType _pAdType() const = 0;

    std::string _pCurrentPlacementID() const;
    void _pCurrentPlacementID(const std::string& placementID);
    EAdState _pCurrentPlacementState() { return GetAdState(_pCurrentPlacementID()); }
    void _pCurrentPlacementState(EAdState state) { _currentPlacementState = state; }
    EAdResult _pCompletedResult() const { return _wasClicked ? EAdResult::OK_CLICKED : EAdResult::OK_COMPLETED; }

    bool CheckAdReady(const std::string& placementID) const { return !_pAdReady || _pAdReady(placementID); }
    EAdState GetAdState(const std::string& placementID);
    bool PrepareAd(const std::string& placementID);
    /// Loads the ad first if need be. All who ask for the same placement get the one result.
    bool ShowAd(const std::string& placementID, DAdResultCallback onResult);
    void ResetEvents();

    void OnReady(const std::string& placementID = {});
    void OnShown(const std::string& placementID = {});
    void OnClicked(const std::string& placementID = {});
    void OnError(const std::string& placementID, std::string_view errorMessage);

    // The network's side. Unset, every ad is ready, needs no loading and counts as shown at once.
    DAdReady _pAdReady;
    DAdAction _pPrepareAd;
    DAdAction _pShowAd;

    Event<EAdResult> _pOnNextResult;

protected:
    virtual void OnPreShowAd() {}
    virtual void OnResetEvents() { _pOnNextResult.Clear(); }

    /// Logs an error for an event of another placement.
    bool CheckIsServing(const std::string& placementID, std::string_view event);
    void OnResult(EAdResult result);

private:
    bool IsServing(const std::string& placementID) const;
    bool IsAnother(const std::string& placementID) const { return !placementID.empty() && !IsServing(placementID); }
    EAdState Readiness(const std::string& placementID) const;
    void SetAdState(const std::string& placementID, EAdState state);
    void StartShow();

    std::string _specificPlacementID;
    std::string _currentPlacementID;
    EAdState _currentPlacementState = EAdState::NOT_READY;
    bool _isShowAdOnReady = false;
    bool _wasClicked = false;
};

} // namespace BrellowEngine
