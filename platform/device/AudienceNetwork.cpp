/*
 * Records the network's set-up calls and imitates its initialising by counting frames from
 * `Start`. `IsInitialised` compares the count with `FramesToInitialise` on each call, so a test's
 * change takes effect at once.
 */
#include "platform/device/AudienceNetwork.h"

#include "platform/base/Clock.h"
#include "platform/device/Journal.h"

namespace Platform::AudienceNetwork {
namespace {

constexpr std::string_view Service = "audience";

std::optional<int64_t> startFrame;

} // namespace

void Start()
{
    Journal::Record(Service, "Start");
    startFrame = Clock::Frame();
}

bool IsInitialised()
{
    // With the default of 1, a start in frame 10 gives false in frame 10 and true from frame 11.
    // Before `Start` it is false.
    return startFrame && FramesToInitialise && Clock::Frame() - *startFrame >= *FramesToInitialise;
}

void SetMixedAudience(bool isMixed)
{
    Journal::Record(Service, "SetMixedAudience", Json::Object({{"mixed", isMixed}}));
}

void SetDataProcessingOptions(const std::vector<std::string>& options)
{
    Journal::Record(Service, "SetDataProcessingOptions",
                    Json::Object({{"options", Json::Array({options.begin(), options.end()})}}));
}

// Only this overload records a country and state, zeros included.
void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state)
{
    const Json list = Json::Array({options.begin(), options.end()});
    Journal::Record(Service, "SetDataProcessingOptions",
                    Json::Object({{"options", list}, {"country", country}, {"state", state}}));
}

} // namespace Platform::AudienceNetwork
