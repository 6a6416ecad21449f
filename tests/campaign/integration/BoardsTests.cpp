/*
 * Plays whole parks to check that the ad boards rotate their creatives, report impressions in
 * batches and, after a restart, send again what the server did not confirm. A test turns the
 * camera to the road board, lets park time pass and then examines the bodies the server received.
 * The ad must be offered before the park opens, because its load is pinged while the park starts.
 */
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdGroup.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdImpressionTracker.h"
#include "tests/campaign/integration/CampaignPark.h"
#include "tests/support/Parks.h"
#include "tests/support/Restarts.h"
#include "tools/playtest/Shortcuts.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Confirms that screen time is running before a test waits on it. Otherwise a badly aimed camera
// would only show later, as missing impressions.
void WatchTheRoadBoard(CampaignPark& park)
{
    const Handle<SceneObject> board = Scenes::Find("RoadBoard");
    park.LookAt(board->Position());
    EXPECT_TRUE(board->GetComponentInChildren<OrbiqInGameAdImpressionTracker>()->IsScreenTimeImpressionActive());
}

using CampaignsInPark = testing::TestWithParam<EPark>;

INSTANTIATE_TEST_SUITE_P(Each, CampaignsInPark, testing::ValuesIn(Parks::All()),
                         [](const auto& test) { return EnumName(test.param); });

TEST_P(CampaignsInPark, HaveTheirGoalAndRotateTheSimulatedCreatives)
{
    Game park(CampaignPark::Using("simulated"));
    Playtest::Shortcuts::MarkLessonsDone();
    Playtest::Shortcuts::StartIn(GetParam());
    ASSERT_TRUE(park.WaitUntil([] { return !CampaignPark::Popup().empty(); }));
    EXPECT_EQ(CampaignPark::GoalTarget(), 20);
    EXPECT_THAT(OrbiqInGameAds::ImpressionCameras(), testing::ElementsAre(Camera::Main()));

    const auto groups = Scenes::FindComponents<OrbiqInGameAdGroup>();
    ASSERT_GE(groups.size(), 2u);
    // Sets count different creatives, however often each comes round. A group that showed none
    // reads as an empty set below and fails there.
    std::map<Handle<OrbiqInGameAdGroup>, std::set<AdAssetPtr>> shown;
    for (int second = 0; second < 25; ++second, park.Wait(1))
        for (const auto group : groups)
            if (const AdAssetPtr asset = group->Ads.at(0)->ImpressionTracker()->ActiveAdAsset())
                shown[group].insert(asset);

    for (const auto group : groups) {
        EXPECT_GE(shown[group].size(), 2u);
        EXPECT_EQ(group->Ads.at(0)->Renderer()->GetMaterial(), group->Material);
    }
}

TEST(Boards, SendTheirImpressionsInBatchesAndPingTheAdvertiser)
{
    CampaignServer server;
    Advertise(server);
    CampaignPark park(server.Url());
    EXPECT_EQ(server.Bodies("/ping").size(), 1u) << "for the load";
    WatchTheRoadBoard(park);
    park.Wait(65);

    const auto batches = server.Bodies(CampaignServer::IMPRESSIONS);
    // An upper bound is enough: 65 seconds of viewing must not lead to a request for each
    // impression.
    EXPECT_LE(batches.size(), 3u);
    EXPECT_THAT(batches,
                Contains(AllOf(HasSubstr("RoadBoard/Face"), HasSubstr("soda"), HasSubstr("\"load_count\":1"))));
    EXPECT_THAT(batches, Contains(HasSubstr("start_timestamp")));
    // The count includes the ping for the load, so the whole time of viewing added just one.
    EXPECT_EQ(server.Bodies("/ping").size(), 2u) << "and once for the session's screen time";
}

// The three runs share one folder, which carries the impressions from one to the next. The first
// restart sends them and gets the server's default answer, 1000, which confirms them, so the
// second restart has nothing left to send.
TEST(Boards, SendUnconfirmedImpressionsAgainAfterARestart)
{
    Restarts restarts;
    restarts.Run([&] {
        CampaignServer server;
        Advertise(server);
        // The server still receives the impressions, but 1011 in place of 1000 leaves them
        // unconfirmed.
        server.Answer(CampaignServer::IMPRESSIONS, 1011);
        CampaignPark park(server.Url(), OpenPark::In(restarts.Folder()));
        WatchTheRoadBoard(park);
        park.Wait(35);
        EXPECT_FALSE(server.Bodies(CampaignServer::IMPRESSIONS).empty());
    });
    for (const bool isFirstRestart : {true, false}) {
        restarts.Run([&] {
            // No ad is offered in these runs, so an impression that arrives can only come from the
            // folder.
            CampaignServer server;
            CampaignPark park(server.Url(), OpenPark::In(restarts.Folder(), isFirstRestart ? 100 : 200));
            park.Wait(35);
            const auto batches = server.Bodies(CampaignServer::IMPRESSIONS);
            if (isFirstRestart)
                EXPECT_THAT(batches, Contains(AllOf(HasSubstr("soda"), HasSubstr("start_timestamp"))));
            else
                EXPECT_THAT(batches, IsEmpty());
        });
    }
}

} // namespace
