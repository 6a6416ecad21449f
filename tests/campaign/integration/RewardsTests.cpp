#include "campaign/integration/OrbiqInGameRewardHandler.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "tests/campaign/integration/CampaignPark.h"
#include "tests/support/Restarts.h"

#include <csignal>
#include <random>
#include <thread>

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

/// A launch against a server that takes every claim and still announces these notifications. Answers whether a reward
/// popup showed.
bool LaunchAgainstARepeatingServer(const std::filesystem::path& folder, const std::string& notifications,
                                   std::optional<size_t> claimsExpected)
{
    CampaignServer server;
    server.Answer(CampaignServer::NOTIFICATIONS, 1000, "'data':[" + notifications + "]");
    CampaignPark park(server.Url(), OpenPark::In(folder), BeKnownToTheServer);
    const bool hasShown = park.WaitForPopup(REWARD_POPUP, 5);
    EXPECT_FALSE(server.Bodies(CampaignServer::NOTIFICATIONS).empty());
    EXPECT_TRUE(park.WaitUntil([] { return Files::TryRead(PendingFile()).value_or("") == ""; }, 5));
    if (claimsExpected)
        EXPECT_EQ(server.Bodies(CampaignServer::REWARD_CLAIMS).size(), *claimsExpected);
    return hasShown;
}

TEST(InGameRewards, ArePaidOnceThoughTheServerAnnouncesThemAgainAtEveryLaunch)
{
    const std::string hat = CampaignServer::Reward("hat", "Gems", 1000);
    Restarts restarts;
    for (int launch = 1; launch <= 3; ++launch)
        restarts.Run([&] {
            SCOPED_TRACE(fmt::format("launch {}", launch));
            EXPECT_EQ(LaunchAgainstARepeatingServer(restarts.Folder(), hat, launch == 1 ? 1 : 0), launch == 1);
            EXPECT_NEAR(OpenPark::Gems(), 1100, 100);
        });
    // Another notification of the same campaign is another grant.
    restarts.Run([&] {
        EXPECT_TRUE(LaunchAgainstARepeatingServer(restarts.Folder(),
                                                  hat + "," + CampaignServer::Reward("hat", "Gems", 1000, "hat 2"), 1));
        EXPECT_NEAR(OpenPark::Gems(), 2100, 100);
    });
}

TEST(InGameRewards, AnEarlierRecordKnowsItsCampaignsNotificationOnceAndLetsTheNextGrantOfThatCampaignPay)
{
    const std::string hat = CampaignServer::Reward("hat", "Gems", 1000);
    Restarts restarts;
    restarts.Run([&] {
        CampaignServer server;
        server.Answer(CampaignServer::NOTIFICATIONS, 1000, "'data':[" + hat + "]");
        // As an earlier version left a reward that it had paid and whose claim was still out.
        CampaignPark park(server.Url(), OpenPark::In(restarts.Folder()), [] {
            BeKnownToTheServer();
            SaveDataFacade::SetString("OcM_PdR", R"({"player":["hat"]})");
        });
        EXPECT_TRUE(park.WaitForPopup(REWARD_POPUP, 5));
        EXPECT_TRUE(park.WaitUntil([] { return Files::TryRead(PendingFile()).value_or("") == ""; }, 5));
        EXPECT_LT(park.Gems(), 1000);
    });
    restarts.Run([&] {
        EXPECT_TRUE(LaunchAgainstARepeatingServer(restarts.Folder(),
                                                  hat + "," + CampaignServer::Reward("hat", "Gems", 1000, "hat 2"), 1));
        EXPECT_NEAR(OpenPark::Gems(), 1100, 100);
    });
}

