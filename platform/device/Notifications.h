#pragma once

#include "platform/base/DateTime.h"

#include <vector>

/// The notifications that a phone shows while the game is closed. Here they are only listed, and recorded in the
/// journal under "notifications".
namespace Platform::Notifications {

enum class EImportance { NONE, LOW, DEFAULT, HIGH };

struct Channel {
    std::string id, name, description;
    EImportance importance = EImportance::DEFAULT;
};

struct Notification {
    std::string title, body;
    DateTime fireTime;
    /// Either may be empty.
    std::string smallIcon, largeIcon;
};

void RegisterChannel(const Channel& channel);
/// Throws `std::invalid_argument` for a channel that is not registered.
void Send(const Notification& notification, const std::string& channelId);
void CancelAll();

/// What was sent in this run since the last cancellation, oldest first.
const std::vector<Notification>& Pending();

} // namespace Platform::Notifications
