/*
 * Polls notifications per user and tells a listener about those it has not been given yet.
 * StartPollingNotifications stores the listener and starts HandlePollingNotifications, which sends
 * a request at each interval; the answers come to InternalOnNotificationsPolled, which filters
 * them and calls the listener. Four maps keyed by user id hold the state: routine, listener, the
 * caller's own test for known notifications, and the ids seen in the last good reply. The first
 * three are dropped when polling stops, while the seen ids outlast it.
 */
#include "campaign/client/LogUtils.h"
#include "campaign/client/api/ReplyLists.h"
#include "campaign/client/connection/OrbiqConnectInternal.h"

namespace VantrixOrbiqSDK {

// Starting again for the same user replaces the listener, the known test and the routine. Unless
// the reset flag is given, ids seen earlier still count as seen.
void OrbiqConnectInternal::StartPollingNotifications(const OptionalText& userId,
                                                     const NotificationTypeFilter& typeFilter, float intervalSeconds,
                                                     StartPollingNotificationsFlags flags,
                                                     OnNotificationsPolled onPolled, IsNotificationReported isKnown)
{
    // Both checks come before any state changes, and `*userId` may be read only after the first.
    RequireArgument(userId, "userId");
    RequireArgument(onPolled, "onPolled");

    const float interval = LimitPollingIntervalSeconds(intervalSeconds, NotificationPollingIntervalSecondsMin);
    if (HasAnyFlag(flags, StartPollingNotificationsFlags::ResetPreviouslyPolledNotifications))
        ResetPreviouslyPolledNotifications(*userId);
    // Stored before the routine starts, because its first request already uses the known test and
    // its answer looks the listener up.
    _pollNotificationsCallbacksByUserId[*userId] = std::move(onPolled);
    _knownNotificationsByUserId[*userId] = std::move(isKnown);

    const Routine polling = HandlePollingNotifications(*userId, typeFilter, interval);
    // Puts the new routine into the map and stops the one that was there, so that a user never has
    // two loops running. On a first start the old one is merely a default-made Routine.
    std::exchange(_pollNotificationsRoutinesByUserId[*userId], polling).Stop();
    StartRoutine(polling);
    Log::Info("Started polling notifications every {0} seconds.", Text::From(interval));
}

void OrbiqConnectInternal::StopPollingNotifications(const OptionalText& userId)
{
    RequireArgument(userId, "userId");
    _pollNotificationsCallbacksByUserId.erase(*userId);
    _knownNotificationsByUserId.erase(*userId);
    // Taking the entry out first leaves nothing in the map that refers to the stopped routine. For
    // a user who isn't polled the result is empty and nothing is stopped.
    if (const auto polling = _pollNotificationsRoutinesByUserId.extract(*userId))
        polling.mapped().Stop();
    Log::Info("Stopped polling notifications.");
}

// Makes the next reply that holds this id count it as new again. An unknown user or id changes
// nothing.
void OrbiqConnectInternal::ForgetPolledNotification(const std::string& userId, const std::string& notificationId)
{
    if (const auto seen = _previouslyPolledNotificationIdsByUserId.find(userId);
        seen != _previouslyPolledNotificationIdsByUserId.end())
        seen->second.erase(notificationId);
}

float OrbiqConnectInternal::LimitPollingIntervalSeconds(float pollingIntervalSeconds, float pollingIntervalSecondsMin)
{
    // With a minimum of 30, for example, 45 stays 45 and 10 becomes 30. A NaN fails this
    // comparison and so ends up at the minimum too.
    if (pollingIntervalSeconds >= pollingIntervalSecondsMin)
        return pollingIntervalSeconds;
    Log::Warning("Attempted to poll every {} seconds. Clamping to every {} seconds.",
                 Text::From(pollingIntervalSeconds), Text::From(pollingIntervalSecondsMin));
    return pollingIntervalSecondsMin;
}

void OrbiqConnectInternal::ResetPreviouslyPolledNotifications(const std::string& userId)
{
    _previouslyPolledNotificationIdsByUserId.erase(userId);
}

// Takes its parameters by value, because they must live in the routine across the waits. The loop
// has no end of its own and runs until the routine is stopped.
Routine OrbiqConnectInternal::HandlePollingNotifications(std::string userId, NotificationTypeFilter typeFilter,
                                                         float intervalSeconds)
{
    for (;;) {
        InternalRequestNotifications(userId, typeFilter, OrbiqAPIRequestType::Concurrent,
                                     {this, &OrbiqConnectInternal::InternalOnNotificationsPolled}, ReportedTo(userId));
        // The interval runs from the sending of the request, not from its answer, and the first
        // request goes out without a wait.
        co_await RealSeconds(intervalSeconds);
    }
}

void OrbiqConnectInternal::InternalOnNotificationsPolled(const OptionalText& userId,
                                                         const std::optional<NotificationList>& notifications,
                                                         OrbiqConnectResponseCode responseCode,
                                                         const std::string& message)
{
    // A failed poll leaves the seen ids untouched and isn't passed to the listener. The next good
    // reply is then compared with the last good one.
    if (responseCode != OrbiqConnectResponseCode::IOk)
        return Log::Error(LogUtils::ServerSays(message));

    // Relies on IOk coming with a list: value() throws if there is none.
    NotificationList unseen = notifications.value();
    // Must run before the update below, which replaces the seen ids that ReportedTo looks at and
    // cuts the list down.
    const NotificationsLeftOut leftOut = ReplyLists::LeftOutOf(unseen, ReportedTo(*userId));
    UpdatePolledNotifications(*userId, unseen);
    const auto listener = _pollNotificationsCallbacksByUserId.find(*userId);
    // Told also of a reply with nothing new: that the server has left something out says something too.
    if (listener == _pollNotificationsCallbacksByUserId.end())
        return;
    // A copy, because it may stop the polling.
    const OnNotificationsPolled onPolled = listener->second;
    onPolled(*userId, unseen, leftOut);
}

// Reduces the list to what is new and makes this reply's ids the seen ones. With A and B seen and
// a reply of B, C1, C2, where C1 and C2 share the id C, the list becomes just C2 and the seen ids
// become B and C. A is forgotten and would count as new if it came back.
void OrbiqConnectInternal::UpdatePolledNotifications(const std::string& userId, NotificationList& notifications)
{
    std::set<std::string>& seenIds = GetOrCreatePreviouslyPolledNotificationIds(userId);
    std::set<std::string> announced;
    NotificationList unseen;
    // From the end, so that of two with one id the later stays.
    for (NotificationPtr& entry : notifications | std::views::reverse) {
        // The insertion has to come before the look at `seenIds`: an id seen earlier must be
        // recorded again, or the next poll would announce it anew. Entries that are null or have
        // no id can't be told apart and always pass.
        const bool isNew =
            !entry || !entry->id() || (announced.insert(*entry->id()).second && !seenIds.contains(*entry->id()));
        if (isNew)
            unseen.push_back(std::move(entry));
    }
    // Restores the server's order after the walk from the end.
    std::ranges::reverse(unseen);
    // `seenIds` refers to the entry in the map, so this assignment is what stores the ids for the
    // next poll.
    seenIds = std::move(announced);
    notifications = std::move(unseen);
}

std::set<std::string>& OrbiqConnectInternal::GetOrCreatePreviouslyPolledNotificationIds(const std::string& userId)
{
    return _previouslyPolledNotificationIdsByUserId[userId];
}

// The test may be called after this connection is gone, hence the Handle and the copied id; it
// then answers false. It looks the maps up at each call, so it follows later changes. An id counts
// as reported if it was seen in polling or if the caller's known test, where one is set, says so.
IsNotificationReported OrbiqConnectInternal::ReportedTo(const std::string& userId)
{
    return [self = Handle(this), userId](const std::string& notificationId) {
        if (!self)
            return false;
        const auto seen = self->_previouslyPolledNotificationIdsByUserId.find(userId);
        if (seen != self->_previouslyPolledNotificationIdsByUserId.end() && seen->second.contains(notificationId))
            return true;
        const auto known = self->_knownNotificationsByUserId.find(userId);
        return known != self->_knownNotificationsByUserId.end() && known->second && known->second(notificationId);
    };
}

} // namespace VantrixOrbiqSDK
