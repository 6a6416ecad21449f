// The file of impression events that the campaign server has not yet accepted. What is kept of it is bounded, and
// written so that it reads back the same.

#include "campaign/client/impressions/OrbiqInGameAdImpressionEventCache.h"
#include "fuzz/Fuzz.h"

using namespace VantrixOrbiqSDK;

namespace {

/// As the game reads the file at start.
PendingEventsFile::EventsByUserId Read(std::string_view text)
{
    OrbiqInGameAdImpressionEventCache cache;
    cache.Init(Fuzz::WriteFile("OrbiqPendingInGameAdImpressionEvents.odb", text));
    return cache.PendingEventsByUserId();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const PendingEventsFile::EventsByUserId users = Read(Fuzz::Text(data, size));
    for (const auto& [userId, events] : users)
        for (const OrbiqInGameAdImpressionEvent& event : events)
            Fuzz::Require(event.ScreenTimes.size() <= OrbiqInGameAdImpressionEvent::MostScreenTimes,
                          "an event keeps too many screen times");
    std::vector<PendingEventsFile::LeftOut> leftOut;
    const std::string written = PendingEventsFile::Format(users, &leftOut);
    Fuzz::Require(leftOut.empty(), "what was read from the file cannot be written back");
    Fuzz::Require(written.size() <= OrbiqInGameAdImpressionEventCache::MostPendingBytes,
                  "the events kept take more than their bound");
    Fuzz::Require(PendingEventsFile::Format(Read(written)) == written, "the written file reads back otherwise");
    return 0;
}
