/*
 * Controllers that share the base's course from request to result and differ in what ends a show.
 */
#pragma once

#include "services/ads/controllers/AdControllerBase.h"
#include "services/ads/controllers/RvResultHandler.h"

namespace BrellowEngine {

class InterstitialAdController : public AdControllerBase {
public:
    using AdControllerBase::AdControllerBase;

    EAdType _pAdType() const override { return EAdType::INTERSTITIAL; }

    void OnClosed(const std::string& placementID = {});
};

/// A banner's result comes when it is hidden.
class BannerAdController : public AdControllerBase {
public:
    using AdControllerBase::AdControllerBase;

    EAdType _pAdType() const override { return EAdType::BANNER; }

    // False only for another placement; true does not mean that a banner was up.
    bool HideBanner(const std::string& placementID);

    // Gets the id that was passed to HideBanner, which may be empty.
    DAdAction _pHideBanner;
};

class RewardVideoAdController : public AdControllerBase {
public:
    using AdControllerBase::AdControllerBase;

    EAdType _pAdType() const override { return EAdType::REWARD_VIDEO; }

    /// Its system calls this once a frame.
    void Update() { _rvResultHandler.Update(); }
    void OnClosed(const std::string& placementID = {});
    void OnCompleted(const std::string& placementID = {});

private:
    void OnPreShowAd() override;
    void OnResetEvents() override;

    // Reset by OnResetEvents with each result, so nothing carries over to the next show.
    RvResultHandler _rvResultHandler;
};

} // namespace BrellowEngine