TEST(InGameRewards, ArePaidOnceWhateverMomentAKillEndsTheRunThatPaysThem)
{
    enum class EMoment { IN_THE_PAYMENTS_SAVE, BEFORE_THE_CLAIM_IS_WRITTEN, BEFORE_THE_CONFIRMATION, AFTER_IT };
    const std::vector<std::pair<EMoment, std::string>> moments = {
        {EMoment::IN_THE_PAYMENTS_SAVE, "in the save of the payment, once every part of the game has written to it"},
        {EMoment::BEFORE_THE_CLAIM_IS_WRITTEN, "after the payment, before its claim is written"},
        {EMoment::BEFORE_THE_CONFIRMATION, "after the claim is sent, before it is confirmed"},
        {EMoment::AFTER_IT, "right after the claim is confirmed"},
    };
    const std::string hat = CampaignServer::Reward("hat", "Gems", 1000);
    for (const auto& [moment, name] : moments) {
        SCOPED_TRACE(name);
        Restarts restarts;
        const auto pendingFile = restarts.Folder() / "OrbiqPendingClaims.odb";
        restarts.RunUntilKilled([&] {
            if (moment == EMoment::BEFORE_THE_CLAIM_IS_WRITTEN) {
                // A folder where the file should be fails its write, and leaves what a kill right after the payment's
                // save would.
                LogCapture::AllowException("OrbiqPendingClaims");
                std::filesystem::create_directories(pendingFile);
            }
            CampaignServer server;
            if (moment != EMoment::AFTER_IT)
                server.On(CampaignServer::REWARD_CLAIMS, {.delivery = LoopbackServer::EDelivery::SILENCE});
            CampaignPark park(server.Url(), OpenPark::In(restarts.Folder()), BeKnownToTheServer);
            // The last to hear of the save, after the wallet and everything else.
            Subscription killer;
            if (moment == EMoment::IN_THE_PAYMENTS_SAVE)
                killer = SaveDataFacade::_pOnSave.Subscribe([] {
                    if (Text::Contains(SaveDataFacade::GetString("OcM_PdR"), "hat"))
                        Restarts::Kill();
                });
            server.Answer(CampaignServer::NOTIFICATIONS, 1000, "'data':[" + hat + "]");
            VantrixOrbiqFacade::TriggerNotificationPolling();
            ASSERT_TRUE(park.WaitForPopup(REWARD_POPUP, 31));
            ASSERT_TRUE(park.WaitUntil([&] { return !server.Bodies(CampaignServer::REWARD_CLAIMS).empty(); }, 5));
            if (moment == EMoment::AFTER_IT)
                ASSERT_TRUE(park.WaitUntil([] { return Files::TryRead(PendingFile()) == ""; }, 5));
            EXPECT_NEAR(park.Gems(), 1100, 100);
            Restarts::Kill();
        });
        restarts.Run([&] {
            if (std::filesystem::is_directory(pendingFile))
                std::filesystem::remove(pendingFile);
            LaunchAgainstARepeatingServer(restarts.Folder(), hat, moment == EMoment::AFTER_IT ? 0 : 1);
            EXPECT_NEAR(OpenPark::Gems(), 1100, 100);
        });
        restarts.Run([&] {
            EXPECT_FALSE(LaunchAgainstARepeatingServer(restarts.Folder(), hat, 0));
            EXPECT_NEAR(OpenPark::Gems(), 1100, 100);
        });
    }
}

