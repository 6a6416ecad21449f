// A reply of the campaign server: its envelope, and its data read as each operation reads it. An element that cannot
// be read is logged and left out, as the client does; nothing else may go wrong. A QR code is shown, and kept only
// when it would be read back alike.

#include "campaign/client/api/OrbiqServerAPIResponse.h"
#include "campaign/client/api/ReplyLists.h"
#include "campaign/client/api/ReturnValueKeys.h"
#include "campaign/client/api/ReturnValues.h"
#include "campaign/client/cache/OrbiqAssetCache.h"
#include "campaign/client/records/OrbiqCampaign.h"
#include "campaign/client/records/OrbiqCampaignHistory.h"
#include "campaign/client/records/OrbiqCampaignReward.h"
#include "campaign/client/records/OrbiqCampaignShowcaseData.h"
#include "campaign/client/records/OrbiqInGameAdAssetData.h"
#include "campaign/client/records/OrbiqInGameAdTextureInfoData.h"
#include "campaign/client/records/OrbiqNotificationData.h"
#include "campaign/client/text/DateTimeUtils.h"
#include "campaign/client/textures/PNGUtils.h"
#include "fuzz/Fuzz.h"
#include "platform/scene/Destruction.h"

using namespace VantrixOrbiqSDK;
namespace Keys = ReturnValueKeys;

namespace {

template <class Read>
void Guard(Read read)
{
    try {
        read();
    } catch (const std::exception&) {
    }
}

/// Every way that the records read a value, over each member.
void ReadValues(const Json& element)
{
    for (const Json& value : ReturnValues::ReadElements(element)) {
        ReturnValues::ReadText(value);
        ReturnValues::ReadNullable(value);
        ReturnValues::ReadFlag(value);
        ReturnValues::ReadNumber(value);
        ReturnValues::ReadInteger(value);
        ReturnValues::ReadTicks(value);
        Text::ParseFloat(ReturnValues::ReadDisplayText(value));
    }
}

/// Each of them is pinged at every load of its creative.
void KeepsFewImpressionUrls(const OrbiqInGameAdTextureInfoData& texture)
{
    for (const AdSurfacePtr& surface : texture.surfaces())
        for (const AdAssetPtr& asset : surface->assets())
            if (const auto* creative = dynamic_cast<const OrbiqInGameAdAssetDataInternal*>(asset.get()))
                Fuzz::Require(creative->GetImpressionURLs().size() <=
                                  OrbiqInGameAdAssetDataInternal::MostImpressionUrls,
                              "a creative keeps too many impression URLs");
}

void ReadElement(const Json& element)
{
    ReadValues(element);
    std::shared_ptr<const OrbiqCampaign> campaign;
    Guard([&] { campaign = std::make_shared<OrbiqCampaignInternal>(element); });
    Guard([&] { OrbiqCampaignHistoryInternal{element}; });
    Guard([&] { OrbiqCampaignShowcaseDataInternal{element}; });
    Guard([&] { OrbiqNotificationDataInternal{element}; });
    Guard([&] { OrbiqInGameRewardNotificationDataInternal{element}; });
    for (const OrbiqInGameAdType adType : {OrbiqInGameAdType::Server, OrbiqInGameAdType::LocalTest})
        Guard([&] { KeepsFewImpressionUrls(OrbiqInGameAdTextureInfoDataInternal("session", element, adType)); });
    if (!campaign)
        return;
    Guard([&] { OrbiqCampaignRewardInternal(campaign, element); });
    // As the popups show the campaign's dates.
    for (const int64_t ticks : {campaign->start(), campaign->end()})
        DateTimeUtils::GetDateTimeDisplayString(DateTime(ticks).ToLocal());
}

/// As the QR popup shows the code, and the client keeps it for the next showing.
void KeepsOnlyAQrCodeThatReadsBack(const Json& data)
{
    const OptionalText code = ReturnValues::ReadText(data[Keys::QRCodePNG]);
    if (!code)
        return;
    if (const Handle<Texture> picture = PNGUtils::CreateTextureFromBase64PNG(*code))
        DestroyNow(picture);
    Destruction::EndFrame();

    const auto campaign = std::make_shared<OrbiqCampaignInternal>(Json::Object({{"campaign_id", "c1"}}));
    const RewardPtr reward = std::make_shared<OrbiqCampaignRewardInternal>(campaign, Json::Object());
    // Without the code of the input before.
    OrbiqAssetCache::ClearCache();
    OrbiqQrCodeCache cache;
    const bool kept = cache.SaveQrCode("fuzz", reward, *code);
    Fuzz::Require(!kept || (code->size() <= OrbiqQrCodeCache::MaxQrCodeBytes && PNGUtils::DecodeBase64PNG(*code)),
                  "a QR code is kept that is never read back");
    Fuzz::Require(cache.GetQrCode("fuzz", reward) == (kept ? code : std::nullopt),
                  "a kept QR code reads back otherwise");
}

/// The lists that the popups show: each keeps no more than its limit, and the prizes that it keeps are the newest.
void ReadLists(const Json& reply)
{
    Fuzz::Require(ReplyLists::ReadShowcase(reply).size() <= ReplyLists::MostShowcaseItems,
                  "the showcase keeps too many campaigns");
    Fuzz::Require(ReplyLists::ReadCampaigns(reply).size() <= ReplyLists::MostCampaigns, "the campaigns keep too many");
    Fuzz::Require(ReplyLists::ReadNotifications(reply, {}).size() <= ReplyLists::MostNotifications,
                  "a poll keeps too many new notifications");
    const HistoryList history = ReplyLists::ReadHistory(reply);
    Fuzz::Require(history.size() <= ReplyLists::MostHistoryEntries, "the history keeps too many prizes");
    if (history.size() < ReplyLists::MostHistoryEntries)
        return;
    const int64_t oldestKept = std::ranges::min(history, {}, &OrbiqCampaignHistory::claimTimestamp)->claimTimestamp();
    size_t newer = 0;
    for (const Json& element : ReturnValues::ReadElements(reply[Keys::Data]))
        if (ReturnValues::ReadTicks(element[Keys::ClaimTimestamp]) > oldestKept)
            Guard([&] {
                OrbiqCampaignHistoryInternal{element};
                ++newer;
            });
    Fuzz::Require(newer < history.size(), "the history keeps an older prize in place of a newer one");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const OrbiqServerAPIResponse envelope(Fuzz::Text(data, size));
    const Json reply = envelope.Json;
    ReturnValues::ReadText(reply[Keys::UserId]);
    ReturnValues::ReadText(reply[Keys::SessionId]);
    ReadElement(reply[Keys::Data]);
    KeepsOnlyAQrCodeThatReadsBack(reply[Keys::Data]);
    ReadLists(reply);
    for (const Json& element : ReturnValues::ReadElements(reply[Keys::Data]))
        ReadElement(element);
    return 0;
}
