/*
 * Runs the remote configuration from its address to the applied values, against a loopback server
 * that behaves well or badly. Boot loads a scene with the facade and a built-in file, FinishJobs
 * steps through the start-up, and Price shows whose data won: 1 is built in, 7 or 2 came from the
 * server. The files are asked for as a chain of streams, versions, segments, balancing and text.
 * Tests named RemoteConfigRestart use separate runs, some of which share a data folder so that a
 * later run can start from what an earlier one cached and stored.
 */
#include "engine/boot/ForgelBuildInfo.h"
#include "engine/boot/RemoteConfigFacade.h"
#include "engine/boot/download/GlobalDownloadQueue.h"
#include "engine/ui/localisation/LocalisationFacade.h"
#include "platform/storage/Store.h"
#include "tests/engine/boot/BootTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Restarts.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"

#include <thread>

using namespace BrellowEngine;
using Reply = LoopbackServer::Reply;
using Delivery = LoopbackServer::EDelivery;

namespace {

constexpr int BUILT_IN_PRICE = 1;

/// Loads the job; `settings` are further fields of the facade.
Handle<RemoteConfigFacade> Boot(BootWorld& world, const std::string& url, const std::string& settings = "")
{
    // The version and build set here, 300 and 12, are what the minimum versions and builds in the
    // tests are measured against.
    ForgelBuildInfo::Initialize("VERSION=300\nBAMBOO_VERSION=12");
    ContentPack::Provide("data/built_in.json", fmt::format(R"({{"Price": {}}})", BUILT_IN_PRICE));
    // Doubled braces are fmt's escape for single ones; just the address and the extra settings are
    // filled in. The jobs do not run to their end here, so a caller has to step the world
    // afterwards.
    world.LoadScene(fmt::format(R"(
- {{name: Launch, FirstLaunchChecker: , InitialisationProxy: {{_targetScript: .}}}}
- name: Config
  RemoteConfigFacade: {{_clientApiVersion: 1, _useStaticConfig: true, _staticConfigJson: data/built_in,
    _useRemoteConfig: true, _useRemoteText: true, _useSegmentation: true, _remoteFilesServerRoot: "{}", {}}}
  InitialisationProxy: {{_targetScript: .}}
)",
                                url, settings));
    return RemoteConfigFacade::_pInstance();
}

/// -1 until the configuration is ready.
int Price()
{
    return RemoteConfigFacade::_pIsConfigDataReady() ? RemoteConfigFacade::GetConfigDataSection("Price").AsInt() : -1;
}

void Publish(LoopbackServer& server, const std::map<std::string, std::string>& files)
{
    for (const auto& [path, body] : files)
        server.On(path, Reply{.body = body});
}

std::vector<std::string> Targets(const LoopbackServer& server)
{
    std::vector<std::string> targets;
    // The target is the text as sent, with its percent escapes, which the check of an escaped
    // segment needs.
    for (const LoopbackServer::Request& request : server.Requests())
        targets.push_back(request.target);
    return targets;
}

void Press(std::string_view text)
{
    for (const auto& button : BrellowDebugMenuManager::FindRootDebugMenu("REMOTE CONFIG")->Buttons()) {
        // A label can change with the state, so it is refreshed before it is compared. The first
        // match is pressed and ends the search.
        button->RefreshButtonText();
        if (button->ButtonText() == text)
            return button->Press();
    }
    // Without this a renamed button would leave the test running with nothing pressed.
    ADD_FAILURE() << "No button reads " << text;
}

class RemoteConfig : public BootTest {
protected:
    LoopbackServer server;
};

} // namespace

