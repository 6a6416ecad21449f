#include "campaign/client/impressions/OrbiqInGameAdImpressionEventCache.h"
#include "campaign/client/impressions/OrbiqInGameAdImpressionEventHandler.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/net/HttpRequest.h"
#include "platform/storage/Store.h"
#include "tests/campaign/client/ClientWorld.h"
#include "tests/support/Restarts.h"
#include "tests/support/TemporaryFolder.h"

#include <ranges>
#include <set>
#include <sys/resource.h>
#include <thread>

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
    EXPECT_THAT(log.Errors(), ElementsAre("The campaign server says: resting"));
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

int OpenHandles()
{
    const auto handles = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<int>(std::distance(std::filesystem::begin(handles), std::filesystem::end(handles)));
}

std::vector<std::string> Trackers(const LoopbackServer& server, std::string_view path, int count)
{
    std::vector<std::string> urls;
    for (int index = 0; index < count; ++index)
        urls.push_back(server.Url(fmt::format("{}?{}", path, index)));
    return urls;
}

TEST_F(Impressions, PingsGoAFewAtATimeAndLeaveTheHandlesThatASaveNeeds)
{
    // Fewer than the pings asked for, so that were they all in flight at once, nothing else could open a file.
    rlimit handles{};
    getrlimit(RLIMIT_NOFILE, &handles);
    handles.rlim_cur = std::min<rlim_t>(handles.rlim_cur, 512);
    setrlimit(RLIMIT_NOFILE, &handles);
    Store::Open(Files::DataFolder());
    Serve("{'response_code':1011,'message':'resting'}");
    server.On("/held", {.delivery = LoopbackServer::EDelivery::SILENCE});

    const std::vector<std::string> urls = Trackers(server, "/held", 32);
    for (int load = 0; load < 100; ++load)
        connection->PushInGameAdLoadImpression("u", Board(fmt::format("session {}", load), urls));
    Pass(1);

    EXPECT_EQ(Hits("/held"), 4);
    Store::SetInt("saved", 1);
    EXPECT_TRUE(Store::Flush());
    connection->WritePendingInGameAdImpressionEventsToDisk();
    EXPECT_THAT(Text::Lines(Files::Read(Files::DataFolder() / FileName)), Contains(StartsWith("eid\t")).Times(100));
    EXPECT_LE(OpenHandles(), 64);
    // Of the 3,200 asked for, 4 are in flight and 2,000 wait: the 37 loads that found the queue full have said so.
    EXPECT_EQ(log.Count("32 of 32 impression pings were not sent, as 2000 wait already"), 37);
}

TEST_F(Impressions, APingFollowsFewRedirectsAndTheFailuresOfALoadAreOneLine)
{
    Serve("{'response_code':1000}");
    server.On("/loop", LoopbackServer::Reply::Redirect(302, "/loop"));
    server.On("/gone", {.status = 404});
    server.On("/endless", {.body = "counted", .delivery = LoopbackServer::EDelivery::ENDLESS});
    server.On("/ping", {.body = "counted"});
    connection->PushInGameAdLoadImpression("u",
                                           Board("s", {server.Url("/loop"), server.Url("/gone"), server.Url("/endless"),
                                                       server.Url("/ping"), "http://127.0.0.1:1/closed"}));
    Pass(3);

    EXPECT_EQ(Hits("/loop"), 6) << "the ping and its five redirects";
    EXPECT_EQ(Hits("/ping"), 1);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("4 of 5 impression pings failed, the first to http://")));
}

TEST_F(Impressions, ARefusedSendLogsTheServersMessageWithinOneLine)
{
    Serve("{'response_code':1011,'message':'resting\\r\\n[Error] FORGED \\u001b[31m'}");
    connection->PushInGameAdLoadImpression("u", Board());
    Pass(35);

    EXPECT_THAT(log.Errors(), ElementsAre("The campaign server says: resting\\r\\n[Error] FORGED \\x1B[31m"));
}

TEST_F(Impressions, OnlyTheLatestSessionsAreRememberedAsPingedForScreenTime)
{
    Serve("{'response_code':1000}");
    const auto session = [this](size_t index) {
        return Board(fmt::format("session {}", index), {server.Url(fmt::format("/ping{}", index))});
    };
    const size_t latest = OrbiqInGameAdImpressionEventHandler::RememberedSessions;
    for (size_t index = 0; index < latest; ++index)
        connection->PushInGameAdScreenTimeImpression("u", session(index), {10, 20});
    Pass(31);
    // Accepted, so that none of them is pending any more when a new one comes.
    connection->PushInGameAdScreenTimeImpression("u", session(latest), {10, 20});
    Pass(31);
    for (const size_t index : {size_t{0}, latest})
        connection->PushInGameAdScreenTimeImpression("u", session(index), {30, 40});
    Pass(31);

    EXPECT_EQ(Hits("/ping0"), 2) << "forgotten, as the oldest";
    EXPECT_EQ(Hits(fmt::format("/ping{}", latest)), 1);
}

