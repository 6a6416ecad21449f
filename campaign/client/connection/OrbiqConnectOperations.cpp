/*
 * Sends the connection's requests to the API and brings the answers back to the caller's
 * callbacks. A request passes the reply of a GetAPI() call and a finishing callable to
 * WhenAnswered, which awaits the reply and lets HandOver run the callable with data, code and
 * message. The request functions don't wait for that, so whatever a callable needs later is copied
 * into it, and the connection itself is reached through a Handle that is tested first. The shared
 * state is _currentCampaigns, which a campaign list fills and a claim empties.
 * InternalRedeemPrizeCode makes no API call and takes no callback.
 */
#include "campaign/client/connection/OrbiqConnectInternal.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/PresentationHooks.h"
#include "campaign/client/events/OrbiqEvents.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"

namespace VantrixOrbiqSDK {
namespace {

using Code = OrbiqConnectResponseCode;

/// Calls `finish(data, code, message)`, and tells the log whose message it is meanwhile.
template <class T, class Finish>
void HandOver(const OrbiqAPIResponse<T>& response, const Finish& finish)
{
    // Has to be a named local: a temporary would end with this statement, before `finish` runs and
    // possibly logs the message.
    const LogUtils::MessageHandover handover(response.Message, response.MessageSource);
    Guarded([&] { finish(response.Data, response.ResponseCode, response.Message); });
}

/// Hands the reply over exactly once. A reply that cannot be read counts as `EUnknown` without data, so that nobody
/// waits for ever.
template <class T, class Finish>
Task<> WhenAnswered(Reply<T> reply, Finish finish)
{
    // Declared outside the try, because the default-made response is what gets handed over when
    // awaiting the reply throws. `reply` and `finish` are taken by value so that they live in the
    // coroutine while it is suspended.
    OrbiqAPIResponse<T> response;
    try {
        response = co_await reply;
    } catch (...) {
        LogCaughtException();
    }
    // Stands after the try, so that success and failure share this one call and an exception on
    // this side is not mistaken for an unreadable reply.
    HandOver(response, finish);
}

/// For the operations whose callback gets the caller's own arguments back, and no data.
template <class... Arguments>
auto Echo(Completion<Arguments...> onCompleted, Arguments... arguments)
{
    // The arguments are captured by copy, since the caller's own may be gone by the time the
    // answer arrives. The ignored bool is the reply's data.
    return [=](bool, Code code, const std::string& message) { onCompleted(arguments..., code, message); };
}

/// The id that the server reports, or else the one that was asked with.
template <class Result>
OptionalText ReportedUser(const std::optional<Result>& result, const OptionalText& userID)
{
    // `result` is tested before it is read, so a failed reply falls back to `userID`. Asked
    // without an id and answered with "u1", this gives "u1"; asked with "u1" and answered without
    // an id, it gives "u1" as well.
    return result && result->UserId ? result->UserId : userID;
}

void UpdateImpressionThresholds(const ImpressionThresholds& thresholds)
{
    // A limit that is switched off is logged in words, because its value has no effect then. An
    // enabled angle of 45 is logged with "deg" after it.
    const auto limit = [](bool enabled, float value, const char* unit) {
        return enabled ? Text::From(value) + unit : "Not required";
    };
    // The screen area is a fraction and is scaled for the log only: 0.25 is shown as 25 percent,
    // while the hook below receives 0.25.
    Log::Info("Updating impression thresholds: Min screen area = {0}%; Max distance = {1}; Max angle = {2}",
              Text::From(thresholds.ScreenTimeImpressionMinScreenArea * 100, "F2"),
              limit(thresholds.ScreenTimeImpressionMaxDistanceEnabled, thresholds.ScreenTimeImpressionMaxDistance, ""),
              limit(thresholds.ScreenTimeImpressionMaxAngleEnabled, thresholds.ScreenTimeImpressionMaxAngle, "deg"));
    PresentationHooks::SetImpressionThresholds(thresholds);
}

} // namespace

void OrbiqConnectInternal::InternalRequestCampaignShowcase(OnRequestCampaignShowcaseCompleted onCompleted,
                                                           const std::string& countryCodeOverride)
{
    // Set before the request is made, because RequestCampaignShowcase takes no country of its own.
    SetCountryCodeOverride(countryCodeOverride);
    WhenAnswered(GetAPI().RequestCampaignShowcase(), std::move(onCompleted));
}

// Keeps the last answer in _currentCampaigns, so that a caller who is told to try again later
// still gets the list known so far.
void OrbiqConnectInternal::InternalRequestCampaigns(const OptionalText& userID, OnRequestCampaignsCompleted onCompleted,
                                                    const std::string& countryCodeOverride)
{
    SetCountryCodeOverride(countryCodeOverride);
    WhenAnswered(GetAPI().RequestCampaigns(userID),
                 [=, self = Handle(this)](const auto& result, Code code, const std::string& message) {
                     auto campaigns = result ? std::optional(result->Campaigns) : std::nullopt;
                     // EBusyTryAgain is answered from the stored list and leaves it as it is. Any
                     // other code replaces the stored list, also with nothing when the reply
                     // brought no data. If a first request stores three campaigns and the second
                     // is busy, the second callback gets those three together with the busy code.
                     // Without a living connection, the callback simply gets what the reply held.
                     if (self && code == Code::EBusyTryAgain)
                         campaigns = self->_currentCampaigns;
                     else if (self)
                         self->_currentCampaigns = campaigns;
                     // Runs after the stored list is up to date, so a callback that asks the
                     // connection again meets the new state.
                     onCompleted(campaigns, ReportedUser(result, userID), code, message);
                 });
}

void OrbiqConnectInternal::InternalRequestCampaign(const OptionalText& userID, OnRequestCampaignCompleted onCompleted,
                                                   const std::string& countryCodeOverride)
{
    SetCountryCodeOverride(countryCodeOverride);
    // Needs no Handle, as the callable works on the reply and its copies alone. Without a result
    // the callback gets a null campaign and the id that was asked with.
    WhenAnswered(GetAPI().RequestCampaign(userID), [=](const auto& result, Code code, const std::string& message) {
        onCompleted(result ? result->Campaign : nullptr, ReportedUser(result, userID), code, message);
    });
}

void OrbiqConnectInternal::InternalClaimCampaign(const OptionalText& userID, const CampaignPtr& campaign,
                                                 OnClaimCampaignCompleted onCompleted)
{
    // Answers through HandOver like a real reply, but names the SDK as the source of the message.
    // The callback then runs before InternalClaimCampaign returns, so callers must be ready for it
    // at once. Capturing by reference is enough, because this lambda is not kept beyond the call.
    const auto refuse = [&](Code code, const char* message) {
        HandOver(OrbiqAPIResponse<CampaignRewardPtr>(nullptr, code, message, OrbiqMessageSource::Sdk), onCompleted);
    };
    // Comes first, because the expiry test below reads the campaign.
    if (!campaign)
        return refuse(Code::ECampaignNull, "Campaign was null.");
    // Compares in UTC ticks and refuses only a campaign whose end has passed: one that ends at
    // this very tick is still sent to the server.
    if (campaign->end() < Clock::UtcNow().Ticks())
        return refuse(Code::ENoPrizes, "Campaign expired.");

    WhenAnswered(GetAPI().ClaimCampaignPrize(userID, campaign),
                 [=, self = Handle(this)](const CampaignRewardPtr& reward, Code code, const std::string& message) {
                     // Any answer but EBusyTryAgain drops the stored list, failures included,
                     // since it may no longer match what the server holds. A busy
                     // InternalRequestCampaigns after that hands out no list until a fresh one has
                     // been stored. The two refusals above never reach this point and leave the
                     // list alone.
                     if (self && code != Code::EBusyTryAgain)
                         self->_currentCampaigns.reset();
                     onCompleted(reward, code, message);
                 });
}

void OrbiqConnectInternal::InternalRequestCampaignHistory(const OptionalText& userID,
                                                          OnRequestCampaignHistoryCompleted onCompleted)
{
    WhenAnswered(GetAPI().RequestCampaignHistory(userID), std::move(onCompleted));
}

void OrbiqConnectInternal::InternalRequestRedemptionEmail(const OptionalText& userID, const OptionalText& campaignID,
                                                          const std::string& emailAddress,
                                                          OnRequestRedemptionEmailCompleted onCompleted)
{
    // Reports the request to the event frameworks before it is made. A missing campaign id still
    // counts as an entry, so the event carries a list of one and the count 1. The email address is
    // not put into the event.
    OrbiqEvents::SendEvent(
        OrbiqEvent::RequestDataEvent("RedemptionEmail").AddCampaignIdsParameter(std::vector{campaignID}));
    WhenAnswered(GetAPI().RequestRedemptionEmail(userID, campaignID, emailAddress),
                 Echo<UserId, OptionalText, std::string>(std::move(onCompleted), userID, campaignID, emailAddress));
}

void OrbiqConnectInternal::InternalRequestQRCode(const OptionalText& userID, const RewardPtr& reward, bool generateCode,
                                                 OnRequestQRCodeCompleted onCompleted)
{
    WhenAnswered(GetAPI().RequestQRCode(userID, reward, generateCode),
                 [=, self = Handle(this)](const OptionalText& qrCode, Code code, const std::string& message) {
                     // Only a code that came with IOk and isn't empty is stored, so a failed
                     // request can't put an empty entry into the cache. The emptiness test also
                     // makes reading `*qrCode` valid. Saving comes before the callback, which may
                     // then look in the cache.
                     if (self && code == Code::IOk && !IsNullOrEmpty(qrCode))
                         Guarded([&] { self->assetCache->SaveQRCode(userID, reward, *qrCode); });
                     onCompleted(userID, reward, qrCode, code, message);
                 });
}

void OrbiqConnectInternal::InternalClearRewards(const OptionalText& userID, OnClearRewardsCompleted onCompleted)
{
    WhenAnswered(GetAPI().ClearRewards(userID), Echo<UserId>(std::move(onCompleted), userID));
}

void OrbiqConnectInternal::InternalRequestNotifications(const OptionalText& userID,
                                                        const NotificationTypeFilter& typeFilter,
                                                        OrbiqAPIRequestType type,
                                                        OnRequestNotificationsCompleted onCompleted,
                                                        IsNotificationReported isReported)
{
    // bind_front stores a copy of `userID` and puts it ahead of data, code and message, which
    // gives the four arguments that InternalOnNotificationsPolled takes, for one. `isReported`
    // goes to the API along with the request.
    WhenAnswered(GetAPI().RequestNotifications(userID, typeFilter, type, std::move(isReported)),
                 std::bind_front(std::move(onCompleted), userID));
}

void OrbiqConnectInternal::InternalClaimInGameRewards(const OptionalText& userID,
                                                      const std::vector<std::string>& campaignIDs,
                                                      OnClaimInGameRewardsCompleted onCompleted)
{
    WhenAnswered(GetAPI().ClaimInGameRewards(userID, campaignIDs),
                 Echo<UserId, std::vector<std::string>>(std::move(onCompleted), userID, campaignIDs));
}

void OrbiqConnectInternal::InternalRequestInGameAds(const OptionalText& userID, OrbiqInGameAdType adType,
                                                    const std::vector<std::string>& textureIDFilter,
                                                    OnRequestInGameAdsCompleted onCompleted)
{
    WhenAnswered(GetAPI().RequestInGameAds(userID, adType, textureIDFilter),
                 [=](const auto& result, Code code, const std::string& message) {
                     // New thresholds are in force before the callback learns of the textures. A
                     // reply without a result leaves the earlier thresholds in place.
                     if (result)
                         UpdateImpressionThresholds(result->Thresholds);
                     onCompleted(ReportedUser(result, userID),
                                 result ? std::optional(result->TextureInfos) : std::nullopt, code, message);
                 });
}

void OrbiqConnectInternal::InternalRefreshRedemptions(const OptionalText& userID,
                                                      OnRefreshRedemptionsCompleted onCompleted)
{
    WhenAnswered(GetAPI().RefreshRedemptions(userID), Echo<UserId>(std::move(onCompleted), userID));
}

void OrbiqConnectInternal::InternalSendInGameAdImpressionEvents(const OptionalText& userID,
                                                                const ImpressionEventList& events,
                                                                OnSendInGameImpressionEventsCompleted onCompleted)
{
    // The event list is copied into the callable as well, so that the callback can tell which
    // events the answer is about.
    WhenAnswered(GetAPI().SendInGameAdImpressionEvents(userID, events),
                 Echo<UserId, ImpressionEventList>(std::move(onCompleted), userID, events));
}

// Copies the code, reports the event and then opens the page. The first two happen even if the
// page is not opened, so the player still has the code at hand when `url` is empty or refused.
void OrbiqConnectInternal::InternalRedeemPrizeCode(const std::string& url, const std::string& code)
{
    OrbiqEvent event(OrbiqEventType::OpenUrl);
    event.AddParameter(OrbiqEventParameterType::Url, url);
    // An empty code must not reach the clipboard, where it would wipe out what the player has
    // there. The event then has no RedemptionCode parameter at all.
    if (!code.empty()) {
        Device::SetClipboard(code);
        event.AddParameter(OrbiqEventParameterType::RedemptionCode, code);
    }
    OrbiqEvents::SendEvent(std::move(event));
    // The server names the page, and a prize is redeemed in the browser: any other scheme would start whatever program
    // the desktop has for it.
    if (url.empty())
        return;
    if (Url::IsWeb(url))
        Device::OpenLink(url);
    else
        Log::Warning("Redemption URL is not a web page and is not opened: " + Log::Outside(url));
}

} // namespace VantrixOrbiqSDK