TEST(RemoteConfigRestart, TheWholeChainIsAppliedAndThenServedFromTheCacheWithTheServerGone)
{
    // Used for both runs, so that the one served from the cache must give the same result as the
    // one served from the network.
    const auto expectApplied = [](BootWorld& world, const std::string& url) {
        // The packaged text differs from the published one, so the check on "NEWS" shows which of
        // them is in use.
        ContentPack::Provide("localisation.json", R"({"localisation": {"NEWS": {"EN": "None"}}})");
        int readyCalls = 0;
        // Subscribed before the facade is loaded, so that a call made early is counted too.
        const auto onReady = RemoteConfigFacade::_OnConfigDataReady.Subscribe([&] { ++readyCalls; });
        const auto config = Boot(world, url);
        ASSERT_TRUE(world.FinishJobs());
        EXPECT_EQ(Price(), 7);
        EXPECT_EQ(readyCalls, 1);
        // The parts are the stream, the version, the segment, and the major and minor number of
        // the balancing file. The stream is LIVE although the server lists just BETA.
        EXPECT_EQ(config->BuildFullConfigID(), "LIVE-2-new-3.1");
        EXPECT_EQ(config->_pSegmentationTestName(), "Prices");
        EXPECT_EQ(Store::GetInt("RCM_VRID"), 2);
        EXPECT_EQ(LocalisationFacade::Instance()->GetString("NEWS"), "Otters!");
        EXPECT_THAT(world.log.Errors(), testing::IsEmpty());
    };

    Restarts restarts;
    restarts.Run([&] {
        LoopbackServer server;
        // Version 3 needs build version 500 and this one is 300, so 2 is the first that fits.
        // Among the segments, "never" has a chance of 0, "phone" is for another platform and
        // "idle" states no chance, which leaves "new".
        Publish(
            server,
            {{"/streams.json", R"({"Streams": [{"StreamID": "BETA"}]})"},
             {"/versions.json",
              R"({"Versions": [{"VersionID": 3, "AndroidMinVersion": 500}, {"VersionID": 2}, {"VersionID": 1}]})"},
             {"/versions/v2/segments.json", R"({"TestName": "Prices", "Segments": [{"SegmentID": "never", "Chance": 0},
                {"SegmentID": "phone", "Platform": "other", "Chance": 99}, {"SegmentID": "idle"},
                {"SegmentID": "new", "Platform": "ANDROID", "Chance": 1, "CleanInstallOnly": true}]})"},
             {"/versions/v2/segments/new/balancing.json",
              R"({"ConfigMajorVersion": 3, "ConfigMinorVersion": 1, "Price": 7})"},
             {"/versions/v2/segments/new/localisation.txt", R"({"localisation": {"NEWS": {"EN": "Otters!"}}})"}});
        BootWorld world(restarts.Folder());
        expectApplied(world, server.Url());
        // One request for each of the five files: none is fetched twice.
        EXPECT_EQ(server.Requests().size(), 5u);
        // The next run has to use the same address, since the cache depends on it, and the store
        // carries it there.
        Store::SetString("url", server.Url());
    });
    restarts.Run([&] {
        // The world comes first because it opens the data folder from which the address is then
        // read.
        BootWorld world(restarts.Folder());
        expectApplied(world, Store::GetString("url"));
    });
}

TEST(RemoteConfigRestart, ASegmentIdTooLongForAFileNameIsAppliedAndServedFromTheCache)
{
    // The segment becomes part of the address of the balancing file, and 300 characters are more
    // than a file name may have.
    const std::string segment(300, 's');
    Restarts restarts;
    restarts.Run([&] {
        LoopbackServer server;
        Publish(server,
                {{"/streams.json", R"({"Streams": []})"},
                 {"/versions.json", R"({"Versions": []})"},
                 {"/segments.json", fmt::format(R"({{"Segments": [{{"SegmentID": "{}", "Chance": 1}}]}})", segment)},
                 {fmt::format("/segments/{}/balancing.json", segment), R"({"Price": 7})"}});
        BootWorld world(restarts.Folder());
        // Set after the world has opened its folder and before Boot, so that the start-up already
        // finds it. No localisation file is published for this test.
        Store::SetInt("RCM_URT", 0);
        Boot(world, server.Url());
        ASSERT_TRUE(world.FinishJobs());
        EXPECT_EQ(Price(), 7);
        EXPECT_THAT(world.log.Errors(), testing::IsEmpty());
        Store::SetString("url", server.Url());
    });
    restarts.Run([&] {
        BootWorld world(restarts.Folder());
        Boot(world, Store::GetString("url"));
        ASSERT_TRUE(world.FinishJobs());
        EXPECT_EQ(Price(), 7);
        // The segment comes back in full after the restart, not in a shortened form made for a
        // file name.
        EXPECT_EQ(RemoteConfigFacade::_pInstance()->_pSegmentID(), segment);
    });
}

