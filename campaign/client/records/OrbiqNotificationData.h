#pragma once

#include "campaign/client/Enumerations.h"
#include "campaign/client/records/OrbiqInGameRewardData.h"
#include "platform/base/Function.h"

namespace VantrixOrbiqSDK {

/// The payload of an `IN_GAME_REWARD` notification.
class OrbiqInGameRewardNotificationData {
public:
    const InGameRewardPtr& reward() const { return _reward; }
    int64_t redemptionConfirmedTimestamp() const { return _redemptionConfirmedTimestamp; }

protected:
    ~OrbiqInGameRewardNotificationData() = default;

    InGameRewardPtr _reward;
    int64_t _redemptionConfirmedTimestamp = 0;
};

class OrbiqInGameRewardNotificationDataInternal final : public OrbiqInGameRewardNotificationData {
public:
    explicit OrbiqInGameRewardNotificationDataInternal(const Json& json);
};

using NotificationPayloadPtr = std::shared_ptr<const OrbiqInGameRewardNotificationData>;

/// A message from the server to the game.
class OrbiqNotificationData {
public:
    const OptionalText& id() const { return _id; }
    int64_t timestamp() const { return _timestamp; }
    OrbiqNotificationType type() const { return _type; }
    /// None for an unknown type, and also for a reward whose payload could not be read.
    const NotificationPayloadPtr& data() const { return _data; }

protected:
    ~OrbiqNotificationData() = default;

    OptionalText _id;
    int64_t _timestamp = 0;
    OrbiqNotificationType _type = OrbiqNotificationType::UNKNOWN;
    NotificationPayloadPtr _data;
};

class OrbiqNotificationDataInternal final : public OrbiqNotificationData {
public:
    explicit OrbiqNotificationDataInternal(const Json& json);
};

using NotificationPtr = std::shared_ptr<const OrbiqNotificationData>;
using NotificationList = std::vector<NotificationPtr>;
/// Whether the asker has been told of the notification with that id already, when its reply is read. None tells that
/// it has been told of none.
using IsNotificationReported = Function<bool(const std::string& notificationId)>;
/// The types to ask for; empty asks for all.
using NotificationTypeFilter = std::vector<OrbiqNotificationType>;

namespace NotificationUtils {

OrbiqNotificationType ParseNotificationType(const OptionalText& text,
                                            OrbiqNotificationType fallback = OrbiqNotificationType::UNKNOWN);
NotificationPayloadPtr ParseNotificationData(OrbiqNotificationType type, const Json& json);
std::vector<std::string> GetTypeNames(const NotificationTypeFilter& types);

} // namespace NotificationUtils

} // namespace VantrixOrbiqSDK
