/*
 * Starts the Audience Network SDK, gives it the audience and data use settings, and reports when
 * that is done. If the SDK is not ready at once, the callback waits in _onInitialized while Tick
 * polls until the SDK is ready or the time is up. The callback is not told which of the two it
 * was.
 */
#include "services/ads/systems/AdSystem_FacebookAudienceNetwork.h"

#include "engine/core/NotImplementedError.h"
#include "platform/device/AudienceNetwork.h"
#include "services/ads/AdFacade.h"

namespace BrellowEngine {

std::string AdSystem_FacebookAudienceNetwork::DataProcessingOptions::ToString() const
{
    return fmt::format("DataProcessingOptions: {}\ncountry: {}\nstate: {}", Text::Join(_options, "\n\t"), _country,
                       _state);
}

void AdSystem_FacebookAudienceNetwork::Describe(Type<AdSystem_FacebookAudienceNetwork>& type)
{
    type.Field("_enableLimitedDataUsage", &AdSystem_FacebookAudienceNetwork::_enableLimitedDataUsage);
    type.Field("_lduGeolocate", &AdSystem_FacebookAudienceNetwork::_lduGeolocate);
    type.Field("_lduSpecificCountry", &AdSystem_FacebookAudienceNetwork::_lduSpecificCountry);
    type.Field("_lduSpecificState", &AdSystem_FacebookAudienceNetwork::_lduSpecificState);
    type.Field("_initTimeoutSecs", &AdSystem_FacebookAudienceNetwork::_initTimeoutSecs);
}

bool AdSystem_FacebookAudienceNetwork::Initialise(Callback<> onComplete)
{
    AudienceNetwork::Start();
    if (!AdFacade::_pHasUserAge())
        AudienceNetwork::SetMixedAudience(true);
    ApplyLimitedDataUsage();

    // A timeout of 0 means not to wait at all. A negative one waits without limit, since Tick then
    // looks only at the SDK.
    if (AudienceNetwork::IsInitialised() || _initTimeoutSecs == 0) {
        onComplete();
    } else {
        _onInitialized = std::move(onComplete);
        _initTimer = _initTimeoutSecs;
    }
    return true;
}

void AdSystem_FacebookAudienceNetwork::Tick()
{
    if (!_onInitialized)
        return;
    // With a timeout of 5 and frames of 0.02 seconds the wait lasts at most about 250 frames.
    _initTimer -= Clock::UnscaledDeltaTime();
    if (AudienceNetwork::IsInitialised() || (_initTimeoutSecs > 0 && _initTimer <= 0))
        _onInitialized.Take()();
}

void AdSystem_FacebookAudienceNetwork::SetUserAge(int age)
{
    // A negative age is treated as Initialise treats a missing one. Ages from 0 to just below
    // MIN_AGE_FOR_ADS leave the setting as it was.
    if (age < 0 || age >= MIN_AGE_FOR_ADS)
        AudienceNetwork::SetMixedAudience(age < 0);
}

AdSystem_FacebookAudienceNetwork::DataProcessingOptions
AdSystem_FacebookAudienceNetwork::GetDataProcessingOptions() const
{
    if (!_enableLimitedDataUsage)
        return {};
    // Zero for both country and state leaves it to the SDK to find the region.
    if (_lduGeolocate)
        return {{"LDU"}, 0, 0};
    return {{"LDU"}, _lduSpecificCountry, _lduSpecificState};
}

void AdSystem_FacebookAudienceNetwork::ApplyLimitedDataUsage() const
{
    const auto [options, country, state] = GetDataProcessingOptions();
    // A negative country or state drops the region, so 1 and -1 send the list alone. With limited
    // data use off, the empty list is still sent.
    if (!options.empty() && country >= 0 && state >= 0)
        AudienceNetwork::SetDataProcessingOptions(options, country, state);
    else
        AudienceNetwork::SetDataProcessingOptions(options);
}

void AdSystem_FacebookAudienceNetwork::Refuse() const
{
    throw NotImplementedError(LogTag() + "It serves no placement");
}

} // namespace BrellowEngine
