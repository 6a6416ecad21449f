// The file of impression events that the campaign server has not yet accepted. What is read of it is bounded, and
// written so that it reads back the same.

#include "campaign/client/impressions/PendingEventsFile.h"
#include "fuzz/Fuzz.h"

using namespace VantrixOrbiqSDK;

namespace {

/// As the cache reads the file: an event before any user ends the reading, and what was read stays.
PendingEventsFile::EventsByUserId Read(std::string_view text)
{
    PendingEventsFile::EventsByUserId users;
    try {
        PendingEventsFile::Parse(text, users);
    } catch (const std::runtime_error&) {
    }
    return users;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const PendingEventsFile::EventsByUserId users = Read(Fuzz::Text(data, size));
    for (const auto& [userId, events] : users)
        for (const OrbiqInGameAdImpressionEvent& event : events)
            Fuzz::Require(event.ScreenTimes.size() <= OrbiqInGameAdImpressionEvent::MostScreenTimes,
                          "an event keeps too many screen times");
    const std::string written = PendingEventsFile::Format(users);
    Fuzz::Require(PendingEventsFile::Format(Read(written)) == written, "the written file reads back otherwise");
    return 0;
}
