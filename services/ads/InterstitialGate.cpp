/*
 * Decides whether an interstitial may be shown now and keeps the counts and times behind that
 * decision. CheckShowInterstitial asks for a blocked reason and goes on to ShowPlacement only if
 * there is none. Sessions, finished ads and the end of the FTUE push the next allowed time back,
 * while remote config can change the delays and limits. The counts, the next allowed time and the
 * activation flag are kept as saved preferences.
 */
#include "engine/boot/RemoteConfigFacade.h"
#include "engine/boot/RemoteConfigRange.h"
#include "engine/lifecycle/app/AppSessionEvents.h"
#include "engine/lifecycle/time/InternetTime.h"
#include "services/ads/AdFacade.h"

namespace BrellowEngine {

void AdFacade::InterstitialSettings::Describe(Type<InterstitialSettings>& type)
{
    type.Field("_activatedFromStart", &InterstitialSettings::_activatedFromStart);
    type.Field("_delayAfterSessionStart", &InterstitialSettings::_delayAfterSessionStart);
    type.Field("_delayAfterFTUE", &InterstitialSettings::_delayAfterFTUE);
    type.Field("_delayAfterPreviousAd", &InterstitialSettings::_delayAfterPreviousAd);
    type.Field("_delayAfterRewardVideo", &InterstitialSettings::_delayAfterRewardVideo);
    type.Field("_perSessionMax", &InterstitialSettings::_perSessionMax);
    type.Field("_perDayMax", &InterstitialSettings::_perDayMax);
}

AdFacade::InterstitialSettings& AdFacade::GateSettings()
{
    // Stands in when the settings resource is missing, so callers get a valid reference and config
    // changes still stick. Its defaults set no delays and no limits, and leave interstitials
    // unactivated.
    static InterstitialSettings withoutResource;
    LoadSettings();
    return _sSettings ? _sSettings->_interstitialSettings : withoutResource;
}

void AdFacade::OpenGate()
{
    if (GateSettings()._activatedFromStart)
        _pHaveInterstitialsBeenActivated(true);
    // A session that began before the ad systems were ready was not heard here, so it is caught up
    // on; later ones arrive through the event.
    if (AppSessionEvents::_pHasAlreadyBegunNewSession())
        OnBeginSession();
    AppSessionEvents::_pOnBeginSession.Add(this, &AdFacade::OnBeginSession);
}

void AdFacade::OnBeginSession()
{
    DelayNextInterstitial(GateSettings()._delayAfterSessionStart);
    _interstitialPerSessionCount._pValue(0);

    const DateTime today = InternetTime::_pFallbackToday();
    // Compares calendar dates, not elapsed hours: a count begun on the 3rd is reset by a session
    // on the 4th, even minutes later. The day is checked only when a session begins.
    if ((today - _dayStartTime._pValue().Date()).Days() >= 1) {
        _dayStartTime._pValue(today);
        _interstitialPerDayCount._pValue(0);
    }
}

void AdFacade::CountInterstitial()
{
    DelayNextInterstitial(GateSettings()._delayAfterPreviousAd);
    _interstitialPerSessionCount._pValue(_interstitialPerSessionCount._pValue() + 1);
    _interstitialPerDayCount._pValue(_interstitialPerDayCount._pValue() + 1);
}

AdFacade::EInterstitialBlockedReason AdFacade::_pInterstitialBlockedReason() const
{
    using enum EInterstitialBlockedReason;
    // A maximum of -1 never blocks, 0 blocks from the start, and 3 blocks once three have been
    // counted.
    const auto hasReached = [](int count, int maximum) { return maximum >= 0 && count >= maximum; };

    // The first reason that applies is returned. If interstitials are not activated and ads have
    // been removed as well, the answer is NOT_ACTIVATED.
    if (!_pHaveInterstitialsBeenActivated())
        return NOT_ACTIVATED;
    if (_isFtueActive)
        return FTUE_ACTIVE;
    if (_pHaveAdsBeenRemoved())
        return ADS_REMOVED;
    if (_isShowingFullScreenAd)
        return FULL_SCREEN_AD;
    if (hasReached(_interstitialPerDayCount._pValue(), GateSettings()._perDayMax))
        return PER_DAY_COUNT;
    if (hasReached(_interstitialPerSessionCount._pValue(), GateSettings()._perSessionMax))
        return PER_SESSION_COUNT;
    // At exactly the stored time the gate is open.
    return InternetTime::_pFallbackNow() < _nextInterstitialTime._pValue() ? DELAY : NULL_;
}

bool AdFacade::CheckShowInterstitial(const std::string& placementID, DAdResultCallback onContinue)
{
    if (!_pIsInterstitialAdBlocked())
        return ShowPlacement(placementID, std::move(onContinue));
    // The caller gets an OK result although nothing is shown, so the game can carry on as after an
    // ad. The false return tells the two apart, and nothing is counted.
    onContinue(EAdResult::OK_BLOCKED);
    return false;
}

void AdFacade::ActivateInterstitials()
{
    if (_pHaveInterstitialsBeenActivated())
        return Log::Error("{}ActivateInterstitials: Interstitials have already been activated", LOG_TAG);
    _pHaveInterstitialsBeenActivated(true);
}

void AdFacade::DelayNextInterstitial(float seconds)
{
    DelayNextInterstitial(InternetTime::_pFallbackNow().AddSeconds(seconds));
}

void AdFacade::DelayNextInterstitial(DateTime time)
{
    // If 120 seconds are still to wait, a new delay of 30 changes nothing; one of 180 replaces it.
    if (time > _nextInterstitialTime._pValue())
        _nextInterstitialTime._pValue(time);
}

bool AdFacade::ProcessConfigData(const Json& configData)
{
    using Config = RemoteConfigFacade;
    using namespace RemoteConfigRanges;
    // Writes straight into the live settings. A new delay applies from the next event that uses it
    // and does not move a time already stored. `_activatedFromStart` is read by OpenGate, so it
    // has to arrive before that.
    InterstitialSettings& gate = GateSettings();
    const Json& data = configData;
    // Each key is read under its short name and logged under its long one.
    const auto setDelay = [&](const char* key, const char* name, float& delay) {
        return Config::SetNumberInRange(name, delay, data, key, SECONDS);
    };
    const auto setLimit = [&](const char* key, const char* name, int& limit) {
        return Config::SetNumberInRange(name, limit, data, key, LIMIT);
    };
    // An array evaluates all its entries, so every setting is applied. Joining the calls with `||`
    // would stop at the first change.
    const std::array changes{
        Config::SetBoolHelper("InterstitialsActivatedFromStart", gate._activatedFromStart, data, "ADF_AFS"),
        setDelay("ADF_IDASS", "InterstitialDelayAfterSessionStart", gate._delayAfterSessionStart),
        setDelay("ADF_IDAFT", "InterstitialDelayAfterFTUE", gate._delayAfterFTUE),
        setDelay("ADF_IDAPA", "InterstitialDelayAfterPreviousAd", gate._delayAfterPreviousAd),
        setDelay("ADF_IDARV", "InterstitialDelayAfterRewardVideo", gate._delayAfterRewardVideo),
        setLimit("ADF_IPSM", "InterstitialPerSessionMax", gate._perSessionMax),
        setLimit("ADF_IPDM", "InterstitialPerDayMax", gate._perDayMax),
    };
    return std::ranges::count(changes, true) > 0;
}

BooleanStateRequests& AdFacade::_isFtueActiveRequests()
{
    // Created on first use, so FTUE sources can report before a facade exists.
    static BooleanStateRequests requests(&SetFtueActive, [] { return _isFtueActive; });
    return requests;
}

void AdFacade::OnBeginFtue(const ObjectKey& source)
{
    _isFtueActiveRequests().RequestState(true, source, BooleanStateRequests::DEFAULT_PRIORITY, true);
}

void AdFacade::OnEndFtue(const ObjectKey& source)
{
    _isFtueActiveRequests().RequestState(false, source, BooleanStateRequests::DEFAULT_PRIORITY, true);
}

void AdFacade::SetFtueActive(bool isActive)
{
    // The exchange yields the former state, so the delay starts only on a change from active to
    // inactive. Setting false again does nothing, and without an instance only the flag changes.
    const bool hasEnded = std::exchange(_isFtueActive, isActive) && !isActive;
    if (hasEnded && _instance)
        _instance->DelayNextInterstitial(GateSettings()._delayAfterFTUE);
}

} // namespace BrellowEngine
