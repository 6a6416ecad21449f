#include "campaign/client/api/OrbiqServerAPIResponse.h"
#include "campaign/client/api/ReplyLists.h"
#include "platform/base/Text.h"
#include "tests/support/JsonShapes.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

using Platform::Json;
using VantrixOrbiqSDK::OrbiqServerAPIResponse;
namespace Text = Platform::Text;

/// Within the 2 MiB that a reply may hold once unpacked.
constexpr size_t LARGEST_REPLY_BYTES = 2'000'000;

std::string Reply(std::string_view data)
{
    return fmt::format(R"({{"response_code":1000,"message":"","user_id":"player","data":{}}})", data);
}

/// A reply that lists that many elements, or as many as a reply holds.
std::string ListOf(const std::function<std::string(size_t)>& element, size_t count = SIZE_MAX)
{
    return Reply(JsonShapes::ListWithin(LARGEST_REPLY_BYTES - 100, element, count));
}

// The shapes that cost the most to read for their size, just within the bound of values, and realistic ones that fill
// a reply.

std::string Zeros()
{
    return ListOf([](size_t) { return "0"; }, Json::MostValuesFromOutside - 100);
}

std::string DistinctMembers()
{
    std::vector<std::string> members;
    for (size_t i = 0; i < Json::MostValuesFromOutside / 2 - 1000; ++i)
        members.push_back(fmt::format(R"("m{:06}":0)", i));
    return Reply("{" + Text::Join(members, ",") + "}");
}

std::string Campaigns()
{
    return ListOf([](size_t i) {
        return fmt::format(R"({{"campaign_id":"c{0}","campaign_name":"Win a hat {0}","end_date":"2031-01-01 00:00:00",)"
                           R"("claim_timestamp":"2030-01-01 10:00:00"}})",
                           i);
    });
}

std::string Notifications()
{
    return ListOf([](size_t i) { return fmt::format(R"({{"notification_id":"n{:05}"}})", i); }, 60'000);
}

/// With repetitions, the least time of one: on a shared machine, the others include the time of other programs.
double Fastest(const std::vector<double>& times)
{
    return std::ranges::min(times);
}

size_t HeapBytesInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// A reply's text read into its envelope, whose document is then dropped: what the frame in which it arrives does
/// before any record is read. `bytes_a_value` is what its document takes in memory, for each value.
void ReadEnvelope(benchmark::State& state, const std::function<std::string()>& reply)
{
    const std::string text = reply();
    for (auto _ : state)
        benchmark::DoNotOptimize(OrbiqServerAPIResponse(text).ResponseCode);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));

    const size_t before = HeapBytesInUse();
    const Json document = Json::Parse(text, Json::MostValuesFromOutside);
    state.counters["bytes_a_value"] = static_cast<double>(HeapBytesInUse() - before) / JsonShapes::ValuesOf(document);
}

/// A notification reply read into its envelope and its list, at the first poll.
void ReadNotifications(benchmark::State& state)
{
    const std::string text = Notifications();
    for (auto _ : state)
        benchmark::DoNotOptimize(VantrixOrbiqSDK::ReplyLists::ReadNotifications(OrbiqServerAPIResponse(text).Json, {}));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK_CAPTURE(ReadEnvelope, Zeros, Zeros)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(ReadEnvelope, DistinctMembers, DistinctMembers)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(ReadEnvelope, Campaigns, Campaigns)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(ReadEnvelope, Notifications, Notifications)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK(ReadNotifications)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

} // namespace
