#pragma once

#include "campaign/client/records/OrbiqCampaignHistory.h"
#include "campaign/client/records/OrbiqCampaignReward.h"
#include "campaign/client/records/OrbiqCampaignShowcaseData.h"
#include "campaign/client/records/OrbiqInGameAdTextureInfoData.h"
#include "campaign/client/records/OrbiqNotificationData.h"

/// The simulated server's records. Each is read from the JSON that a real server would send.
namespace VantrixOrbiqSDK::TestContent {

// The media is in the content pack, so the simulation works offline.
inline constexpr char DefaultImageUrl[] = "content://campaign/parcel.png";
inline constexpr char DefaultVideoUrl[] = "content://campaign/parcel.mp4";
inline constexpr char DefaultRedemptionUrl[] = "https://example.com/velmor/prize";

/// A picture of a QR code for `DefaultRedemptionUrl`, as a data URL.
std::string TestQRCode();

ShowcaseList CreateCampaignShowcase(int count);
CampaignPtr CreateCampaign(int number);
std::shared_ptr<OrbiqCampaignRewardInternal> CreateCampaignReward(const CampaignPtr& campaign);
std::shared_ptr<OrbiqCampaignHistoryInternal> CreateHistoryEntry(const OrbiqCampaignRewardInternal& reward);
NotificationPtr CreateRewardNotification(const OrbiqInGameRewardData& reward);
AdTextureInfoPtr CreateAdTexture(const std::string& sessionId, const std::string& textureId, Vec2i size,
                                 const std::vector<PixelRect>& regions);

} // namespace VantrixOrbiqSDK::TestContent
