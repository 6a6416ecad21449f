#pragma once

#include "campaign/client/impressions/OrbiqInGameAdImpressionEvent.h"
#include "platform/base/OrderedMap.h"

/// The text form of pending impression events. Each line is a key, a tab and a value; a "uid" line opens a user, an
/// "eid" line one of that user's events, and the lines after it fill the event in.
namespace VantrixOrbiqSDK::PendingEventsFile {

using EventsByUserId = OrderedMap<std::string, ImpressionEventList>;

/// Reports and skips malformed lines. Throws at an event that comes before any user, leaving what was read so far.
void Parse(std::string_view text, EventsByUserId& users);

/// What `Format` left out, as it could not be read back as it was.
struct LeftOut {
    std::string UserId;
    /// Empty when all the user's events were left out, for its id.
    std::string EventId;
    /// What holds the line break: "user ID", "campaign ID", ...
    std::string_view Text;
};

/// Leaves out a user or an event with a line break in one of its texts, and lists them in `leftOut`.
std::string Format(const EventsByUserId& users, std::vector<LeftOut>* leftOut = nullptr);

} // namespace VantrixOrbiqSDK::PendingEventsFile
