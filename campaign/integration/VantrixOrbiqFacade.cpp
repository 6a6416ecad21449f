/*
 * Runs the campaign service for the game: start-up, language, periodic refresh, history, in-game
 * ads and claims. Start-up is a chain of callbacks, from campaign to history to ads to
 * `FinishInit`, with switched-off steps left out and a timeout beside it. Requests call their
 * completion callback on failure as well as success, because the chain and the refresh timer
 * depend on it. The campaign request supplies the user id that the history request needs, so their
 * order matters.
 */
#include "campaign/integration/VantrixOrbiqFacade.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/text/TextBible.h"
#include "campaign/presentation/ads/OrbiqInGameAdLoader.h"
#include "engine/ui/localisation/LocalisationFacade.h"
#include "platform/base/Clock.h"

namespace Velmor {
namespace {

using Facade = VantrixOrbiqFacade;
using Code = OrbiqConnectResponseCode;

/// From the game's language codes to the service's.
const std::map<std::string, std::string> ORBIQ_LANGUAGE_LOOKUP{
    {"DE", "de"}, {"EN", "en"}, {"EN_UK", "en"}, {"ES", "es"},     {"ES_MX", "es"},  {"FR", "fr"},
    {"IT", "it"}, {"JA", "en"}, {"ja-JP", "en"}, {"KO", "en"},     {"PT", "pt"},     {"PTBR", "pt"},
    {"RU", "en"}, {"TR", "en"}, {"pt-BR", "pt"}, {"ZHHANS", "en"}, {"ZHHANT", "en"}, {"ZH-TW", "en"},
};

// The id values hold empty text for "none"; this turns it back into an absent value.
OptionalText NoneIfEmpty(std::string text)
{
    return text.empty() ? OptionalText() : std::move(text);
}

} // namespace

void Facade::Describe(Type<Facade>& type)
{
    type.Field("_initTimeoutSecs", &Facade::_initTimeoutSecs);
    type.Field("_useCampaigns", &Facade::_useCampaigns);
    type.Field("_useInGameAds", &Facade::_useInGameAds);
    type.Field("_campaignRefreshPeriodSecs", &Facade::_campaignRefreshPeriodSecs);
    type.Field("_adTextureIds", &Facade::_adTextureIds);
    type.Field("_adLoader", &Facade::_adLoader);
}

void Facade::Created()
{
    // The first instance stays in charge. A second one leaves before registering for language
    // changes and is destroyed.
    if (_pInstance) {
        LogError("Singleton instance already exists");
        return Destroy(this);
    }
    _pInstance = this;
    LocalisationFacade::_pOnTextRefresh.Add(&SetOrbiqLanguage);
}

// Start-up

void Facade::OnStartInitialising()
{
    // Set before `Init`, which can finish within the call when there is no connection. In the
    // other order FINISHED would be overwritten and the game would wait for the timeout.
    _initState = InitialisationState::INITIALISING;
    _initTimer = _initTimeoutSecs;
    _initTimerCountedTo = Clock::RunningTime();
    Init();
}

InitialisationState Facade::OnUpdateInitialising()
{
    if (_initState != InitialisationState::INITIALISING)
        return _initState;
    const double now = Clock::RunningTime();
    // Subtracts the running time since the last call and stores the new time in one step. With 10
    // seconds left, calls at 100.0 and 100.5 leave 9.5.
    _initTimer -= static_cast<float>(now - std::exchange(_initTimerCountedTo, now));
    if (_initTimer <= 0) {
        LogError("OnUpdateInitialising: Timed out");
        // Ends only the waiting. `_isInitialized` stays false, and `Tick` idle, until a late reply
        // brings the chain to `FinishInit`.
        _initState = InitialisationState::FINISHED;
    }
    return _initState;
}

void Facade::Init()
{
    // A missing connection still counts as finished, so start-up is not held up by the service.
    if (!HasConnection("Init"))
        return FinishInit();
    SetOrbiqLanguage();
    if (!_useCampaigns)
        return InitInGameAds();

    // Runs after a failed campaign request too, so the ads still get their turn. The refresh
    // period starts here, not at `FinishInit`.
    const auto onCampaign = [this] {
        _campaignRefreshTimer = _campaignRefreshPeriodSecs;
        RequestCampaignHistory({this, &Facade::InitInGameAds});
    };
    RequestCampaign({this, onCampaign});
}

void Facade::InitInGameAds()
{
    if (_useInGameAds)
        LoadInGameAds({this, &Facade::FinishInit});
    else
        FinishInit();
}

void Facade::FinishInit()
{
    // Set before the event, so that listeners see the facade as initialised.
    _isInitialized = true;
    _OnInitialized.Raise();
    _initState = InitialisationState::FINISHED;
}

void Facade::SetOrbiqLanguage()
{
    const OptionalText language = GetOrbiqLanguageCode();
    // With an unknown code or no connection, both the service and the texts keep the language they
    // had.
    if (!language || !OrbiqConnect::instance())
        return;
    OrbiqConnect::instance()->language(*language);
    TextBible::SetLanguage(*language);
}

OptionalText Facade::GetOrbiqLanguageCode()
{
    const std::string& code = LocalisationFacade::Instance()->language();
    // The match is exact, including case. "PTBR" and "pt-BR" have entries of their own and both
    // give "pt"; "KO" is listed and gives "en".
    if (const auto entry = ORBIQ_LANGUAGE_LOOKUP.find(code); entry != ORBIQ_LANGUAGE_LOOKUP.end())
        return entry->second;
    LogError("GetOrbiqLanguageCode: Unexpected language code: " + code);
    return std::nullopt;
}

// Requests

void Facade::Tick()
{
    if (!_isInitialized || !_useCampaigns)
        return;
    if (_campaignRefreshTimer > 0)
        _campaignRefreshTimer -= Clock::DeltaTime();
    // The timer also runs down while scheduled refreshes are disabled, so enabling them after it
    // has expired starts a request on the next tick.
    if (_campaignRefreshTimer > 0 || _isRefreshingCampaign || !_enableScheduledCampaignRefresh)
        return;

    // Keeps the following frames from sending the same request while the timer is at or below
    // zero.
    _isRefreshingCampaign = true;
    // Runs after a failure as well, so the next attempt waits a full period instead of one frame.
    const auto onRefreshed = [this] {
        _isRefreshingCampaign = false;
        _campaignRefreshTimer = _campaignRefreshPeriodSecs;
    };
    RequestCampaign({this, onRefreshed});
}

void Facade::RequestCampaign(Callback<> onComplete)
{
    if (!HasConnection("RequestCampaign"))
        return onComplete();
    const auto onReply = [this, onComplete](const std::optional<CampaignList>& campaigns, const OptionalText& userID,
                                            Code code, const std::string& message) {
        // The reply is stored before the callback runs, because the next step of start-up reads
        // the user id from it.
        OnRequestCampaignComplete(campaigns, userID, code, message);
        onComplete();
    };
    OrbiqConnect::instance()->RequestCampaigns(_pUserID(), {this, onReply});
}

void Facade::OnRequestCampaignComplete(const std::optional<CampaignList>& campaigns, const OptionalText& userID,
                                       Code code, const std::string& message)
{
    // An error keeps the user and campaign already known. An answer of no campaigns passes, and
    // clears the campaign below if it names a user.
    if (!IsCampaignsAnswer(code))
        return LogResponse("RequestCampaign.OnRequestCampaignComplete", code, message);
    if (IsNullOrEmpty(userID))
        return LogError("RequestCampaign.OnRequestCampaignComplete: No userID returned");
    // The id is set first, so that listeners to `_OnCampaignChanged` find the user that belongs to
    // the new campaign.
    SetUserID(userID);
    SetCampaign(campaigns && !campaigns->empty() ? campaigns->front() : nullptr);
}

void Facade::RequestCampaignHistory(Callback<> onComplete)
{
    if (!HasConnection("RequestCampaignHistory"))
        return onComplete();
    if (!_pUserID()) {
        LogError("RequestCampaignHistory: No user ID");
        return onComplete();
    }

    const auto onReply = [this, onComplete](const std::optional<HistoryList>& history, Code code,
                                            const std::string& message) {
        // On any other code the earlier history is kept and no change is announced.
        if (code == Code::IOk) {
            _campaignHistory = history;
            _OnCampaignHistoryChanged.Raise();
        } else {
            LogResponse("RequestCampaignHistory.OnRequestCampaignHistoryCompleted", code, message);
        }
        onComplete();
    };
    OrbiqConnect::instance()->RequestCampaignHistory(_pUserID(), {this, onReply});
}

void Facade::LoadInGameAds(Callback<> onComplete)
{
    // A missing loader is logged as an error, while an empty list of texture ids just means there
    // is nothing to load.
    if (!_adLoader)
        LogError("LoadInGameAds: No ad loader");
    if (!_adLoader || _adTextureIds.empty())
        return onComplete();

    const auto onLoaded = [this, onComplete](const OptionalText& userID, bool success) {
        // A failed load must not replace the known user id.
        if (success)
            SetUserID(userID);
        onComplete();
    };
    _adLoader->LoadInGameAds(_pUserID(), _adTextureIds, {this, onLoaded});
}

void Facade::ClaimCampaignPrize(Callback<const CampaignRewardPtr&> onComplete)
{
    if (_pInstance)
        return _pInstance->ClaimCampaignPrizeInternal(std::move(onComplete));
    LogError("ClaimCampaignPrize: No singleton instance");
    // The caller gets its answer even without an instance; null stands for no reward, as it does
    // after a failed claim.
    onComplete(nullptr);
}

void Facade::ClaimCampaignPrizeInternal(Callback<const CampaignRewardPtr&> onComplete)
{
    if (!HasConnection("ClaimCampaignPrizeInternal"))
        return onComplete(nullptr);
    const auto onReply = [this, onComplete](const CampaignRewardPtr& reward, Code code, const std::string& message) {
        // The history is requested again before the reward is handed over, so listeners can
        // already read the new entry. The reward is passed on even if that request fails.
        if (code == Code::IOk)
            return RequestCampaignHistory([onComplete, reward] { onComplete(reward); });
        LogResponse("ClaimCampaignPrizeInternal.OnClaimCampaignComplete", code, message);
        onComplete(nullptr);
    };
    OrbiqConnect::instance()->ClaimCampaignPrize(_pUserID(), _campaign, {this, onReply});
}

// What it knows

std::optional<HistoryList> Facade::_pCampaignHistory()
{
    return _pInstance ? _pInstance->_campaignHistory : std::nullopt;
}

OptionalText Facade::_pUserID() const
{
    return NoneIfEmpty(_userID._pValue());
}

OptionalText Facade::_pCampaignID() const
{
    return NoneIfEmpty(_campaignID._pValue());
}

void Facade::SetUserID(const OptionalText& userID)
{
    _userID._pValue(userID.value_or(""));
    OrbiqInGameAds::SetImpressionUserId(userID);
}

void Facade::SetCampaign(CampaignPtr campaign)
{
    // The object is replaced even when the id is unchanged, so that a refresh brings in its new
    // data. The event is raised only for a different id.
    _campaign = std::move(campaign);
    // No campaign and a campaign without an id both count as the empty id, so going from one to
    // the other raises no event.
    const std::string id = _campaign ? _campaign->id().value_or("") : "";
    if (id == _campaignID._pValue())
        return;
    // Stored before the event, so that listeners reading `_pCampaignID` get the new id.
    _campaignID._pValue(id);
    _OnCampaignChanged.Raise();
}

// Logging

void Facade::LogError(std::string_view text)
{
    Log::Error("{}{}", LOG_TAG, text);
}

void Facade::LogResponse(std::string_view step, Code code, const std::string& message)
{
    LogError(fmt::format("{}: Response: {}: {}", step, EnumName(code), LogUtils::ServerSays(message)));
}

bool Facade::HasConnection(std::string_view step)
{
    // Logs the name of the step that was given up, so callers need only return or call their
    // callback.
    if (!OrbiqConnect::instance())
        LogError(fmt::format("{}: No OrbiqConnect instance", step));
    return static_cast<bool>(OrbiqConnect::instance());
}

} // namespace Velmor
