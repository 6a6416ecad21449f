/*
 * Serves ad requests by placement ID: it loads the placements from the settings resource, gathers
 * the ad systems, starts them, then routes prepare, show and hide requests to the system assigned
 * to the placement. The settings, placement lookup, system lists and user age are static and work
 * without an instance, while start-up and the full-screen state belong to the instance. A show
 * runs from ShowPlacement through AssignSystem to ShowAd, and the system's answer returns through
 * OnAdResult, which ends the full-screen state and feeds the interstitial gate. Shows are refused
 * until start-up has finished.
 */
#include "services/ads/AdFacade.h"

#include "services/ads/AdFacadeSettings.h"

namespace BrellowEngine {

std::unique_ptr<AdFacade::Settings> AdFacade::_sSettings;
OrderedMap<std::string, AdFacade::RuntimePlacementData> AdFacade::_sRuntimePlacementDataLookup;

void AdFacade::Describe(Type<AdFacade>& type)
{
    type.Field("_mainAdSystems", &AdFacade::_mainAdSystems);
}

void AdFacade::Settings::Describe(Type<Settings>& type)
{
    type.Field("_adPlacements", &Settings::_adPlacements);
    type.Field("_interstitialSettings", &Settings::_interstitialSettings);
    type.Field("_fullScreenAdTimeOutSecs", &Settings::_fullScreenAdTimeOutSecs);
}

std::string AdFacade::RuntimePlacementData::ToString() const
{
    // The second bracket stays empty while no system is assigned, so the text can be logged at any
    // stage of a placement.
    return fmt::format("{} [{}]", _placementDef->ToString(), _adSystem ? _adSystem->_pAdSystemId() : "");
}

void AdFacade::Created()
{
    // The first instance wins. A later one destroys its whole owner object and leaves `_instance`
    // untouched.
    if (_instance) {
        Log::Error("{}Instance already exists", LOG_TAG);
        Destroy(&Owner());
        return;
    }
    _instance = this;
}

void AdFacade::LoadSettings()
{
    // Makes a separate Settings object, so later changes to the gate settings or a placement's
    // preferred system are made to this one. While the resource is missing, `_sSettings` stays
    // null and the next call tries again.
    if (!_sSettings && AdFacadeSettings::Exists(AdFacadeSettings::RESOURCE_NAME))
        _sSettings = std::make_unique<Settings>(AdFacadeSettings::GetSettings(AdFacadeSettings::RESOURCE_NAME));
}

void AdFacade::BuildRuntimePlacementData()
{
    LoadSettings();
    if (!_sSettings || !_sRuntimePlacementDataLookup.empty())
        return;
    // Each entry points into `_adPlacements`, so that vector must not grow, shrink or be reordered
    // once the lookup is filled. In return, a change made through FindPlacementDefinition is seen
    // by every later lookup.
    for (AdPlacementDefinition& placementDef : _sSettings->_adPlacements)
        _sRuntimePlacementDataLookup.emplace(placementDef._placementID, {&placementDef});
}

AdPlacementDefinition* AdFacade::FindPlacementDefinition(const std::string& placementID)
{
    const RuntimePlacementData* placement = FindRuntimePlacementData(placementID);
    return placement ? placement->_placementDef : nullptr;
}

AdFacade::RuntimePlacementData* AdFacade::FindRuntimePlacementData(const std::string& placementID)
{
    // Builds on demand, so placements can be looked up before Init has run.
    BuildRuntimePlacementData();
    return _sRuntimePlacementDataLookup.Find(placementID);
}

void AdFacade::OnStartInitialising()
{
    _initState = InitialisationState::INITIALISING;
    Init({this, [this] { _initState = InitialisationState::FINISHED; }});
}

void AdFacade::Init(Callback<> onComplete)
{
    BuildRuntimePlacementData();
    // No saved age is kept apart from a saved number. Only a known age is passed on below, so at
    // start-up systems are not handed the -1 that `_pUserAge()` gives for an unknown one.
    _userAge = Store::Has(SAVE_KEY_USER_AGE) ? std::optional(Store::GetInt(SAVE_KEY_USER_AGE)) : std::nullopt;
    // Has to come before the age and consent are passed on, because both go to the systems in
    // `_sActiveSystems`. Those in turn come before Initialise, so a system starts with them
    // already set.
    FindAdSystems();
    if (_userAge)
        PassOnAge();
    PassOnConsent();
    UserTrackingFacade::_OnUserConsentStateChanged.Add(this, [] { PassOnConsent(); });

    // This outer job stays open until the loop has started every system. Without it, a first
    // system that completes at once would bring the count to zero and finish start-up before the
    // second had begun.
    _initJobs.BeginJob({this, [this, onComplete] {
                            OnSystemsInitialised();
                            onComplete();
                        }});
    // Walks a copy, since a system that registers another one during Initialise would make
    // `_sActiveSystems` grow under the loop.
    for (const Handle<IAdSystem>& system : std::vector(_sActiveSystems)) {
        _initJobs.BeginJob();
        // A null handle or a refused Initialise gets no callback, so its job is ended here;
        // otherwise start-up would wait for ever.
        if (!system || !system->Initialise({this, [this] { _initJobs.EndJob(); }}))
            _initJobs.EndJob();
    }
    _initJobs.EndJob();
}

void AdFacade::FindAdSystems()
{
    for (const Handle<IAdSystem>& system : GetComponentsInChildren<IAdSystem>()) {
        const Handle<SceneObject> object = &system.As<Component>()->Owner();
        if (system->_pWantActive())
            AddSystem(system, std::ranges::count(_mainAdSystems, object) > 0);
        else
            object->SetActive(false);
    }
}

bool AdFacade::AddSystem(Handle<IAdSystem> adSystem, bool isMainSystem)
{
    // False means the system was already listed, which keeps RegisterExternalAdSystem from
    // initialising it twice. The first registration also decides whether it is a main system; a
    // repeat does not promote it.
    if (std::ranges::count(_sActiveSystems, adSystem) > 0)
        return false;
    _sActiveSystems.push_back(adSystem);
    if (isMainSystem)
        _sMainSystems.push_back(adSystem);
    return true;
}

void AdFacade::OnSystemsInitialised()
{
    // Relays the revenue events of all systems into the one static event, so listeners need not
    // know the systems.
    for (const Handle<IAdSystem>& system : _sActiveSystems)
        if (system)
            system->_pOnAdRevenue().Add(this, std::bind_front(&AdRevenueEvent::Raise, &_OnAdRevenue));
    OpenGate();
    // Set before the loop below, so anything that reacts to a prepare can already show ads.
    // Preparing changes lookup entries but adds and removes none, so the loop over the lookup
    // stays valid.
    _isInitialized = true;
    for (const auto& [placementID, placement] : _sRuntimePlacementDataLookup)
        if (placement._placementDef->_prepareOnInit)
            PreparePlacement(placementID);
}

void AdFacade::RegisterExternalAdSystem(Handle<IAdSystem> adSystem, bool isMainSystem)
{
    if (!adSystem || !adSystem->_pWantActive() || !AddSystem(adSystem, isMainSystem))
        return;
    // Before Init, being listed is enough: Init passes on age and consent and starts the system
    // with the rest. After start-up that loop is over, so the same steps are done here, again with
    // age and consent ahead of Initialise.
    if (!_instance || !_instance->_isInitialized)
        return;
    if (_userAge)
        adSystem->SetUserAge(*_userAge);
    adSystem->SetUserConsent(UserTrackingFacade::_pUserConsent());
    adSystem->Initialise({});
}

void AdFacade::_pUserAge(std::optional<int> age)
{
    // An empty age deletes the saved key, and the systems are then told -1. An age of 20 is saved
    // and passed on as 20.
    _userAge = age;
    if (age)
        Store::SetInt(SAVE_KEY_USER_AGE, *age);
    else
        Store::Delete(SAVE_KEY_USER_AGE);
    Store::Flush();
    PassOnAge();
}

void AdFacade::PassOnAge()
{
    for (const Handle<IAdSystem>& system : _sActiveSystems)
        if (system)
            system->SetUserAge(_pUserAge());
}

void AdFacade::PassOnConsent()
{
    for (const Handle<IAdSystem>& system : _sActiveSystems)
        if (system)
            system->SetUserConsent(UserTrackingFacade::_pUserConsent());
}

Handle<IAdSystem> AdFacade::ChooseSystemForAdPlacement(const AdPlacementDefinition& placementDef, bool clearCache)
{
    // A preferred system wins outright: its support for the ad type is not tested, and the cache
    // is neither read nor changed.
    if (placementDef._pPreferredAdSystem)
        return placementDef._pPreferredAdSystem;
    // Remembers only the last placement asked for. A search that found nothing is not reused,
    // because the cached handle is null, so a main system added later can still be found.
    if (!clearCache && _cachedAdSystem && _cachedPlacementID == placementDef._placementID)
        return _cachedAdSystem;

    // The first match in registration order serves, so the order of `_sMainSystems` is the
    // priority.
    const auto found = std::ranges::find_if(_sMainSystems, [&](const Handle<IAdSystem>& system) {
        return system && system->SupportsAdType(placementDef._adType);
    });
    _cachedPlacementID = placementDef._placementID;
    _cachedAdSystem = found != _sMainSystems.end() ? *found : nullptr;
    return _cachedAdSystem;
}

Handle<IAdSystem> AdFacade::SystemThatWouldServe(const std::string& placementID)
{
    const RuntimePlacementData* placement = FindRuntimePlacementData(placementID);
    if (!placement)
        return nullptr;
    // Only answers the question and assigns nothing, so asking whether a placement is supported or
    // ready does not bind it to a system.
    return placement->_adSystem ? placement->_adSystem : ChooseSystemForAdPlacement(*placement->_placementDef);
}

Handle<IAdSystem> AdFacade::AssignSystem(RuntimePlacementData& placement)
{
    // An assigned system is kept, so a show goes to the same system that prepared the ad.
    // EndFullScreenAd and HideBanner release it.
    if (!placement._adSystem)
        placement._adSystem = ChooseSystemForAdPlacement(*placement._placementDef);
    return placement._adSystem;
}

bool AdFacade::IsPlacementReady(const std::string& placementID)
{
    const Handle<IAdSystem> system = SystemThatWouldServe(placementID);
    // The definition can be dereferenced because a system is only found for a placement that is in
    // the lookup.
    return system && AdSystemExtensions::IsAdReady(*system, *FindPlacementDefinition(placementID));
}

bool AdFacade::IsPlacementShowing(const std::string& placementID) const
{
    const RuntimePlacementData* placement = FindRuntimePlacementData(placementID);
    // Looks at the assigned system alone: a placement without one has nothing on screen.
    return placement && placement->_adSystem &&
           AdSystemExtensions::IsAdShowing(*placement->_adSystem, *placement->_placementDef);
}

void AdFacade::PreparePlacement(const std::string& placementID)
{
    RuntimePlacementData* placement = FindRuntimePlacementData(placementID);
    if (!placement)
        return Log::Error("{}PreparePlacement: Placement data not found: {}", LOG_TAG, placementID);
    const Handle<IAdSystem> system = AssignSystem(*placement);
    if (!system)
        return Log::Error("{}PrepareAd: Placement '{}' is not supported", LOG_TAG, placement->ToString());
    system->PreparePlacement(*placement->_placementDef);
}

bool AdFacade::ShowPlacement(const std::string& placementID, DAdResultCallback onResult)
{
    // Every refusal reports its reason to `onResult` before returning false, so the caller gets
    // its one result even when no system was reached.
    const auto refuse = [&](EAdResult result, const std::string& reason) {
        Log::Error("{}{}", LOG_TAG, reason);
        onResult(result);
        return false;
    };

    if (!_isInitialized)
        return refuse(EAdResult::ERROR_NOT_INITIALIZED, "ShowPlacement: Not initialized");
    RuntimePlacementData* placement = FindRuntimePlacementData(placementID);
    if (!placement)
        return refuse(EAdResult::ERROR_PLACEMENT_ID, "ShowPlacement: Placement data not found: " + placementID);
    // Only full-screen ads exclude each other; a banner may be shown meanwhile. A second
    // interstitial is turned down here before it can touch the running ad's timer or placement ID.
    if (AdType::IsFullscreen(placement->_placementDef->_adType) && _isShowingFullScreenAd) {
        return refuse(EAdResult::ERROR_STATE,
                      "ShowPlacement: Cannot show interstitial ad while showing another full-screen ad");
    }
    if (!AssignSystem(*placement))
        return refuse(EAdResult::ERROR_UNKNOWN, "ShowAd: Placement '" + placement->ToString() + "' is not supported");
    return ShowAd(*placement, onResult);
}

bool AdFacade::ShowAd(RuntimePlacementData& placement, const DAdResultCallback& onResult)
{
    // Keeps its own handle, because a result that arrives during the call below clears
    // `placement._adSystem`.
    const Handle<IAdSystem> system = placement._adSystem;
    const bool isFullScreen = AdType::IsFullscreen(placement._placementDef->_adType);
    if (isFullScreen)
        BeginFullScreenAd(placement);

    // Only the first result counts, be it the system's or the refusal below.
    const auto answer = std::make_shared<std::optional<EAdResult>>();
    // `answer` is shared because the callback can outlive this call. The reference to `placement`
    // holds as long as its lookup entry does, and nothing here erases entries.
    const auto onSystemResult = [this, &placement, answer, onResult](EAdResult result) {
        if (*answer)
            return;
        *answer = result;
        // Comes before the caller's callback, so the caller already finds the full-screen state
        // ended and may ask for another full-screen ad from within it.
        OnAdResult(placement, result);
        onResult(result);
    };

    // A system may refuse without calling back, so the refusal is answered here. It bypasses
    // OnAdResult and therefore does not count as an interstitial.
    if (!system->ShowPlacement(*placement._placementDef, {this, onSystemResult}) && !*answer) {
        *answer = EAdResult::ERROR_UNKNOWN;
        if (isFullScreen)
            EndFullScreenAd(placement);
        onResult(EAdResult::ERROR_UNKNOWN);
    }
    // True while the answer is still pending, or when it came at once and was OK. An immediate
    // ERROR_NO_AD gives false, as does a refusal.
    return !*answer || AdResult::IsOk(**answer);
}

void AdFacade::OnAdResult(RuntimePlacementData& placement, EAdResult result)
{
    const EAdType type = placement._placementDef->_adType;
    // OK_BLOCKED and errors raise nothing; OK_SKIPPED, OK_COMPLETED and OK_CLICKED do.
    if (AdResult::WasAdShown(result) && (type == EAdType::REWARD_VIDEO || type == EAdType::INTERSTITIAL))
        _OnAdTypeShown.Raise(type);
    if (AdType::IsFullscreen(type))
        EndFullScreenAd(placement);

    // The result is not tested, so an interstitial or reward video that ended in an error moves
    // the next allowed time as well.
    if (type == EAdType::REWARD_VIDEO)
        DelayNextInterstitial(GateSettings()._delayAfterRewardVideo);
    else if (type == EAdType::INTERSTITIAL)
        CountInterstitial();
}

void AdFacade::BeginFullScreenAd(const RuntimePlacementData& placement)
{
    _isShowingFullScreenAd = true;
    _fullScreenAdPlacementID = placement._placementDef->_placementID;
    _fullScreenAdTimer = 0;
    _OnBeginFullScreenAd.Raise();
}

void AdFacade::EndFullScreenAd(RuntimePlacementData& placement)
{
    // Releasing the system lets the next prepare or show choose afresh. The event comes last, so
    // its listeners see the state already cleared.
    placement._adSystem = nullptr;
    _fullScreenAdPlacementID.clear();
    _isShowingFullScreenAd = false;
    _OnEndFullScreenAd.Raise();
}

void AdFacade::Tick()
{
    if (!_isShowingFullScreenAd)
        return;
    _fullScreenAdTimer += Clock::DeltaTime();
    // The settings exist here: a full-screen ad can only have begun for a placement that was built
    // from them.
    const float timeOut = _sSettings->_fullScreenAdTimeOutSecs;
    // With a limit of 10 seconds, 9.9 goes on waiting and 10 counts as timed out.
    if (timeOut <= 0 || _fullScreenAdTimer < timeOut)
        return;

    const std::string placementID = _fullScreenAdPlacementID;
    const RuntimePlacementData* placement = FindRuntimePlacementData(placementID);
    if (!placement)
        return Log::Error("{}UpdateFullScreenAd: Failed to get placement data for ad: {}", LOG_TAG, placementID);
    Log::Error("{}UpdateFullScreenAd: Failed to show ad: {}", LOG_TAG, placementID);
    // The full-screen state is not reset here. It ends when the system answers the callback it was
    // given in ShowAd.
    ReportPlacementError(*placement);
}

void AdFacade::NotifyPlacementError(const std::string& placementID)
{
    const RuntimePlacementData* placement = FindRuntimePlacementData(placementID);
    if (!placement)
        return Log::Error("{}NotifyPlacementError: Placement data not found: {}", LOG_TAG, placementID);
    ReportPlacementError(*placement);
}

void AdFacade::ReportPlacementError(const RuntimePlacementData& placement)
{
    if (!placement._adSystem)
        return Log::Error("{}Placement '{}' has no ad system assigned", LOG_TAG, placement.ToString());
    placement._adSystem->OnPlacementError(*placement._placementDef);
}

void AdFacade::HideBanner(const std::string& placementID)
{
    RuntimePlacementData* placement = FindRuntimePlacementData(placementID);
    // Does nothing for a banner that was not prepared or shown, and refuses other ad types, whose
    // system must stay assigned until their result arrives.
    if (!placement || !placement->_adSystem || placement->_placementDef->_adType != EAdType::BANNER)
        return;
    placement->_adSystem->HideBanner(*placement->_placementDef);
    placement->_adSystem = nullptr;
}

} // namespace BrellowEngine
