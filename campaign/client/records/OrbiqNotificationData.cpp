/*
 * Reads server notifications in two steps: the type text is parsed first, and its value then
 * decides whether the payload node is read. A reward payload that fails to parse costs only the
 * payload, so the notification still arrives with its id, time and type.
 */
#include "campaign/client/records/OrbiqNotificationData.h"

#include "campaign/client/api/ReturnValueKeys.h"
#include "campaign/client/api/ReturnValues.h"

namespace VantrixOrbiqSDK {

using namespace ReturnValues;
namespace Keys = ReturnValueKeys;

OrbiqInGameRewardNotificationDataInternal::OrbiqInGameRewardNotificationDataInternal(const Json& json)
{
    // The reward's members and the confirmation time sit in the same object, so the whole node is
    // passed on.
    _reward = std::make_shared<OrbiqInGameRewardDataInternal>(json);
    _redemptionConfirmedTimestamp = ReadTicks(json[Keys::RedemptionConfirmedTimestamp]);
}

OrbiqNotificationDataInternal::OrbiqNotificationDataInternal(const Json& json)
{
    RequireArgument(json, "json");
    _id = ReadText(json[Keys::NotificationId]);
    _timestamp = ReadTicks(json[Keys::NotificationTimestamp]);
    _type = NotificationUtils::ParseNotificationType(ReadText(json[Keys::NotificationType]));
    // Has to follow the type, since `_type` selects how the payload is read.
    _data = NotificationUtils::ParseNotificationData(_type, json[Keys::NotificationData]);
}

OrbiqNotificationType NotificationUtils::ParseNotificationType(const OptionalText& text, OrbiqNotificationType fallback)
{
    return ParseMember(text, fallback);
}

NotificationPayloadPtr NotificationUtils::ParseNotificationData(OrbiqNotificationType type, const Json& json)
{
    NotificationPayloadPtr payload;
    // Other types give null, as does a reward without a payload node. When the constructor throws
    // inside the guard, `payload` has not been assigned and stays null.
    if (type == OrbiqNotificationType::IN_GAME_REWARD && json)
        Guarded([&] { payload = std::make_shared<OrbiqInGameRewardNotificationDataInternal>(json); });
    return payload;
}

std::vector<std::string> NotificationUtils::GetTypeNames(const NotificationTypeFilter& types)
{
    std::vector<std::string> names;
    for (const OrbiqNotificationType type : types)
        names.push_back(EnumName(type));
    return names;
}

} // namespace VantrixOrbiqSDK
