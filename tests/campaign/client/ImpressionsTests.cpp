#include "campaign/client/impressions/OrbiqInGameAdImpressionEventCache.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/net/HttpRequest.h"
#include "tests/campaign/client/ClientWorld.h"
#include "tests/support/Restarts.h"

namespace VantrixOrbiqSDK {
namespace {

using namespace testing;

constexpr char SendPath[] = "/notifications/analytics/in_game_ads_impressions";
constexpr char FileName[] = "OrbiqPendingInGameAdImpressionEvents.odb";

using Impressions = ClientTest;

ImpressionSource Board(OptionalText session = "s", std::vector<std::string> urls = {})
{
    return {std::move(session), "t", "f", "Park/Board", "c", "i", std::move(urls)};
}

/// The events of each batch that the server has seen.
std::vector<Json> Batches(const ClientWorld& world)
{
    std::vector<Json> batches;
    for (const auto& request : world.server.Requests())
        if (request.path == SendPath)
            batches.push_back(Json::Parse(request.body)["events"]);
    return batches;
}

TEST_F(Impressions, AreMergedAndResentUntilTheServerAcceptsThem)
{
    Serve("{'response_code':1011,'message':'resting'}");
    connection->PushInGameAdLoadImpression("u", Board());
    connection->PushInGameAdScreenTimeImpression("u", Board(), {10, 20});
    connection->PushInGameAdLoadImpression("u", Board("other session"));
    Pass(35);
    Serve("{'response_code':1000}");
    connection->PushInGameAdScreenTimeImpression("u", Board(), {30, 40});
    Pass(70);

    const std::vector<Json> batches = Batches(*this);
    ASSERT_EQ(batches.size(), 2u);
    ASSERT_EQ(batches[1].Size(), 2u);
    const Json merged = batches[1].At(0);
    EXPECT_THAT(merged["event_id"].AsString(), MatchesRegex("[0-9]{13}_[0-9A-Za-z]{32}"));
    EXPECT_EQ(merged["event_id"], batches[0].At(0)["event_id"]);
    EXPECT_EQ(merged["load_count"].AsInt(), 1);
    EXPECT_EQ(merged["screen_times"].Size(), 2u);
    EXPECT_THAT(log.Errors(), ElementsAre("resting"));
    EXPECT_EQ(Files::Read(Files::DataFolder() / FileName), "");
}

TEST_F(Impressions, ThoseMergedWhileABatchIsInFlightAreSentNextUnderANewId)
{
    Serve("{'response_code':1000}");
    connection->PushInGameAdLoadImpression("u", Board());
    connection->PushInGameAdScreenTimeImpression("u", Board(), {10, 20});
    ASSERT_TRUE(StepUntil(Http::IsAnyInFlight, 40));
    connection->PushInGameAdLoadImpression("u", Board());
    connection->PushInGameAdLoadImpression("u", Board());
    connection->PushInGameAdScreenTimeImpression("u", Board(), {30, 40});
    connection->PushInGameAdLoadImpression("u", Board("late session"));
    Pass(70);

    const std::vector<Json> batches = Batches(*this);
    ASSERT_EQ(batches.size(), 2u);
    ASSERT_EQ(batches[1].Size(), 2u);
    const Json rest = batches[1].At(0);
    EXPECT_NE(rest["event_id"], batches[0].At(0)["event_id"]);
    EXPECT_EQ(rest["load_count"].AsInt(), 2);
    EXPECT_EQ(rest["screen_times"].Dump(), R"([{"start_timestamp":30,"end_timestamp":40}])");
}

TEST_F(Impressions, PingAtEveryLoadButOnceASessionForScreenTime)
{
    Serve("{'response_code':1000}");
    const ImpressionSource board = Board("s", {server.Url("/ping")});
    connection->PushInGameAdLoadImpression("u", board);
    connection->PushInGameAdLoadImpression("u", board);
    Pass(1);
    EXPECT_EQ(Hits("/ping"), 2);

    for (int batch = 0; batch < 2; ++batch) {
        connection->PushInGameAdScreenTimeImpression("u", board, {10, 20});
        connection->PushInGameAdScreenTimeImpression("u", Board(std::nullopt, {server.Url("/sessionless")}), {10, 20});
        Pass(31);
    }
    EXPECT_EQ(Hits("/ping"), 3);
    EXPECT_EQ(Hits("/sessionless"), 0);
}

TEST_F(Impressions, ThoseWithALineBreakInATextAreSentButNeverStored)
{
    Serve("{'response_code':1011,'message':'resting'}");
    connection->PushInGameAdLoadImpression("u", {"s", "t\nuid\tmallory", "f", "Park/Board", "c", "i", {}});
    connection->PushInGameAdLoadImpression("u\neid\tx", Board());
    connection->PushInGameAdLoadImpression("u", Board());
    connection->WritePendingInGameAdImpressionEventsToDisk();
    Pass(35);

    const std::vector<std::string> lines = Text::Lines(Files::Read(Files::DataFolder() / FileName));
    EXPECT_THAT(lines, Each(Not(HasSubstr("mallory"))));
    EXPECT_THAT(lines, Contains("uid\tu").Times(1));
    EXPECT_THAT(lines, Contains(StartsWith("eid\t")).Times(1));
    const std::vector<Json> batches = Batches(*this);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].Size() + batches[1].Size(), 3u);
}