TEST(InGameRewards, AreNeitherPaidTwiceNorLostThoughKillsComeWhileTheyArePaidClaimedAndConfirmed)
{
    const std::string hat = CampaignServer::Reward("hat", "Gems", 1000);
    Restarts restarts;
    std::mt19937_64 random(19);
    const auto milliseconds = [&](int most) {
        return std::chrono::milliseconds(std::uniform_int_distribution(0, most)(random));
    };
    for (int run = 1; run <= 8; ++run) {
        SCOPED_TRACE(fmt::format("run {}", run));
        // The process dies as by `kill -9`, counted from the first announcement, with the server slow by a little.
        const auto announcementDelay = milliseconds(50), claimDelay = milliseconds(200), killDelay = milliseconds(400);
        restarts.RunUntilKilled([&] {
            LogCapture::AllowException("WebError");
            CampaignServer server;
            const std::string announcement = R"({"response_code":1000,"user_id":"player","data":[)" + hat + "]}";
            std::atomic<bool> hasStarted = false;
            server.On(CampaignServer::NOTIFICATIONS, [&](const LoopbackServer::Request&) {
                if (!hasStarted.exchange(true))
                    std::thread([killDelay] {
                        std::this_thread::sleep_for(killDelay);
                        kill(getpid(), SIGKILL);
                    }).detach();
                std::this_thread::sleep_for(announcementDelay);
                return LoopbackServer::Reply{.body = announcement, .contentType = "application/json"};
            });
            server.On(CampaignServer::REWARD_CLAIMS, [&](const LoopbackServer::Request&) {
                std::this_thread::sleep_for(claimDelay);
                return LoopbackServer::Reply{.body = R"({"response_code":1000,"user_id":"player","data":[]})",
                                             .contentType = "application/json"};
            });
            CampaignPark park(server.Url(), OpenPark::In(restarts.Folder()), BeKnownToTheServer);
            // Time in the park runs faster than on the clock.
            for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                 std::chrono::steady_clock::now() < end;)
                park.Wait(0.1);
        });
    }
    restarts.Run([&] {
        LaunchAgainstARepeatingServer(restarts.Folder(), hat, std::nullopt);
        EXPECT_NEAR(OpenPark::Gems(), 1100, 100);
    });
    restarts.Run([&] {
        EXPECT_FALSE(LaunchAgainstARepeatingServer(restarts.Folder(), hat, 0));
        EXPECT_NEAR(OpenPark::Gems(), 1100, 100);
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

TEST(RewardGrants, AreToldApartByTheirNotificationAndForgottenOnlyPastTheirLimit)
{
    using enum InGameRewardGrants::EProgress;
    // The earlier form knows campaigns only.
    InGameRewardGrants record = InGameRewardGrants::Read(R"({"ann":["hat"],"bob":[]})");
    EXPECT_EQ(record.ProgressOf({"ann", "hat", "n1"}), PAID);
    EXPECT_EQ(record.ProgressOf({"bob", "hat", "n1"}), NEW);
    EXPECT_TRUE(record.MarkClaimed("ann", {"hat"}));
    EXPECT_FALSE(record.MarkClaimed("ann", {"hat"}));
    EXPECT_EQ(record.ProgressOf({"ann", "hat", "n1"}), CLAIMED);
    // Until it is known by the first notification of its campaign, after which that campaign's next grant is new.
    EXPECT_EQ(record.ProgressOf({"ann", "hat", "n9"}), CLAIMED);
    EXPECT_FALSE(record.Identify({"ann", "hat", std::nullopt}));
    EXPECT_TRUE(record.Identify({"ann", "hat", "n1"}));
    EXPECT_FALSE(record.Identify({"ann", "hat", "n9"}));
    EXPECT_EQ(record.ProgressOf({"ann", "hat", "n1"}), CLAIMED);
    EXPECT_EQ(record.ProgressOf({"ann", "hat", "n9"}), NEW);

    record.AddPaid({"ann", "cap", "n2"});
    EXPECT_EQ(record.ProgressOf({"ann", "cap", "n2"}), PAID);
    EXPECT_EQ(record.ProgressOf({"ann", "cap", "n3"}), NEW);
    EXPECT_EQ(record.ProgressOf({"ann", "cap", std::nullopt}), PAID);
    record.MarkClaimed("ann", {"cap"});
    EXPECT_EQ(record.ProgressOf({"ann", "cap", "n2"}), CLAIMED);
    EXPECT_EQ(InGameRewardGrants::Read(record.Write()).Write(), record.Write());

    for (size_t i = 1; i < InGameRewardGrants::MAX_GRANTS; ++i)
        record.AddPaid({"ann", "many", std::to_string(i)});
    EXPECT_EQ(record.Size(), InGameRewardGrants::MAX_GRANTS);
    EXPECT_EQ(record.ProgressOf({"ann", "hat", "n1"}), NEW);
    EXPECT_EQ(record.ProgressOf({"ann", "cap", "n2"}), CLAIMED);

    for (const std::string_view damaged : {"[", "7", "null"})
        EXPECT_TRUE(InGameRewardGrants::Read(damaged).IsDamaged()) << damaged;
    EXPECT_FALSE(InGameRewardGrants::Read("").IsDamaged());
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
