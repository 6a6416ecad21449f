/*
 * Sends tracking URLs as GET requests from one queue that all calls share, a few at a time. Send
 * queues each URL or counts it as not sent, StartWaiting starts pings while there is room, and
 * SendOne calls it again when a ping ends. The pings share ownership of their Batch, which reports
 * once its last URL has ended.
 */
#include "campaign/client/impressions/ImpressionPings.h"

#include "campaign/client/web/OrbiqWeb.h"
#include "platform/base/Text.h"

#include <deque>

namespace VantrixOrbiqSDK::ImpressionPings {
namespace {

/// The pings of one call, until the last of them has ended.
struct Batch {
    size_t count = 0;
    size_t ended = 0;
    size_t failed = 0;
    size_t notSent = 0;
    std::string firstFailure;
};

struct Ping {
    std::string url;
    std::shared_ptr<Batch> batch;
};

struct Queue {
    std::deque<Ping> waiting;
    size_t waitingBytes = 0;
    int inFlight = 0;
    /// While pings are being started, so that one that ends at once starts no other from inside.
    bool isStarting = false;
};

// Never destroyed, as a ping may end while the application closes.
Queue& queue()
{
    static Queue& instance = *new Queue;
    return instance;
}

/// A redirect that could not be followed leaves its 3xx status, and only a 304 is an answer.
bool IsAnswered(const OrbiqWebResponse& response)
{
    return (response.StatusCode >= 200 && response.StatusCode < 300) || response.StatusCode == 304;
}

void Report(const Batch& batch)
{
    std::vector<std::string> parts;
    if (batch.failed > 0)
        parts.push_back(fmt::format("{} of {} impression pings failed, the first {}", batch.failed, batch.count,
                                    batch.firstFailure));
    if (batch.notSent > 0)
        parts.push_back(fmt::format("{} of {} impression pings were not sent, as {} wait already", batch.notSent,
                                    batch.count, MostWaiting));
    if (!parts.empty())
        Log::Warning(Text::Join(parts, "; "));
}

void End(Batch& batch)
{
    // Sent or not, each URL is counted here once, so the two numbers meet once and the report
    // comes once.
    if (++batch.ended == batch.count)
        Report(batch);
}

void StartWaiting();

// Takes the ping by value, so the coroutine still has it after the caller's variable has gone.
Task<> SendOne(Ping ping)
{
    // Raised before the first co_await, as the loop in StartWaiting tests it right after each
    // start.
    ++queue().inFlight;
    OrbiqWebRequest request = OrbiqWebRequest::Get(ping.url, OrbiqWebRequest::DefaultTimeoutSeconds, MostRedirects);
    request.LogsFailures = false;
    OrbiqWebResponse response;
    try {
        response = co_await OrbiqWeb::SendWebRequest(std::move(request));
    } catch (const std::exception& failure) {
        // An exception that got past here would skip the lines below: the slot would stay taken
        // and the batch would not end.
        response.StatusDescription = failure.what();
    }
    --queue().inFlight;

    if (!IsAnswered(response) && ping.batch->failed++ == 0)
        ping.batch->firstFailure = fmt::format("to {}: {} {}", Log::Outside(ping.url), response.StatusCode,
                                               Log::Outside(response.StatusDescription));
    End(*ping.batch);
    StartWaiting();
}

void StartWaiting()
{
    Queue& pings = queue();
    // The loop further out sees the lowered count and goes on, so nothing is left behind.
    if (pings.isStarting)
        return;
    pings.isStarting = true;
    while (pings.inFlight < MostInFlight && !pings.waiting.empty()) {
        Ping next = std::move(pings.waiting.front());
        pings.waiting.pop_front();
        pings.waitingBytes -= next.url.size();
        SendOne(std::move(next));
    }
    pings.isStarting = false;
}

} // namespace

void Send(std::vector<std::string> urls)
{
    if (urls.empty())
        return;
    Queue& pings = queue();
    // The full count is set before any ping starts, so one that ends at once cannot close the
    // batch early.
    const auto batch = std::make_shared<Batch>(Batch{.count = urls.size()});
    for (std::string& url : urls) {
        // A refused URL does not end the loop, since a shorter one after it may still fit.
        if (pings.waiting.size() >= MostWaiting || pings.waitingBytes + url.size() > MostWaitingBytes) {
            ++batch->notSent;
            End(*batch);
            continue;
        }
        // Counted before the move, which leaves the string's content unspecified.
        pings.waitingBytes += url.size();
        pings.waiting.push_back({std::move(url), batch});
        // Starting inside the loop lets the first URLs leave the queue at once when slots are
        // free, so they do not count towards its limits.
        StartWaiting();
    }
}

} // namespace VantrixOrbiqSDK::ImpressionPings