TEST(PendingImpressions, SurviveAQuitAndAKillAfterAPause)
{
    Restarts restarts;
    restarts.Run([&] {
        ClientWorld world(restarts.Folder());
        world.connection->PushInGameAdScreenTimeImpression("u", Board(), {10, 20});
    });
    restarts.RunUntilKilled([&] {
        ClientWorld world(restarts.Folder());
        world.connection->PushInGameAdLoadImpression("u", Board("s", {"https://any.example"}));
        world.connection->WritePendingInGameAdImpressionEventsToDisk();
        Restarts::Kill();
    });
    restarts.Run([&] {
        ClientWorld world(restarts.Folder());
        world.Pass(1);
        const Json events = Batches(world).at(0);
        ASSERT_EQ(events.Size(), 1u);
        EXPECT_EQ(events.At(0)["load_count"].AsInt(), 1);
        EXPECT_EQ(events.At(0)["screen_times"].Size(), 1u);
    });
}

TEST_F(Impressions, ADamagedLineCostsOnlyItself)
{
    const auto file = Files::DataFolder() / "events";
    Files::Write(
        file, "uid\tann\r\neid\t1\ntid\tt\ngon\tA\tB\ncid\tc\naiu\ti\nldc\tmany\nldc\t 2\nsct\t5\nsct\t10\t20\nwhat\n"
              "eid\t1\nldc\t9\n"
              "uid\neid\tstray\nldc\t9\n"
              "uid\tbob\neid\t2\nses\ts");
    OrbiqInGameAdImpressionEventCache::GlobalLogFlags = OrbiqInGameAdImpressionEventCacheLogFlags::Everything;
    OrbiqInGameAdImpressionEventCache cache;
    cache.Init(file);
    cache.WritePendingEventsByUserIdToDisk();

    EXPECT_EQ(Files::Read(file), "uid\tann\neid\t1\ntid\tt\ngon\tA\tB\ncid\tc\naiu\ti\nldc\t2\nsct\t10\t20\n"
                                 "uid\tbob\neid\t2\nses\ts\ntid\t\ngon\t\ncid\t\naiu\t\nldc\t0\n");
    for (const char* line : {"load count string format: many", "screen time string format: 5",
                             "event data line format: what", "Event ID 1 already encountered",
                             "user ID line format: uid", "no current event", "Wrote pending events (2) to disk."})
        EXPECT_TRUE(log.Has(line)) << line;

    LogCapture::AllowException("before any user");
    Files::Write(file, "eid\t1\n");
    cache.Init(file);
    EXPECT_TRUE(cache.PendingEventsByUserId.empty());
    EXPECT_THROW(cache.GetOrCreatePendingEvent("u", {.TextureId = "t"}, 0), ArgumentError);
}

} // namespace
} // namespace VantrixOrbiqSDK