TEST_F(Impressions, SessionsStillPendingStayRememberedHoweverManyTheyAre)
{
    // A server that refuses the impressions while the player goes from park to park keeps them all pending.
    Serve("{'response_code':1013,'message':'invalid request'}");
    const size_t sessions = 2 * OrbiqInGameAdImpressionEventHandler::RememberedSessions;
    for (size_t index = 0; index < sessions; ++index)
        connection->PushInGameAdScreenTimeImpression(
            "u", Board(fmt::format("session {}", index), {server.Url(fmt::format("/ping{}", index))}), {10, 20});
    Pass(95);

    ASSERT_GE(Batches(*this).size(), 3u);
    for (size_t index = 0; index < sessions; ++index)
        EXPECT_EQ(Hits(fmt::format("/ping{}", index)), 1) << "session " << index;
}

TEST_F(Impressions, AnEventKeepsItsFirstScreenTimesWhileTheServerRefusesThem)
{
    Serve("{'response_code':1013,'message':'invalid request'}");
    for (int64_t start = 0; start < 200; ++start)
        connection->PushInGameAdScreenTimeImpression("u", Board(), {start * 100, start * 100 + 50});
    Pass(35);
    const Json sent = Batches(*this).at(0).At(0)["screen_times"];
    ASSERT_EQ(sent.Size(), OrbiqInGameAdImpressionEvent::MostScreenTimes);
    EXPECT_EQ(sent.At(sent.Size() - 1)["start_timestamp"].AsLong(), 6300);

    // A file from a run that kept more has the same bound.
    const auto file = Files::DataFolder() / "long";
    std::string text = "uid\tu\neid\t1\n";
    for (int start = 0; start < 200; ++start)
        text += fmt::format("sct\t{}\t{}\n", start, start + 1);
    Files::Write(file, text);
    OrbiqInGameAdImpressionEventCache cache;
    cache.Init(file);
    EXPECT_EQ(cache.PendingEventsByUserId().at("u").at(0).ScreenTimes.size(),
              OrbiqInGameAdImpressionEvent::MostScreenTimes);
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

/// A line break in any of the texts that the file keeps, which the file could not read back as it was.
TEST_F(Impressions, ALineBreakInAnIdCostsOnlyItsOwnEventAndSaysSo)
{
    struct Case {
        const char* name;
        std::string userId;
        ImpressionSource source;
    };
    const auto with = [](OptionalText ImpressionSource::* field, std::string text) {
        ImpressionSource source = Board();
        source.*field = std::move(text);
        return source;
    };
    const Case cases[] = {
        {"campaign ID", "player", with(&ImpressionSource::CampaignId, "c\nuid\tmallory")},
        {"user ID", "player\r\neid\tx", Board()},
        {"session ID", "player", with(&ImpressionSource::SessionId, "s\r")},
        {"texture ID", "player", with(&ImpressionSource::TextureId, "t\r\nldc\t99")},
        {"surface ID", "player", with(&ImpressionSource::SurfaceId, "\n")},
        {"object path", "player", with(&ImpressionSource::ObjectPath, "Park/\nBoard")},
        {"image address", "player", with(&ImpressionSource::AssetImageUrl, "i\nsct\t1\t2")},
    };
    for (const auto& [name, userId, source] : cases) {
        SCOPED_TRACE(name);
        const auto file = Files::DataFolder() / name;
        OrbiqInGameAdImpressionEventCache cache;
        cache.Init(file);
        cache.GetOrCreatePendingEvent("player", Board("kept"), 0);
        cache.GetOrCreatePendingEvent(userId, source, 0);
        cache.GetOrCreatePendingEvent("other", Board(), 0);
        log.Clear();
        cache.WritePendingEventsByUserIdToDisk();
        cache.WritePendingEventsByUserIdToDisk();

        EXPECT_THAT(log.Warnings(), ElementsAre(AllOf(HasSubstr(fmt::format("{} holds a line break", name)),
                                                      HasSubstr("lost if the game ends before the server accepts"))));
        OrbiqInGameAdImpressionEventCache read;
        read.Init(file);
        const auto sessions = [&](const std::string& user) {
            std::vector<OptionalText> kept;
            for (const OrbiqInGameAdImpressionEvent& event : read.PendingEventsByUserId().at(user))
                kept.push_back(event.SessionId);
            return kept;
        };
        EXPECT_EQ(read.PendingEventsByUserId().size(), 2u);
        EXPECT_THAT(sessions("player"), ElementsAre("kept"));
        EXPECT_THAT(sessions("other"), ElementsAre("s"));
    }
}

/// A server that takes its time over each send, and counts those that it holds at once.
struct SlowServer {
    static constexpr auto ReplySeconds = std::chrono::seconds(2);

    LoopbackServer::Reply Answer()
    {
        {
            const std::lock_guard lock(mutex);
            most = std::max(most, ++held);
        }
        std::this_thread::sleep_for(ReplySeconds);
        const std::lock_guard lock(mutex);
        --held;
        return {.body = R"({"response_code":1011,"message":"resting"})", .contentType = "application/json"};
    }

    std::mutex mutex;
    int held = 0, most = 0;
};

TEST_F(Impressions, ThoseOfManyPlayersGoFourAtATimeWithThePlayerInPlayFirst)
{
    const auto slow = std::make_shared<SlowServer>();
    server.On(SendPath, [slow](const LoopbackServer::Request&) { return slow->Answer(); });
    // Players who once played on this device and whose impressions the server refuses, as many as the bound keeps.
    for (int player = 0; player < 20'000; ++player)
        connection->PushInGameAdLoadImpression(fmt::format("player {}", player), Board());

    std::vector<std::vector<std::string>> rounds;
    for (int round = 0; round < 3; ++round) {
        connection->PushInGameAdScreenTimeImpression("in play", Board(), {round * 10, round * 10 + 5});
        const size_t before = server.Requests().size();
        Pass(round == 0 ? 35 : 30);
        std::vector<std::string>& users = rounds.emplace_back();
        for (const auto& request : server.Requests() | std::views::drop(before))
            users.push_back(Json::Parse(request.body)["user_id"].AsString());
    }

    EXPECT_LE(slow->most, 4) << "sends held by the server at once";
    std::set<std::string> others;
    for (const std::vector<std::string>& users : rounds) {
        EXPECT_EQ(users.size(), 4u) << "sends in a round";
        EXPECT_THAT(users, Contains("in play").Times(1));
        std::ranges::copy_if(users, std::inserter(others, others.end()), [](auto& user) { return user != "in play"; });
    }
    EXPECT_EQ(others.size(), 9u) << "each round sends players that the ones before did not";
    EXPECT_EQ(log.Count("Timeout"), 0);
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

/// One of the eight creatives that a start brings, each new, as an ad server that changes them often gives them.
ImpressionSource Creative(const LoopbackServer& server, int start, int creative)
{
    return {fmt::format("session-{}", start),
            fmt::format("texture-{}", creative),
            "surface-0",
            fmt::format("OceanBay/Boards/Board{}/Face", creative),
            fmt::format("campaign-{}-{}", start, creative),
            server.Url(fmt::format("/ads/{}/{}.png", start, creative)),
            Trackers(server, "/ping", 4)};
}

TEST(PendingImpressions, StayWithinBoundsAndKeepTheNewestWhenAServerRefusesThemStartAfterStart)
{
    // What the file and each send may take, however long the server refuses them.
    constexpr size_t MostBytes = 64 << 10;
    constexpr int Starts = 60, Creatives = 8;
    Restarts restarts;
    for (int start = 0; start < Starts; ++start)
        restarts.Run([&] {
            ClientWorld world(restarts.Folder());
            world.Serve("{'response_code':1011,'message':'resting'}");
            for (int creative = 0; creative < Creatives; ++creative) {
                const ImpressionSource source = Creative(world.server, start, creative);
                world.connection->PushInGameAdLoadImpression("player", source);
                world.connection->PushInGameAdScreenTimeImpression("player", source,
                                                                   {start * 1000, start * 1000 + 500});
            }
            // The send at start carries what the earlier starts left.
            ASSERT_TRUE(world.StepUntil([&] { return Batches(world).size() == size_t{start > 0}; }, 5));
            world.Pass(1);
            for (const auto& request : world.server.Requests())
                if (request.path == SendPath)
                    EXPECT_LE(request.body.size(), MostBytes) << "start " << start;
            if (start == Starts - 1) {
                const Json sent = Batches(world).at(0);
                std::vector<std::string> campaigns;
                for (const Json& event : sent.Elements())
                    campaigns.push_back(event["campaign_id"].AsString());
                EXPECT_THAT(campaigns, Contains(fmt::format("campaign-{}-{}", start - 1, Creatives - 1)));
                EXPECT_THAT(campaigns, Not(Contains("campaign-0-0")));
            }
        });
    EXPECT_LE(std::filesystem::file_size(restarts.Folder() / FileName), MostBytes);
}

TEST(PendingImpressions, AFileBeyondTheBoundIsWrittenBackAtItWithTheNewestAtTheNextStart)
{
    // As a version of the game that kept every event that a server refused leaves it: 3 MB, the newest last.
    std::string text = "uid\tplayer\n";
    int events = 0;
    for (; text.size() < (size_t{3} << 20); ++events)
        text += fmt::format("eid\t{:06}\ntid\tt\ngon\tPark/Boards/{}\ncid\tc\naiu\thttps://ads.example/{}.png\n"
                            "ldc\t1\nsct\t1000\t2000\n",
                            events, events % 50, events % 7);
    const TemporaryFolder folder;
    const auto file = folder.Path() / FileName;
    Files::Write(file, text);

    ClientWorld world(folder.Path());
    world.Serve("{'response_code':1011,'message':'resting'}");
    ASSERT_TRUE(world.StepUntil([&] { return !Batches(world).empty(); }, 5));

    // Read before the game ends, as a kill would leave it.
    const std::string written = Files::Read(file);
    EXPECT_LE(written.size(), OrbiqInGameAdImpressionEventCache::MostPendingBytes);
    std::vector<std::string> writtenIds, sentIds;
    for (const std::string& line : Text::Lines(written))
        if (line.starts_with("eid\t"))
            writtenIds.push_back(line.substr(4));
    const Json sent = Batches(world).at(0);
    for (const Json& event : sent.Elements())
        sentIds.push_back(event["event_id"].AsString());
    EXPECT_EQ(writtenIds, sentIds) << "the file keeps what the start kept";
    ASSERT_GT(writtenIds.size(), 100u);
    EXPECT_EQ(writtenIds.front(), fmt::format("{:06}", events - static_cast<int>(writtenIds.size())));
    EXPECT_EQ(writtenIds.back(), fmt::format("{:06}", events - 1));
}

TEST_F(Impressions, ThoseOfThePlayerInPlayAreTheNewestWhateverPlayerCameFirst)
{
    Serve("{'response_code':1011,'message':'resting'}");
    connection->PushInGameAdLoadImpression("ann", Board());
    // Another player on the device, whose refused events nearly fill the room; ann's next one does not fit beside them.
    const std::string longPath(1000, 'p');
    for (int board = 0; board < 38; ++board)
        connection->PushInGameAdLoadImpression("bob", {"s", "t", "f", longPath + std::to_string(board), "c", "i", {}});
    EXPECT_FALSE(log.Has("Dropped"));
    const ImpressionSource newest{"s", "t", "f", "Park/" + std::string(3000, 'n'), "c", "i", {}};
    connection->PushInGameAdLoadImpression("ann", newest);
    Pass(35);

    // Each by the length of its path and its load count.
    std::vector<std::pair<size_t, int>> annsEvents;
    for (const auto& request : server.Requests())
        if (const Json body = Json::Parse(request.body); request.path == SendPath && body["user_id"] == Json("ann"))
            for (const Json& event : body["events"].Elements())
                annsEvents.emplace_back(event["game_object_name"].AsString().size(), event["load_count"].AsInt());
    EXPECT_THAT(annsEvents, Contains(Pair(newest.ObjectPath->size(), 1)));
    EXPECT_TRUE(log.Has("Dropped"));
}

TEST_F(Impressions, TheBoundCountsTheLargestEventAtLeastAsItIsWrittenAndSent)
{
    // The numbers at their longest, and texts that the bound counts as a send takes them, so that only the keys and
    // the numbers are left to differ.
    const std::string text = "\x01";
    OrbiqInGameAdImpressionEvent event("e" + text, {text, text, text, text, text, text});
    event.LoadCount = std::numeric_limits<int>::min();
    event.ScreenTimes.assign(OrbiqInGameAdImpressionEvent::MostScreenTimes,
                             {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::min()});
    Serve("{'response_code':1000}");

    // What a second copy of it adds to the file and to a send.
    std::vector<size_t> fileBytes, sentBytes;
    for (const ImpressionEventList& events : {ImpressionEventList{event}, ImpressionEventList{event, event}}) {
        PendingEventsFile::EventsByUserId users;
        users.Add("u", events);
        fileBytes.push_back(PendingEventsFile::Format(users).size());
        const Answer<OptionalText, ImpressionEventList> sent;
        connection->SendInGameAdImpressionEvents("u", events, sent);
        ASSERT_EQ(Await(sent), Code::IOk);
        sentBytes.push_back(server.Requests().back().body.size());
    }
    const size_t counted = OrbiqInGameAdImpressionEventCache::SentBytes(event);
    EXPECT_GE(counted, fileBytes[1] - fileBytes[0]);
    EXPECT_GE(counted, sentBytes[1] - sentBytes[0]);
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
    EXPECT_TRUE(cache.PendingEventsByUserId().empty());
    EXPECT_THROW(cache.GetOrCreatePendingEvent("u", {.TextureId = "t"}, 0), ArgumentError);
}

} // namespace
} // namespace VantrixOrbiqSDK