TEST(RemoteConfigRestart, NoBadServerHangsStartUpOrCostsTheBuiltInValues)
{
    // A single answer arrives within the 0.25 seconds allowed below, but two in a row take 0.3.
    // This shows that waiting for several files cannot add up without limit.
    const auto slow = [](const LoopbackServer::Request&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return Reply{.body = "{}"};
    };
    // The bodies of "cut" and "stalling" look usable and hold a price of 7, so taking a partial
    // transfer for a whole one would show in the price.
    const std::map<std::string, Reply> replies{{"missing", {404}},
                                               {"portal", {.body = "<html>Sign in</html>"}},
                                               {"wrong shape", {.body = "[1, null]"}},
                                               {"deep", {.body = std::string(100'000, '[')}},
                                               {"empty", {}},
                                               {"cut", {.body = R"({"Price": 7})", .delivery = Delivery::CUT}},
                                               {"stalling", {.body = R"({"Price": 7})", .delivery = Delivery::STALL}},
                                               {"silent", {.delivery = Delivery::SILENCE}}};

    const auto expectSurvives = [](const std::string& name, LoopbackServer::Handler handler) {
        SCOPED_TRACE(name);
        Restarts().Run([&] {
            LoopbackServer server;
            server.OnAny(handler);
            BootWorld world;
            // The absent case ignores the server just started and points to a port where nothing
            // is expected to listen.
            Boot(world, name == "absent" ? "http://127.0.0.1:1" : server.Url(), "_networkSeconds: 0.25");
            // The limit of 3 seconds is well above the network time of 0.25, so a slow machine
            // does not fail the test but a hang does.
            EXPECT_TRUE(world.FinishJobs(3));
            EXPECT_EQ(Price(), BUILT_IN_PRICE);
        });
    };
    for (const auto& [name, reply] : replies)
        expectSurvives(name, [reply](const auto&) { return reply; });
    expectSurvives("slow", slow);
    // The handler passed here is not reached, because the address leads elsewhere.
    expectSurvives("absent", slow);
}

TEST(RemoteConfigRestart, EveryRefusedFileIsNamedOnceWithItsReasonAndFetchedOnceAndAMissingOneIsNot)
{
    // One byte more than is allowed. The content is blank, so it is the size and not the text that
    // gets it refused.
    const std::string tooLarge(RemoteConfigFacade::LARGEST_FILE_BYTES + 1, ' ');
    std::string manyValues = R"({"Price": [0)";
    // The loop starts at 1 because one zero is already there, so the array ends up with exactly
    // the permitted number of zeros. The array and the object around them take the total past the
    // limit.
    for (size_t value = 1; value < Json::MostValuesFromOutside; ++value)
        manyValues += ",0";
    manyValues += "]}";
    // Each reply is paired with the words its refusal must contain. An empty reason marks a
    // transfer that went wrong, which is retried and not refused.
    const std::vector<std::pair<Reply, std::string>> replies{
        {{.body = "<html>Sign in</html>"}, "Expected a value at line 1, column 1 of the JSON text"},
        {{.body = "[1, null]"}, "Expected a JSON Object, but found Array"},
        {{.body = std::string(100'000, '[')}, "Nested too deeply at line 1, column "},
        {{.body = R"({"Price": 1e400})"}, "Number out of range at line 1, column "},
        {{.body = tooLarge}, fmt::format(" passed its limit of {} bytes", tooLarge.size() - 1)},
        {{.body = manyValues}, fmt::format("holds more than {} values", Json::MostValuesFromOutside)},
        {{404}, ""},
        {{.body = R"({"Price": 7})", .delivery = Delivery::CUT}, ""},
    };
    // The streams, versions, segments, balancing and localisation files, as listed by name further
    // down.
    constexpr size_t FILES = 5;
    for (const auto& [reply, reason] : replies) {
        SCOPED_TRACE(reason);
        Restarts().Run([&] {
            LoopbackServer server;
            server.OnAny([&](const auto&) { return reply; });
            BootWorld world;
            // A long root, which the reason for a file past its limit quotes, and must not cut that reason short.
            Boot(world, server.Url() + "/" + std::string(150, 'r'));
            ASSERT_TRUE(world.FinishJobs());
            EXPECT_EQ(Price(), BUILT_IN_PRICE);

            const std::vector<std::string>& warnings = world.log.Warnings();
            // Counting the lines by their common start catches a file that is reported twice,
            // which the search by name below would miss.
            const auto refusals = std::ranges::count_if(
                warnings, [](const std::string& line) { return line.starts_with("[RemoteConfigFacade] Refused "); });
            EXPECT_EQ(refusals, reason.empty() ? 0 : FILES) << testing::PrintToString(warnings);
            // What is refused would be the same the next time; what went wrong on the way may not.
            EXPECT_EQ(server.Requests().size(), reason.empty() ? 4 * FILES : FILES);
            if (reason.empty())
                return;
            for (const char* file :
                 {"streams.json", "versions.json", "segments.json", "balancing.json", "localisation.txt"}) {
                const auto named = std::ranges::find_if(warnings, [&](const std::string& line) {
                    return line.starts_with(fmt::format("[RemoteConfigFacade] Refused {}: ", file));
                });
                // Leaves the lambda when no line was found, before the end iterator would be read.
                ASSERT_NE(named, warnings.end()) << file;
                EXPECT_THAT(*named, testing::HasSubstr(reason));
            }
        });
    }
}

TEST(RemoteConfigRestart, ANetworksSignInPageLeavesTheCachedConfigurationInUse)
{
    // The cache is kept by address, so one server outlives the restarts, and later stands behind a network that
    // answers everything with its own page.
    const std::map<std::string, std::string> published{{"/versions.json", R"({"Versions": [{"VersionID": 2}]})"},
                                                       {"/versions/v2/balancing.json", R"({"Price": 7})"}};
    // While this is empty the server gives out the published files. Once set, its text answers
    // each request, even when that text has no characters.
    std::optional<std::string> portal;
    LoopbackServer server;
    // The handler refers to the variable and not to a copy, so setting it between runs changes the
    // answers of the running server.
    server.OnAny([&](const LoopbackServer::Request& request) {
        if (portal)
            return Reply{.body = *portal};
        const auto file = published.find(request.target);
        // Streams, segments and text are not published and answer 404, and the run still takes the
        // price from version 2.
        return file == published.end() ? Reply{404} : Reply{.body = file->second};
    });
    Restarts restarts;
    restarts.Run([&] {
        BootWorld world(restarts.Folder());
        Boot(world, server.Url());
        ASSERT_TRUE(world.FinishJobs());
        ASSERT_EQ(Price(), 7);
    });
    // The pages cover text that is not JSON, JSON of the wrong shape and no content. Each one
    // starts from the folder left by the run before it, so one bad page must not damage the cache
    // for the next.
    for (const char* page : {"<html>Sign in to the hotel's network</html>", "[]", ""}) {
        SCOPED_TRACE(page);
        portal = page;
        restarts.Run([&] {
            BootWorld world(restarts.Folder());
            const auto config = Boot(world, server.Url());
            EXPECT_TRUE(world.FinishJobs());
            EXPECT_EQ(Price(), 7);
            // The version has to survive as well as the price, because it is part of the address
            // under which the balancing file was cached.
            EXPECT_EQ(config->_pCurrentVersionId(), 2);
        });
    }
}

TEST(RemoteConfigRestart, DataForAnotherBuildIsNeverReadyAndANewerOneBlocksStartUp)
{
    // Each case gives the balancing data, the warning expected and whether start-up still
    // finishes. The client's API version is 1: data for 2 blocks the start, data for 0 does not.
    // 301 and 13 are each one above the version 300 and build 12 of this installation.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {R"({"APIVersion": 2})", "OnApiVersionMismatch: client=1, data=2", false},
        {R"({"APIVersion": 0})", "OnApiVersionMismatch: client=1, data=0", true},
        {R"({"AndroidMinVersion": 301})", "version=300, minVersion=301, build=12, minBuild=-1", false},
        {R"({"AndroidMinBuild": 13})", "build=12, minBuild=13", false}};
    for (const auto& [balancing, warning, finishes] : cases) {
        Restarts().Run([&] {
            BootWorld world;
            Boot(world, "");
            // Boot provides a built-in file of its own under this name, so the replacement has to
            // come after it and before the first step.
            ContentPack::Provide("data/built_in.json", balancing);
            // A blocked start does not finish however long it is given, so the limit is kept
            // short.
            EXPECT_EQ(world.FinishJobs(0.2), finishes) << balancing;
            // This holds for the older data too: start-up finishes there, but without a
            // configuration.
            EXPECT_FALSE(RemoteConfigFacade::_pIsConfigDataReady());
            EXPECT_TRUE(world.log.Has(warning));
            // The message appears exactly in the cases that block start-up, where a popup would be
            // due.
            EXPECT_EQ(world.log.Has("No force update popup set"), !finishes);
        });
    }
}

TEST_F(RemoteConfig, WithoutAnAddressNothingIsRequested)
{
    const auto config = Boot(*this, "");
    // One frame is enough, since the built-in file is the sole source.
    Step();
    EXPECT_EQ(Price(), BUILT_IN_PRICE);
    // The download queue is not even created when there is no address.
    EXPECT_FALSE(GlobalDownloadQueue::_pExists() || Http::IsAnyInFlight());
    // The identifier with nothing loaded remotely: version 0, segment DEFAULT and file version
    // 0.0.
    EXPECT_EQ(config->BuildFullConfigID(), "LIVE-0-DEFAULT-0.0");

    // A second facade does not replace the first: one frame later the first is the only one left.
    Add<RemoteConfigFacade>();
    Step();
    EXPECT_EQ(Scenes::FindComponents<RemoteConfigFacade>(), std::vector{config});
}

TEST_F(RemoteConfig, ASegmentIdCannotSteerThePathAndBadEntriesAreSkipped)
{
    // The lists mix usable entries with a null, a number, an object without an ID, repeated IDs
    // and a version whose two clean-install options exclude each other. The segment ".." is passed
    // over in spite of its high chance.
    Publish(server,
            {{"/streams.json", R"({"Streams": [null, {}, {"StreamID": "A"}, {"StreamID": "A"}]})"},
             {"/versions.json", R"({"Versions": [7, {"VersionID": 1, "AndroidMinVersion": 999}, {"VersionID": 1},
                        {"VersionID": 2, "CleanInstallOnly": true, "CleanInstallOrUpgradeFrom": 1}]})"},
             {"/segments.json", R"({"Segments": [{"SegmentID": "..", "Chance": 99}, {"SegmentID": "../x?y#z"}]})"}});
    Store::SetInt("RCM_URT", 0);
    // The root ends in a slash here, and the paths built from it must not get a double one.
    Boot(*this, server.Url("/"));
    ASSERT_TRUE(FinishJobs());

    // "/", "?" and "#" are escaped, so the ID stays a single part of the path. There is no version
    // in front of it, so none of the listed versions was taken.
    EXPECT_EQ(Targets(server).back(), "/segments/..%2Fx%3Fy%23z/balancing.json");
    for (const char* message :
         {"Unexpected stream data type: Null", "Missing StreamID", "Unexpected version data type: Int",
          "Failed to read clean install options for version '<unnamed version>'"})
        EXPECT_TRUE(log.Has(message)) << message;
}

TEST_F(RemoteConfig, AnOldInstallationGetsOnlyWhatItMayUpgradeTo)
{
    // Together these values describe an installation that has been started before, holds version
    // 1, has segmentation turned off and remembers a segment that is no longer listed.
    Store::SetInt("FLC_HDFL", 1);
    Store::SetInt("RCM_VRID", 1);
    Store::SetInt("RCM_USG", 0);
    Store::SetString("RCM_SID", "withdrawn");
    // From version 1 the upgrade to 2 is allowed, 3 asks for 2 first and 4 is for clean
    // installations. The segment "new" is for those as well, which leaves "old".
    Publish(
        server,
        {{"/streams.json", R"({"Streams": [{"StreamID": "BETA"}]})"},
         {"/versions.json", R"({"Versions": [{"VersionID": 1}, {"VersionID": 2, "CleanInstallOrUpgradeFrom": 1},
                        {"VersionID": 3, "CleanInstallOrUpgradeFrom": 2}, {"VersionID": 4, "CleanInstallOnly": true}]})"},
         {"/versions/v2/segments.json", R"({"Segments": [{"SegmentID": "new", "Chance": 9, "CleanInstallOnly": true},
                        {"SegmentID": "old"}]})"},
         {"/versions/v2/balancing.json", R"({"Price": 2})"}});
    const auto config = Boot(*this, server.Url());
    ASSERT_TRUE(FinishJobs());

    EXPECT_EQ(Price(), 2);
    // The segment "old" is chosen and stored in place of the withdrawn one, but with segmentation
    // off it is not used. The price of 2 therefore comes from the version's own balancing file.
    EXPECT_EQ(config->_pSegmentID(), "DEFAULT");
    EXPECT_EQ(Store::GetString("RCM_SID"), "old");

    Press("Enable segmentation");
    // Choosing by hand is not bound by the clean-install rule that kept this segment from being
    // picked before.
    Press("Set segment: new");
    EXPECT_EQ(config->_pSegmentID(), "new");
    EXPECT_EQ(Store::GetInt("RCM_USG"), 1);
    Press("Set stream: BETA");
    EXPECT_EQ(Store::GetString("RCM_STID"), "BETA");
    // Changing the stream forgets the stored version and segment, which were chosen from the lists
    // of the stream before.
    EXPECT_FALSE(Store::Has("RCM_VRID") || Store::Has("RCM_SID"));
}
