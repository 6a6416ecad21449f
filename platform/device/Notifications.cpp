/*
 * Keeps the registered channel ids and the list of sent notifications, and records each successful
 * call in the journal. A channel must be registered before `Send` names it, and `CancelAll`
 * empties the list but leaves the channels registered.
 */
#include "platform/device/Notifications.h"

#include "platform/base/Enum.h"
#include "platform/device/Journal.h"

#include <set>

namespace Platform::Notifications {
namespace {

constexpr std::string_view Service = "notifications";

// Registering an id again adds nothing here, though the journal gets another entry.
std::set<std::string> channelIds;
std::vector<Notification> pending;

} // namespace

void RegisterChannel(const Channel& channel)
{
    channelIds.insert(channel.id);
    Journal::Record(Service, "RegisterChannel",
                    Json::Object({{"id", channel.id},
                                  {"name", channel.name},
                                  {"description", channel.description},
                                  {"importance", EnumName(channel.importance)}}));
}

void Send(const Notification& notification, const std::string& channelId)
{
    // Checked first, so that a refused notification reaches neither the list nor the journal.
    if (!channelIds.contains(channelId))
        throw std::invalid_argument(fmt::format("There is no notification channel '{}'", channelId));
    pending.push_back(notification);
    Journal::Record(Service, "Send",
                    Json::Object({{"channel", channelId},
                                  {"title", notification.title},
                                  {"body", notification.body},
                                  {"fireTime", notification.fireTime.ToString()},
                                  {"smallIcon", notification.smallIcon},
                                  {"largeIcon", notification.largeIcon}}));
}

void CancelAll()
{
    // Recorded before the list is emptied, as the entry holds its size: with three pending it
    // reads 3.
    Journal::Record(Service, "CancelAll", Json::Object({{"cancelled", static_cast<int>(pending.size())}}));
    pending.clear();
}

const std::vector<Notification>& Pending()
{
    // This is the live list, so a later `Send` or `CancelAll` changes what the caller sees.
    return pending;
}

} // namespace Platform::Notifications
