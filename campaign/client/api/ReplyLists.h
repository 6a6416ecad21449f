#pragma once

#include "campaign/client/api/IOrbiqAPI.h"
#include "campaign/client/records/OrbiqCampaign.h"
#include "campaign/client/records/OrbiqCampaignHistory.h"
#include "campaign/client/records/OrbiqCampaignShowcaseData.h"
#include "campaign/client/records/OrbiqInGameAdTextureInfoData.h"

/// The lists of the campaign server's replies, as the popups show them. A server lists a handful of campaigns, and a
/// player wins a few prizes a month, where a reply of 2 MiB could list tens of thousands, each a row of a popup: so
/// each list keeps at most its limit, and a reply that lists more is logged in one warning.
namespace VantrixOrbiqSDK::ReplyLists {

/// The first ones, in the server's order, which is the order in which it would have them shown.
inline constexpr size_t MostShowcaseItems = 100;
inline constexpr size_t MostCampaigns = 100;
/// The newest by their claim time; they keep the reply's order.
inline constexpr size_t MostHistoryEntries = 200;
/// The first ones. The game asks for a texture for each kind of board, and keeps those whose ids it asked for.
inline constexpr size_t MostAdTextures = 100;
/// The first new ones, those that the asker has not been told of yet: as many in-game rewards as wait for their popups
/// at most. The others are left to the server, which announces them again until they are claimed, and are read at a
/// later poll. Those that the asker has been told of take no place, so that a server that goes on announcing claimed
/// rewards never keeps newer ones out.
inline constexpr size_t MostNotifications = 100;
/// And as many new ones without an id, or with an empty one, which are new at every poll: they take no place among the
/// others.
inline constexpr size_t MostNotificationsWithoutId = 100;

/// Each reads the "data" of a reply. An element that cannot be read is logged and left out, and counts against no
/// limit.
ShowcaseList ReadShowcase(const Json& reply);
CampaignList ReadCampaigns(const Json& reply);
HistoryList ReadHistory(const Json& reply);
AdTextureInfoList ReadAdTextures(const Json& reply, const OptionalText& sessionId, OrbiqInGameAdType adType);
NotificationList ReadNotifications(const Json& reply, const IsNotificationReported& isReported);
/// What a list that `ReadNotifications` gave may lack of those that its reply listed, which that reply then says
/// nothing of: it holds as many new ones of a kind as are kept.
NotificationsLeftOut LeftOutOf(const NotificationList& notifications, const IsNotificationReported& isReported);

} // namespace VantrixOrbiqSDK::ReplyLists
