#include "campaign/integration/OrbiqInGameRewardHandler.h"
#include "platform/base/Files.h"
#include "tests/campaign/integration/CampaignPark.h"
#include "tests/support/Restarts.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char REWARD_POPUP[] = "OrbiqInGameRewardPopup";

void BeKnownToTheServer()
{
    Store::SetString("OrbiqUserID", "player");
}

std::filesystem::path PendingFile()
{
    return Files::DataFolder() / "OrbiqPendingClaims.odb";
}

TEST(InGameRewards, ArePaidOneByOneInTheirCurrencyPastABrokenNotificationAndAParkSwitch)
{
    LogCapture::AllowException("json");
    CampaignServer server;
    CampaignPark park(server.Url(), {}, BeKnownToTheServer);
    park.Reload([] {});
    const double gems = park.Gems();
    server.Answer(CampaignServer::NOTIFICATIONS, 1000,
                  "'data':[{'notification_id':'broken','notification_type':'IN_GAME_REWARD'}," +
                      server.Reward("hat", "gems", 7) + "," + server.Reward("cap", "Coins", 50000) + "]");

    ASSERT_TRUE(park.WaitForPopup(REWARD_POPUP, 31));
    EXPECT_EQ(park.Gems(), gems + 7);
    const double money = CurrencyController::GetMoney();
    EXPECT_LT(money, 50000);
    park.TapButton("Campaigns/", "Ok");
    park.Wait(2);
    EXPECT_NEAR(CurrencyController::GetMoney(), money + 50000, 1000);
    EXPECT_TRUE(park.log.Has("Notification 'broken' has no reward"));
    EXPECT_EQ(Files::Read(PendingFile()), "");
}

TEST(InGameRewards, ArePaidOnceAndClaimedUntilTheServerConfirmsEvenAcrossACrash)
{
    const std::string notifications = "'data':[" + CampaignServer::Reward("hat", "Gems", 1000) + "]";
    Restarts restarts;
    restarts.RunUntilKilled([&] {
        LogCapture::AllowException("WebError");
        CampaignServer server;
        server.Answer(CampaignServer::NOTIFICATIONS, 1000, notifications);
        server.On(CampaignServer::REWARD_CLAIMS, {.body = "cut off", .delivery = LoopbackServer::EDelivery::CUT});
        CampaignPark park(server.Url(), OpenPark::In(restarts.Folder()), BeKnownToTheServer);
        ASSERT_TRUE(park.WaitForPopup(REWARD_POPUP));
        park.Wait(121);
        EXPECT_EQ(server.Bodies(CampaignServer::REWARD_CLAIMS).size(), 2u);
        EXPECT_EQ(Files::Read(PendingFile()), "uid\tplayer\ncid\that\n");
        Restarts::Kill();
    });
    restarts.Run([&] {
        // This server goes on announcing the reward after it has taken the claim.
        CampaignServer server;
        server.Answer(CampaignServer::NOTIFICATIONS, 1000, notifications);
        CampaignPark park(server.Url(), OpenPark::In(restarts.Folder(), 150));
        EXPECT_THAT(server.Bodies(CampaignServer::REWARD_CLAIMS), ElementsAre(HasSubstr("hat")));
        EXPECT_EQ(Files::Read(PendingFile()), "");
        VantrixOrbiqFacade::TriggerNotificationPolling();
        EXPECT_FALSE(park.WaitForPopup(REWARD_POPUP, 5));
        EXPECT_NEAR(park.Gems(), 1100, 100);
    });
}

TEST(InGameRewards, ArePaidOnceWhenTheGameDiesBetweenThePaymentAndItsPendingClaim)
{
    const std::string notifications = "'data':[" + CampaignServer::Reward("hat", "Gems", 1000) + "]";
    Restarts restarts;
    // A folder where the file should be fails the write of the claim, and so leaves what a kill right after the
    // payment's save would.
    const auto pendingFile = restarts.Folder() / "OrbiqPendingClaims.odb";
    restarts.RunUntilKilled([&] {
        LogCapture::AllowException("OrbiqPendingClaims");
        LogCapture::AllowException("WebError");
        std::filesystem::create_directories(pendingFile);
        CampaignServer server;
        server.Answer(CampaignServer::NOTIFICATIONS, 1000, notifications);
        server.On(CampaignServer::REWARD_CLAIMS, {.body = "cut off", .delivery = LoopbackServer::EDelivery::CUT});
        CampaignPark park(server.Url(), OpenPark::In(restarts.Folder()), BeKnownToTheServer);
        ASSERT_TRUE(park.WaitForPopup(REWARD_POPUP));
        EXPECT_NEAR(park.Gems(), 1100, 100);
        Restarts::Kill();
    });
    restarts.Run([&] {
        std::filesystem::remove(pendingFile);
        CampaignServer server;
        server.Answer(CampaignServer::NOTIFICATIONS, 1000, notifications);
        CampaignPark park(server.Url(), OpenPark::In(restarts.Folder()));
        VantrixOrbiqFacade::TriggerNotificationPolling();
        EXPECT_TRUE(park.WaitForPopup(REWARD_POPUP, 31));
        park.Wait(1);
        EXPECT_THAT(server.Bodies(CampaignServer::REWARD_CLAIMS), ElementsAre(HasSubstr("hat")));
        EXPECT_EQ(Files::Read(PendingFile()), "");
        EXPECT_NEAR(park.Gems(), 1100, 100);
    });
}

TEST(InGameRewards, AreRefusedWhenAnIdWouldSpillIntoThePendingClaimsFile)
{
    CampaignServer server;
    CampaignPark park(server.Url(), {}, BeKnownToTheServer);
    park.Reload([] {});
    const double gems = park.Gems();
    server.Answer(CampaignServer::NOTIFICATIONS, 1000,
                  "'data':[" + server.Reward("hat\\ncid\\tforged", "gems", 1000) + "," +
                      server.Reward("cap", "gems", 7) + "]");

    ASSERT_TRUE(park.WaitForPopup(REWARD_POPUP, 31));
    EXPECT_EQ(park.Gems(), gems + 7);
    EXPECT_THAT(Files::Read(PendingFile()), testing::Not(HasSubstr("forged")));
    EXPECT_THAT(server.Bodies(CampaignServer::REWARD_CLAIMS), testing::Each(testing::Not(HasSubstr("forged"))));
    EXPECT_TRUE(park.log.Has("holds a line break"));
}

TEST(PendingClaims, SurviveMalformedLinesAndTheConfirmationOfAnEarlierClaim)
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "claims.odb";
    Files::Write(
        file, "cid\torphan\nuid\tann\r\ncid\ta\ncid\ta\n\ncid\nuid\ncid\tstray\nuidX\tbob\ncid\tb\nuid\tann\ncid\tc\n");
    const LogCapture log;
    SamplePendingClaimCache cache;
    cache.Init(file);
    EXPECT_THAT(cache.PendingClaimsByUserId().at("ann"), ElementsAre("a", "a", "c"));
    EXPECT_EQ(log.Count("Campaign ID line encountered before user ID line."), 2);
    EXPECT_EQ(log.Warnings().size(), 5u);

    const auto sent = cache.PendingClaimsByUserId().at("ann");
    cache.AddPendingClaims("ann", {"c", "later", "x\nuid\tbob"});
    cache.RemovePendingClaims("ann", sent);
    cache.RemovePendingClaims("bob", {"b"});
    EXPECT_EQ(Files::Read(file), "uid\tann\ncid\tlater\n");
}

} // namespace
