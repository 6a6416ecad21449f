/*
 * Joins the game's placements to AdFacade by turning enum values into string ids, and mutes the
 * sound around full-screen ads until their callback runs. Start-up forwards ad revenue, passes on
 * the remote interstitial settings once they are ready and may ask for a banner. Banners are kept
 * as a wish and a fact: ShowBanner and HideBanner set the wish, and UpdateBanner, also run from
 * Tick, brings the screen into line with it.
 */
#include "game/services/ads/ProjectAdFacade.h"

#include "engine/boot/RemoteConfigFacade.h"
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/sound/SoundFacade.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/ParkManager.h"
#include "game/tutorial/FtueController.h"
#include "services/ads/AdFacade.h"

namespace Velmor {
namespace {

const OrderedMap<EAdPlacementIDs, std::string> PLACEMENT_ID_STRINGS{
    {EAdPlacementIDs::OFFLINE_EARNINGS, "offline_earnings"},
    {EAdPlacementIDs::AREA_CONSTRUCTION, "area_construction"},
    {EAdPlacementIDs::SEND_SUB, "send_sub"},
    {EAdPlacementIDs::MULTIPLY_REWARDS, "multiply_rewards"},
    {EAdPlacementIDs::SPEED_UP_RESEARCH, "speed_up_research"},
    {EAdPlacementIDs::GULLY, "gully"},
    {EAdPlacementIDs::INTERSTITIAL, "interstitial"},
    {EAdPlacementIDs::RESEARCH_BOOSTER, "research_booster"},
    {EAdPlacementIDs::INCOME_BOOSTER, "income_booster"},
};
const std::string BANNER_PLACEMENT_ID = "banner";

// Gives null for a placement that has no entry, such as NULL_, and logs it under the caller's
// name. The pointer leads into a constant table that lives as long as the program, so a callback
// may hold on to it.
const std::string* FindPlacementId(EAdPlacementIDs placement, std::string_view operation)
{
    const std::string* id = PLACEMENT_ID_STRINGS.Find(placement);
    if (!id) {
        Log::Error("{}{}: Placement ID not found: {}", ProjectAdFacade::DEBUG_LOG_PREFIX, operation,
                   EnumName(placement));
    }
    return id;
}

void SetMuted(bool isMuted)
{
    SoundFacade::UserMuteChannel(SoundFacade::eVolumeChannels::MASTER, isMuted);
}

} // namespace

void ProjectAdFacade::startInitialising()
{
    _currentState = InitialisationState::INITIALISING;
    _showBannerOnLaunch = GameData::_pGlobalData() && GameData::_pGlobalData()->_pHasBannerAds();
    Initialise(_showBannerOnLaunch);
    _currentState = InitialisationState::FINISHED;
}

void ProjectAdFacade::Initialise(bool showBanners)
{
    AdFacade::_OnAdRevenue.Add(std::bind_front(&AdRevenueEvent::Raise, &_OnAdRevenue));
    // The config may be ready before or after this point, so it is either processed now or when
    // its event comes.
    if (RemoteConfigFacade::_pIsConfigDataReady())
        ProcessConfigData();
    else
        RemoteConfigFacade::_OnConfigDataReady.Add(&ProcessConfigData);
    if (showBanners && !IsAdsRemoved())
        ShowBanner();
}

void ProjectAdFacade::ProcessConfigData()
{
    const Json section = RemoteConfigFacade::GetConfigDataSection("InterstitialAdverts");
    if (!section)
        return;
    if (const Handle<AdFacade> facade = AdFacade::_pInstance())
        facade->ProcessConfigData(section);
    else
        Log::Warning("{}ProcessConfigData: Unexpected null AdFacade instance", DEBUG_LOG_PREFIX);
}

bool ProjectAdFacade::ShowRewardVideo(EAdPlacementIDs placementID, Callback<bool> onContinue)
{
    if (FtueController::_pIsFtueActive()) {
        Log::Error("{}ShowRewardVideo: ad skipped due to Ftue being active", DEBUG_LOG_PREFIX);
        // The reward is granted before this method returns, with no save, mute or event.
        onContinue(true);
        return true;
    }
    // Both lookups come before the event, the save and the mute, so a false return leaves nothing
    // to undo.
    const std::string* id = FindPlacementId(placementID, "ShowRewardVideo");
    if (!id)
        return false;
    const Handle<AdFacade> facade = AdFacade::_pInstance();
    if (!facade) {
        Log::Error("{}ShowRewardVideo: No AdFacade", DEBUG_LOG_PREFIX);
        return false;
    }

    // Raised ahead of the save, so that what listeners write to the save data is included.
    _OnShowRewardVideo.Raise();
    SaveDataFacade::Save();
    SetMuted(true);
    facade->ShowPlacement(*id, [id, onContinue](EAdResult result) {
        if (AdResult::WasAdShown(result))
            _OnRewardVideoAdWatched.Raise(*id);
        // Sound is back before the caller's code runs, so anything it plays for the reward is
        // heard.
        SetMuted(false);
        onContinue(AdResult::ShouldReward(result, true));
    });
    return true;
}

void ProjectAdFacade::CheckShowInterstitialAd(EAdPlacementIDs placement, Callback<> onResult)
{
    const std::string* id = PLACEMENT_ID_STRINGS.Find(placement);
    if (!id)
        return;

    // Set before it is known whether an ad will show. Only carryOn undoes the mute and the pause,
    // so it has to run with or without a facade.
    SetMuted(true);
    ParkManager::PauseTime(false);
    const auto carryOn = [onResult] {
        SetMuted(false);
        ParkManager::UnPauseTime();
        onResult();
    };
    if (const Handle<AdFacade> facade = AdFacade::_pInstance())
        facade->CheckShowInterstitial(*id, carryOn);
    else
        carryOn();
}

bool ProjectAdFacade::IsPlacementReady(EAdPlacementIDs placementID)
{
    const std::string* id = FindPlacementId(placementID, "IsPlacementReady");
    return id && AdFacade::_pInstance() && AdFacade::_pInstance()->IsPlacementReady(*id);
}

bool ProjectAdFacade::IsPlacementShowing(EAdPlacementIDs placementID)
{
    const std::string* id = FindPlacementId(placementID, "IsPlacementShowing");
    return id && AdFacade::_pInstance() && AdFacade::_pInstance()->IsPlacementShowing(*id);
}

bool ProjectAdFacade::IsBannerAdAvailable(const std::string& placement)
{
    return AdFacade::_pInstance() && AdFacade::_pInstance()->IsPlacementReady(placement);
}

void ProjectAdFacade::ShowBanner()
{
    _wantBannerAd = true;
    UpdateBanner();
}

void ProjectAdFacade::HideBanner()
{
    _wantBannerAd = false;
    UpdateBanner();
}

// Lets a wish made too early, or a banner that loaded late, still take effect.
void ProjectAdFacade::Tick()
{
    if (_pIsInitialized())
        UpdateBanner();
}

void ProjectAdFacade::UpdateBanner()
{
    const Handle<AdFacade> facade = AdFacade::_pInstance();
    // The wish is kept while the facade starts up, and a later tick acts on it.
    if (!facade || facade->_pInitialisationState() != InitialisationState::FINISHED)
        return;
    // Clearing the wish, not just blocking the show, sends a visible banner into the hiding branch
    // below.
    if (facade->_pHaveAdsBeenRemoved())
        _wantBannerAd = false;

    if (_wantBannerAd && !_isShowingBannerAd && facade->IsPlacementReady(BANNER_PLACEMENT_ID)) {
        // If the show fails the flag stays false, and the next tick tries again.
        _isShowingBannerAd = facade->ShowPlacement(BANNER_PLACEMENT_ID);
    } else if (!_wantBannerAd && _isShowingBannerAd) {
        facade->HideBanner(BANNER_PLACEMENT_ID);
        _isShowingBannerAd = false;
    }
}

void ProjectAdFacade::RemoveAds()
{
    if (const Handle<AdFacade> facade = AdFacade::_pInstance())
        facade->RemoveAds();
}

bool ProjectAdFacade::IsAdsRemoved()
{
    // Also false while there is no facade, so an early false does not settle the matter.
    return AdFacade::_pInstance() && AdFacade::_pInstance()->_pHaveAdsBeenRemoved();
}

} // namespace Velmor
