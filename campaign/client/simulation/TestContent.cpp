/*
 * Makes up the campaigns, rewards, history entries, notifications and ad textures that a simulated
 * server answers with. Each record is built as a JSON object and passed to the constructor of its
 * record class. The records build on one another: a reward is made from a campaign, a history
 * entry from a reward and its campaign, a notification from an in-game reward. Random choices made
 * for a campaign or a reward are copied onwards, not drawn again. Nothing is remembered here
 * between calls.
 */
#include "campaign/client/simulation/TestContent.h"

#include "campaign/client/api/ReturnValues.h"
#include "campaign/client/records/RedemptionUtils.h"
#include "campaign/client/text/DateTimeUtils.h"
#include "campaign/client/textures/PNGUtils.h"
#include "platform/base/Base64.h"
#include "platform/base/Random.h"
#include "platform/content/ContentPack.h"

namespace VantrixOrbiqSDK::TestContent {
namespace {

using DateTimeUtils::ParseDateTimeString;
using ReturnValues::StringifyBool;
using ReturnValues::ToJson;
namespace Keys = ReturnValueKeys;

constexpr int DefaultRedemptionCodePartCount = 4;
constexpr int DefaultRedemptionCodePartLength = 4;
constexpr char DefaultRedemptionCodePartSeparator[] = "-";
constexpr char QRCodeFile[] = "campaign/qr_code.png";

bool TossCoin()
{
    return Random::Value() < 0.5f;
}

/// Both ends can come up.
int Between(int lowest, int highest)
{
    // The upper bound of Range is exclusive, hence the added one: Between(1, 10) asks for Range(1,
    // 11).
    return Random::Range(lowest, highest + 1);
}

std::string DaysFromNow(int days)
{
    return ParseDateTimeString(Clock::UtcNow().AddDays(days));
}

std::string OrNull(const std::string& text)
{
    return text.empty() ? ReturnValues::Null : text;
}

// Gives four groups of four, such as 7K2Q-A04X-9BMC-31ZT. A coin first picks digit or letter, so
// about half the characters are digits even though there are 10 digits against 26 letters.
std::string CreateRedemptionCode()
{
    std::array<std::string, DefaultRedemptionCodePartCount> parts;
    for (std::string& part : parts)
        for (int i = 0; i < DefaultRedemptionCodePartLength; ++i)
            part += static_cast<char>(TossCoin() ? Between('0', '9') : Between('A', 'Z'));
    return Text::Join(parts, DefaultRedemptionCodePartSeparator);
}

Json InGameRewardJson(const OptionalText& campaignId, const std::string& campaignName, const std::string& currency,
                      const std::string& iconUrl, int amount)
{
    return Json::Object({
        {Keys::CampaignId, ToJson(campaignId)},
        {Keys::CampaignName, campaignName},
        {Keys::Currency, Json::Object({{Keys::CurrencyName, currency}, {Keys::CurrencyImage, OrNull(iconUrl)}})},
        {Keys::CurrencyAmount, amount},
    });
}

/// Null for a reward that cannot be copied.
Json InGameRewardJson(const OrbiqInGameRewardData& reward)
{
    // The cast gives null both for a missing currency and for one of another class, so one test
    // covers both and the warning tells them apart.
    const auto* currency = dynamic_cast<const OrbiqInGameCurrencyDataInternal*>(reward.currency().get());
    if (!currency) {
        Log::Warning(reward.currency() ? "Currency has incorrect underlying type." : "Currency is null.");
        return nullptr;
    }
    return InGameRewardJson(reward.campaignId(), reward.campaignName(), currency->name(), currency->GetIconUrl(),
                            reward.currencyAmount());
}

// Takes the object by const reference and still adds keys to it: callers rely on seeing the change
// in their own object.
void SetPrizeMedia(const Json& json, const std::string& imageUrl, const std::string& videoUrl, bool looping)
{
    json.Set(Keys::PrizeImage, OrNull(imageUrl));
    json.Set(Keys::PrizeVideo, OrNull(videoUrl));
    json.Set(Keys::PrizeVideoLooping, StringifyBool(looping));
}

void SetDisplayFlags(const Json& json, OrbiqRedemptionDisplayFlags flags)
{
    using namespace RedemptionUtils;
    // The two arrays are matched by position, so a flag and its key must keep the same index.
    for (size_t i = 0; i < RedemptionDisplayFlags.size(); ++i)
        json.Set(RedemptionDisplayFlagsKeys[i], StringifyBool(HasAnyFlag(flags, RedemptionDisplayFlags[i])));
}

/// There is always at least one way to redeem.
OrbiqRedemptionDisplayFlags PickDisplayFlags()
{
    using enum OrbiqRedemptionDisplayFlags;
    // Email alone comes up half the time, Visit alone and both together a quarter each.
    if (!TossCoin())
        return Email;
    return TossCoin() ? Visit | Email : Visit;
}

} // namespace

std::string TestQRCode()
{
    const OptionalText png = ContentPack::Read(QRCodeFile);
    if (!png)
        throw std::runtime_error(fmt::format("The content pack has no {}.", QRCodeFile));
    return std::string(PNGUtils::DataUrlPrefix) + Base64::Encode(*png);
}

ShowcaseList CreateCampaignShowcase(int count)
{
    ShowcaseList showcase;
    // Ids count from 0 and are the same on every call, so asking again with the same count brings
    // no new keys. Raising the count from 3 to 4 adds TestCampaign_3 as a new item.
    for (int i = 0; i < count; ++i) {
        showcase.push_back(std::make_shared<OrbiqCampaignShowcaseDataInternal>(Json::Object({
            {Keys::CampaignId, fmt::format("TestCampaign_{}", i)},
            {Keys::CampaignName, fmt::format("Test Campaign {}", i)},
            {Keys::CampaignPromoImage, DefaultImageUrl},
        })));
    }
    return showcase;
}

// Makes a campaign that is running now: it started 1 to 10 days ago and ends 1 to 10 days ahead.
// The random redemption method is written into the name, which tells the test campaigns apart by
// how they are redeemed.
CampaignPtr CreateCampaign(int number)
{
    const auto methods = Enumerators<OrbiqRedemptionMethod>();
    const auto method = static_cast<OrbiqRedemptionMethod>(Random::Pick(methods).value);
    const std::string id = fmt::format("TestCampaign_{}", number);
    const std::string title = fmt::format("Test Campaign {}", number);
    const std::string name = fmt::format("{} ({})", title, EnumName(method));
    // Decides both the video and its looping, so looping is never set without a video.
    const bool hasVideo = TossCoin();

    const Json json = Json::Object({
        {Keys::CampaignId, id},
        {Keys::CampaignName, name},
        {Keys::TermsAndConditions, title + " Terms and Conditions"},
        {Keys::CampaignDescription, title + " Description"},
        {Keys::StartDate, DaysFromNow(Between(-10, -1))},
        {Keys::EndDate, DaysFromNow(Between(1, 10))},
        {Keys::RedemptionMethod, EnumName(method)},
        {Keys::CampaignBoxImage, DefaultImageUrl},
        {Keys::CampaignPromoImage, DefaultImageUrl},
        {Keys::CampaignPromoVideo, hasVideo ? DefaultVideoUrl : ReturnValues::Null},
        {Keys::CampaignPromoVideoLooping, StringifyBool(hasVideo)},
    });
    // Campaigns redeemed by QR code get no in-game reward; of the others about half do. Without
    // one the key is left out altogether.
    if (!RedemptionUtils::IsQRCodeRedemptionMethod(method) && TossCoin())
        json.Set(Keys::InGameReward, InGameRewardJson(id, name, "Coins", DefaultImageUrl, Between(10, 9999)));
    return std::make_shared<OrbiqCampaignInternal>(json);
}

std::shared_ptr<OrbiqCampaignRewardInternal> CreateCampaignReward(const CampaignPtr& campaign)
{
    const std::string& name = campaign->campaignName();
    const bool hasCode = RedemptionUtils::IsCodeRedemptionMethod(campaign->redemptionMethod());
    const Json json = Json::Object({
        {Keys::CampaignId, ToJson(campaign->id())},
        {Keys::PrizeName, name + " Prize"},
        {Keys::PrizeDescription, name + " Prize Description"},
        {Keys::WinningMessage, name + " Winning Message"},
        {Keys::RedemptionSteps, name + " Redemption Steps"},
        {Keys::RedemptionMethod, EnumName(campaign->redemptionMethod())},
        {Keys::RedemptionCode, hasCode ? CreateRedemptionCode() : ReturnValues::Null},
        {Keys::RedemptionUrl, DefaultRedemptionUrl},
        {Keys::AlreadyClaimed, ReturnValues::True},
    });
    // The media getters are called on the internal class. A campaign of another class still gets a
    // reward, but without the media keys.
    if (const auto* own = dynamic_cast<const OrbiqCampaignInternal*>(campaign.get()))
        SetPrizeMedia(json, own->GetPromoImageURL(), own->GetPromoVideoURL(), own->GetPromoVideoLooping());
    // Drawn once per reward; CreateHistoryEntry copies the flags, so the history shows the same
    // ways to redeem.
    SetDisplayFlags(json, PickDisplayFlags());
    return std::make_shared<OrbiqCampaignRewardInternal>(campaign, json);
}

std::shared_ptr<OrbiqCampaignHistoryInternal> CreateHistoryEntry(const OrbiqCampaignRewardInternal& reward)
{
    // Needs the campaign that the reward was built with, since the name, dates and in-game reward
    // are read from there.
    const OrbiqCampaign& campaign = *reward.campaign();
    const Json json = Json::Object({
        {Keys::CampaignId, ToJson(campaign.id())},
        {Keys::CampaignName, campaign.campaignName()},
        {Keys::StartDate, ParseDateTimeString(campaign.start())},
        {Keys::EndDate, ParseDateTimeString(campaign.end())},
        {Keys::TermsAndConditions, reward.termsAndConditions()},
        {Keys::RedemptionCode, reward.redemptionCode()},
        {Keys::PrizeName, reward.prizeName()},
        {Keys::PrizeDescription, reward.prizeDescription()},
        {Keys::WinningMessage, reward.winningMessage()},
        {Keys::RedemptionUrl, reward.redemptionURL()},
        {Keys::RedemptionSteps, reward.redemptionSteps()},
        {Keys::RedemptionMethod, EnumName(reward.redemptionMethod())},
        {Keys::ClaimTimestamp, DaysFromNow(0)},
        {Keys::CampaignLogoImage, DefaultImageUrl},
    });
    SetPrizeMedia(json, reward.GetRewardImageURL(), reward.GetRewardVideoURL(), reward.GetRewardVideoLooping());
    SetDisplayFlags(json, reward.redemptionDisplayFlags());
    // The key is added only for a campaign that has such a reward; CreateNotifications skips
    // entries without one.
    if (campaign.inGameRewardForRedemption())
        json.Set(Keys::InGameReward, InGameRewardJson(*campaign.inGameRewardForRedemption()));
    return std::make_shared<OrbiqCampaignHistoryInternal>(json);
}

NotificationPtr CreateRewardNotification(const OrbiqInGameRewardData& reward)
{
    // Read once, so the notification and its confirmation carry the same time.
    const std::string now = DaysFromNow(0);
    const Json payload = InGameRewardJson(reward);
    payload.Set(Keys::RedemptionConfirmedTimestamp, now);
    // The id depends on the campaign alone, as in TestCampaign_3_RewardNotification, so asking
    // again gives the same id with a newer time.
    return std::make_shared<OrbiqNotificationDataInternal>(Json::Object({
        {Keys::NotificationId, reward.campaignId().value_or("") + "_RewardNotification"},
        {Keys::NotificationType, EnumName(OrbiqNotificationType::IN_GAME_REWARD)},
        {Keys::NotificationTimestamp, now},
        {Keys::NotificationData, payload},
    }));
}

AdTextureInfoPtr CreateAdTexture(const std::string& sessionId, const std::string& textureId, Vec2i size,
                                 const std::vector<PixelRect>& regions)
{
    const Json surfaces = Json::Array();
    // Each region becomes one surface, in the order given; no regions give an empty array.
    for (const PixelRect& region : regions) {
        surfaces.Add(Json::Object({
            {Keys::SurfacePositionX, region.x},
            {Keys::SurfacePositionY, region.y},
            {Keys::SurfaceWidth, region.width},
            {Keys::SurfaceHeight, region.height},
        }));
    }
    const Json json = Json::Object({
        {Keys::TextureId, textureId},
        {Keys::TextureWidth, size.x},
        {Keys::TextureHeight, size.y},
        {Keys::TextureSurfaces, surfaces},
    });
    return std::make_shared<OrbiqInGameAdTextureInfoDataInternal>(sessionId, json, OrbiqInGameAdType::LocalTest);
}

} // namespace VantrixOrbiqSDK::TestContent
