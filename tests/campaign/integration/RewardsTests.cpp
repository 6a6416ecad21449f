/*
 * Checks that an in-game reward is paid exactly once and claimed until the server confirms it,
 * through crashes, repeated announcements, full records and changed clocks. A reward comes as a
 * notification, is paid and noted in the saved record "OcM_PdR", and its claim waits in the file
 * OrbiqPendingClaims.odb until a reply confirms it. Helpers play whole launches in processes of
 * their own that share a folder, so that just what was saved passes from one to the next. The
 * RewardGrants and PendingClaims tests then take the record and the file by themselves, without a
 * park.
 */
#include "campaign/client/LogUtils.h"
#include "campaign/client/api/ReplyLists.h"
#include "campaign/client/web/OrbiqWeb.h"
#include "campaign/integration/OrbiqInGameRewardHandler.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "tests/campaign/integration/CampaignPark.h"
#include "tests/support/Restarts.h"

#include <csignal>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char REWARD_POPUP[] = "OrbiqInGameRewardPopup";

void BeKnownToTheServer()
{
    // Passed to a park as the step before its start, so that the first poll already goes out for
    // this user. A later launch in the same folder finds the id stored and can do without.
    Store::SetString("OrbiqUserID", "player");
}

std::filesystem::path PendingFile()
{
    // Asked for anew at each use, because the data folder differs from one launch to the next. The
    // file holds a line "uid", a tab and the user, then a line "cid", a tab and the campaign for
    // each open claim; an empty file means that none is waiting.
    return Files::DataFolder() / "OrbiqPendingClaims.odb";
}

/// A record of paid rewards in its own form, of some length in bytes, such as only a hand could write.
std::string HandWrittenRecord(size_t bytes)
{
    // The last comma becomes the closing bracket, so the text is valid JSON that reaches `bytes`
    // or passes it by less than one entry. `bytes` has to be above 1, or the opening bracket
    // itself would be replaced.
    std::string record = "[";
    for (int grant = 0; record.size() < bytes; ++grant)
        record += fmt::format(R"({{"user":"player","campaign":"old {}","claimed":true}},)", grant);
    record.back() = ']';
    return record;
}

TEST(InGameRewards, ArePaidOneByOneInTheirCurrencyPastABrokenNotificationAndAParkSwitch)
{
    LogCapture::AllowException("json");
    CampaignServer server;
    CampaignPark park(server.Url(), {}, BeKnownToTheServer);
    park.Reload([] {});
    const double gems = park.Gems();
    // The broken notification stands first, so the two behind it are reached only if the game goes
    // on past it. The currencies are written "gems" here and "Gems" elsewhere, and both pay gems.
    server.Answer(CampaignServer::NOTIFICATIONS, 1000,
                  "'data':[{'notification_id':'broken','notification_type':'IN_GAME_REWARD'}," +
                      server.Reward("hat", "gems", 7) + "," + server.Reward("cap", "Coins", 50000) + "]");

    ASSERT_TRUE(park.WaitForPopup(REWARD_POPUP, 31));
    EXPECT_EQ(park.Gems(), gems + 7);
    // The second reward is not paid while the popup of the first is open, which the coins below
    // 50,000 show. The margin of 1000 afterwards is for what the park earns in those two seconds.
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
        // The claim arrives at the server but its answer breaks off, so the game cannot know that
        // it was taken and has to keep it.
        server.On(CampaignServer::REWARD_CLAIMS, {.body = "cut off", .delivery = LoopbackServer::EDelivery::CUT});
        CampaignPark park(server.Url(), OpenPark::In(restarts.Folder()), BeKnownToTheServer);
        ASSERT_TRUE(park.WaitForPopup(REWARD_POPUP));
        park.Wait(121);
        // In this time the claim is sent a second time, while the file still lists it once: a
        // repeat does not add an entry.
        EXPECT_EQ(server.Bodies(CampaignServer::REWARD_CLAIMS).size(), 2u);
        EXPECT_EQ(Files::Read(PendingFile()), "uid\tplayer\ncid\that\n");
        // The kill gives no destructor and no last save a chance, so the next run sees just what
        // was on the disk by now.
        Restarts::Kill();
    });
    restarts.Run([&] {
        // This server goes on announcing the reward after it has taken the claim.
        CampaignServer server;
        server.Answer(CampaignServer::NOTIFICATIONS, 1000, notifications);
        // The start alone has to send the claim again, since the check follows at once. The user
        // is not set here but comes from the folder, and the clock stands 150 seconds on.
        CampaignPark park(server.Url(), OpenPark::In(restarts.Folder(), 150));
        EXPECT_THAT(server.Bodies(CampaignServer::REWARD_CLAIMS), ElementsAre(HasSubstr("hat")));
        EXPECT_EQ(Files::Read(PendingFile()), "");
        VantrixOrbiqFacade::TriggerNotificationPolling();
        EXPECT_FALSE(park.WaitForPopup(REWARD_POPUP, 5));
        // The margin covers the gems that the park starts with. One payment lies between 1000 and
        // 1200, and two would come to 2000 or more.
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
        // The folder has to go before the park starts, or the claim could not be written this time
        // either.
        std::filesystem::remove(pendingFile);
        CampaignServer server;
        server.Answer(CampaignServer::NOTIFICATIONS, 1000, notifications);
        CampaignPark park(server.Url(), OpenPark::In(restarts.Folder()));
        VantrixOrbiqFacade::TriggerNotificationPolling();
        // The popup comes again because the record has the reward as paid but not yet as claimed.
        // It pays nothing, and the claim is made good now.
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
    // Proves that the server was asked, without which a missing popup would say nothing.
    EXPECT_FALSE(server.Bodies(CampaignServer::NOTIFICATIONS).empty());
    // A file that does not exist counts as empty, as a launch with nothing to claim need not write
    // one.
    EXPECT_TRUE(park.WaitUntil([] { return Files::TryRead(PendingFile()).value_or("") == ""; }, 5));
    if (claimsExpected)
        EXPECT_EQ(server.Bodies(CampaignServer::REWARD_CLAIMS).size(), *claimsExpected);
    return hasShown;
}

TEST(InGameRewards, ArePaidOnceThoughTheServerAnnouncesThemAgainAtEveryLaunch)
{
    const std::string hat = CampaignServer::Reward("hat", "Gems", 1000);
    Restarts restarts;
    // The first launch expects a popup and one claim, the second and third neither, and the gems
    // stay the same throughout.
    for (int launch = 1; launch <= 3; ++launch)
        restarts.Run([&] {
            SCOPED_TRACE(fmt::format("launch {}", launch));
            EXPECT_EQ(LaunchAgainstARepeatingServer(restarts.Folder(), hat, launch == 1 ? 1 : 0), launch == 1);
            EXPECT_NEAR(OpenPark::Gems(), 1100, 100);
        });
    // Another notification of the same campaign is another grant.
    restarts.Run([&] {
        // A notification takes its campaign's name as its id unless told otherwise, so the first
        // is "hat" again and the second is "hat 2". The known one is passed over, which leaves one
        // claim and 1000 gems more.
        EXPECT_TRUE(LaunchAgainstARepeatingServer(restarts.Folder(),
                                                  hat + "," + CampaignServer::Reward("hat", "Gems", 1000, "hat 2"), 1));
        EXPECT_NEAR(OpenPark::Gems(), 2100, 100);
    });
}

/// Presses Ok on each reward popup as soon as it can, until none has come for five seconds or `isEnough` holds. Answers
/// how many came.
int TakeRewardPopups(CampaignPark& park, const std::function<bool()>& isEnough = {})
{
    // A popup may be open before its button can be tapped, so both are asked for.
    const auto canTakeOne = [] {
        return CampaignPark::Popup() == REWARD_POPUP && CampaignPark::CanTapButton("Campaigns/", "Ok");
    };
    int count = 0;
    // `isEnough` is asked first, so that the loop ends without waiting five seconds for a popup
    // that nobody wants. After a tap the loop waits until no popup is open, which keeps one popup
    // from being counted twice.
    for (; !(isEnough && isEnough()) && park.WaitUntil(canTakeOne, 5); ++count) {
        park.TapButton("Campaigns/", "Ok");
        EXPECT_TRUE(park.WaitUntil([] { return CampaignPark::Popup().empty(); }, 5));
    }
    return count;
}

TEST(InGameRewards, ThatALongReplyLeavesOutArePaidOnceAtALaterPollAsTheServerStopsAnnouncingTheClaimedOnes)
{
    constexpr size_t REWARDS = 20'000, MOST = ReplyLists::MostNotifications;
    CampaignServer server;
    // The server's handlers run on a thread of their own, so the claims they share with the test
    // are used under this lock.
    std::mutex mutex;
    std::vector<int> claims(REWARDS);
    server.On(CampaignServer::REWARD_CLAIMS, [&](const LoopbackServer::Request& request) {
        // An id such as "r17" loses its letter and becomes the index 17; one outside the list
        // makes `at` throw.
        const Json ids = Json::Parse(request.body)["campaign_ids"];
        const std::lock_guard lock(mutex);
        for (const Json& id : ids.Elements())
            ++claims.at(std::stoul(id.AsString().substr(1)));
        return LoopbackServer::Reply{.body = R"({"response_code":1000})", .contentType = "application/json"};
    });
    // It announces each reward until it is claimed, as many as fit in a reply.
    server.On(CampaignServer::NOTIFICATIONS, [&](const LoopbackServer::Request&) {
        const std::lock_guard lock(mutex);
        std::string data;
        for (size_t reward = 0; reward < REWARDS; ++reward) {
            const std::string next = CampaignServer::Reward(fmt::format("r{}", reward), "Gems", 1);
            // Claimed rewards are passed over, so later ones move up into the reply as the game
            // claims. The 1000 bytes held back leave room for the text around the list.
            if (claims[reward] == 0 && data.size() + next.size() < OrbiqWebRequest::MaxResponseBytes - 1000)
                data += (data.empty() ? "" : ",") + next;
        }
        const std::string body = "{'response_code':1000,'user_id':'player','data':[" + data + "]}";
        return LoopbackServer::Reply{.body = Text::Replace(body, "'", "\""), .contentType = "application/json"};
    });
    // Takes the lock by itself, so it may not be called by a holder of it: std::mutex cannot be
    // locked twice by one thread. That is why the test locks below, after the last popup is taken.
    const auto isClaimed = [&](size_t reward) {
        const std::lock_guard lock(mutex);
        return claims[reward] > 0;
    };
    CampaignPark park(server.Url(), {}, BeKnownToTheServer);
    ASSERT_TRUE(park.WaitForPopup(REWARD_POPUP, 31));
    EXPECT_TRUE(park.log.Has(fmt::format("the first {} are kept, and the others left for a later poll", MOST)));
    // The first reward is paid as its popup shows.
    const double gems = park.Gems() - 1;

    // The first one that the first reply left out waits for all those before it to be claimed.
    const int shown = TakeRewardPopups(park, [&] { return isClaimed(MOST); });
    const std::lock_guard lock(mutex);
    EXPECT_EQ(shown, MOST + 1);
    EXPECT_EQ(std::ranges::count(claims, 1), shown);
    EXPECT_EQ(std::ranges::count_if(claims, [](int count) { return count > 1; }), 0);
    EXPECT_EQ(park.Gems(), gems + shown);
}

/// A launch that many days after the first by the device's clock (before it, for fewer than none), against a server
/// that announces these notifications, and that takes every claim or answers each with an error, played by that user.
/// Answers how many reward popups showed.
int LaunchDaysLater(const std::filesystem::path& folder, double days, const std::string& notifications,
                    bool takesClaims = true, const std::function<void(CampaignPark&, CampaignServer&)>& check = {},
                    const std::string& userId = "player")
{
    CampaignServer server(userId);
    server.Answer(CampaignServer::NOTIFICATIONS, 1000, "'data':[" + notifications + "]");
    // An error leaves the claims pending, so the wait for an empty file further down is skipped
    // for such a server.
    if (!takesClaims)
        server.Answer(CampaignServer::REWARD_CLAIMS, 1011, "'message':'resting'");
    // The days become seconds, as a day's ticks over a second's give 86,400: half a day is 43,200
    // and -90 days are -7,776,000. The multiplication comes first and in floating point, which
    // keeps the fraction.
    CampaignPark park(server.Url(), OpenPark::In(folder, days * TimeSpan::TicksPerDay / TimeSpan::TicksPerSecond),
                      [&] { Store::SetString("OrbiqUserID", userId); });
    const int shown = TakeRewardPopups(park);
    EXPECT_FALSE(server.Bodies(CampaignServer::NOTIFICATIONS).empty());
    if (takesClaims)
        EXPECT_TRUE(park.WaitUntil([] { return Files::TryRead(PendingFile()).value_or("") == ""; }, 5));
    // Runs while the park and the server are still up, after the first rewards are taken, so it
    // can play on and look into the log, the save and the requests.
    if (check)
        check(park, server);
    // The next launch goes on from the time of day that this one ends at, and expects an open park: a run of launches
    // reaches the evening, whose report waits for the player, as do the day's gifts and the takings of the time away.
    EXPECT_TRUE(park.WaitUntil(
        [&] {
            for (const char* button : {"OFFLINE_CLOSE_BTN", "DAILY_CLOSE_BTN", "REPORTS_CONTINUE_BTN"})
                if (park.CanTap(button))
                    park.Tap(button);
            return ParkManager::_pState() == EParkState::OPEN;
        },
        120));
    return shown;
}

TEST(InGameRewards, ArePaidOnceThoughAThousandOthersWerePaidBeforeTheServerAnnouncesThemAgain)
{
    const std::string first = CampaignServer::Reward("n0", "Gems", 777);
    std::string thousandOthers;
    // A gem each makes 1000 in all, so with the 777 the total is 1777 and what the park starts
    // with. A second payment of the 777 would take it past 2500, well outside the margin.
    for (int other = 1; other <= 1000; ++other)
        thousandOthers += "," + CampaignServer::Reward(fmt::format("other {}", other), "Gems", 1);
    Restarts restarts;
    restarts.Run([&] { EXPECT_EQ(LaunchDaysLater(restarts.Folder(), 0, first + thousandOthers), 1001); });
    restarts.Run([&] {
        EXPECT_EQ(LaunchDaysLater(restarts.Folder(), 1, first), 0);
        EXPECT_NEAR(OpenPark::Gems(), 1800, 100);
    });
}

/// What the live blocks of every thread take, the game's and the server's. Freed memory that a thread's heap keeps
/// for later does not count.
size_t HeapBytesInUse()
{
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    // `uordblks` leaves out the large blocks that malloc maps by themselves, which `hblkhd` adds.
    const struct mallinfo2 heaps = mallinfo2();
    return heaps.uordblks + heaps.hblkhd;
#endif
}

TEST(InGameRewards, ThousandsOfNewOnesAtEveryPollThatNobodyTakesGrowNeitherTheMemoryNorTheLog)
{
    CampaignServer server;
    std::atomic<int> polls = 0;
    server.On(CampaignServer::NOTIFICATIONS, [&](const LoopbackServer::Request&) {
        // The number of the poll goes into the ids, so that the 8000 rewards of each reply are new
        // to the game. The counter is atomic because the server's thread raises it and the test
        // reads it.
        const int poll = ++polls;
        std::vector<std::string> rewards;
        for (int reward = 0; reward < 8000; ++reward)
            rewards.push_back(CampaignServer::Reward(fmt::format("{}-{}", poll, reward), "Gems", 1));
        const std::string body = "{'response_code':1000,'user_id':'player','data':[" + Text::Join(rewards, ",") + "]}";
        return LoopbackServer::Reply{.body = Text::Replace(body, "'", "\""), .contentType = "application/json"};
    });
    CampaignPark park(server.Url(), {}, BeKnownToTheServer);
    ASSERT_TRUE(park.WaitForPopup(REWARD_POPUP, 31));
    const auto logBytes = [] { return std::filesystem::file_size(Files::DataFolder() / "log.txt"); };
    park.Wait(120);
    // Measured after two minutes, when the lists and buffers have reached their size. What comes
    // later would be growth with the number of polls.
    const size_t memory = HeapBytesInUse(), log = logBytes();

    park.Wait(600);
    // Twenty polls bring 160,000 rewards in all. The popup still open shows that none was taken,
    // and the bounds allow 8 MiB of heap and 64 KiB of log.
    EXPECT_GE(polls, 20);
    EXPECT_EQ(CampaignPark::Popup(), REWARD_POPUP);
    EXPECT_LT(HeapBytesInUse(), memory + (8 << 20));
    EXPECT_LT(logBytes(), log + (64 << 10));
}

TEST(InGameRewards, AreForgottenOnlyOnceConfirmedAndLeftOutOnThirtyDaysOfPlayWhereverThePlayerSetsTheClock)
{
    /// `BEHIND_THE_CUT`: announced behind more notifications without an id, which are new at every poll, than a reply
    /// keeps.
    enum class EPolls { ANNOUNCE, LEAVE_OUT, LEAVE_OUT_THEN_ANNOUNCE, BEHIND_THE_CUT };
    struct Launch {
        /// After the first launch, by the device's clock.
        double days;
        /// What the server does with the first reward; each launch also brings a reward of its own.
        EPolls polls;
        /// Who plays: the replies to another say nothing of the first player's rewards.
        std::string userId = "player";
    };
    // `isConfirmed` says whether the server takes the claims, in the first launch and the later
    // ones alike. `isForgotten` says whether the first reward would be paid again when it is
    // announced at the end.
    struct Case {
        std::string name;
        bool isConfirmed;
        std::vector<Launch> laterLaunches;
        bool isForgotten;
    };
    std::vector<Launch> thirtyDays, thirtyDaysOfAnother, thirtyDaysBehindTheCut;
    for (int day = 1; day <= InGameRewardGrants::FORGET_AFTER_DAYS; ++day) {
        thirtyDays.push_back({static_cast<double>(day), EPolls::LEAVE_OUT});
        thirtyDaysOfAnother.push_back({static_cast<double>(day), EPolls::LEAVE_OUT, "another"});
        thirtyDaysBehindTheCut.push_back({static_cast<double>(day), EPolls::BEHIND_THE_CUT});
    }
    const std::vector<Case> cases = {
        {"confirmed, then left out on 30 days of play", true, thirtyDays, true},
        {"confirmed, then another player plays on 30 days", true, thirtyDaysOfAnother, false},
        {"confirmed, then announced on 30 days behind more new ones than a reply keeps", true, thirtyDaysBehindTheCut,
         false},
        {"confirmed, then left out at a launch with the clock 32 days ahead, and at one with it put right",
         true,
         {{32, EPolls::LEAVE_OUT}, {1, EPolls::LEAVE_OUT}},
         false},
        {"confirmed, announced at a launch with the clock three months back, then left out of a poll on the right "
         "date and announced at the next",
         true,
         {{-90, EPolls::ANNOUNCE}, {1, EPolls::LEAVE_OUT_THEN_ANNOUNCE}},
         false},
        {"confirmed, announced again on day 20, then left out on day 45",
         true,
         {{20, EPolls::ANNOUNCE}, {45, EPolls::LEAVE_OUT}},
         false},
        {"confirmed, and still announced after 31 days", true, {{31, EPolls::ANNOUNCE}}, false},
        {"never confirmed, and left out for a year", false, {{365, EPolls::LEAVE_OUT}}, false},
    };
    const std::string first = CampaignServer::Reward("n0", "Gems", 777);
    // Empty objects, as many as a reply keeps. With the launch's own reward ahead of them and the
    // first reward behind, its own is read and the first falls past the cut.
    std::string aheadOfTheCut;
    for (size_t other = 0; other < ReplyLists::MostNotifications; ++other)
        aheadOfTheCut += "{},";
    for (const auto& [name, isConfirmed, laterLaunches, isForgotten] : cases) {
        SCOPED_TRACE(name);
        Restarts restarts;
        restarts.Run([&] { EXPECT_EQ(LaunchDaysLater(restarts.Folder(), 0, first, isConfirmed), 1); });
        for (const auto& [days, polls, userId] : laterLaunches)
            restarts.Run([&] {
                SCOPED_TRACE(fmt::format("day {}", days));
                const std::string own = CampaignServer::Reward(fmt::format("day {}", days), "Gems", 1);
                std::function<void(CampaignPark&, CampaignServer&)> announceNext;
                // The number of polls is taken before the answer changes, and the wait is for a
                // higher one, so that a reply with the first reward has been asked for before the
                // popups are counted.
                if (polls == EPolls::LEAVE_OUT_THEN_ANNOUNCE)
                    announceNext = [&](CampaignPark& park, CampaignServer& server) {
                        const size_t polled = server.Bodies(CampaignServer::NOTIFICATIONS).size();
                        server.Answer(CampaignServer::NOTIFICATIONS, 1000, "'data':[" + first + "," + own + "]");
                        EXPECT_TRUE(park.WaitUntil(
                            [&] { return server.Bodies(CampaignServer::NOTIFICATIONS).size() > polled; }, 40));
                        EXPECT_EQ(TakeRewardPopups(park), 0);
                    };
                const std::string announced = polls == EPolls::ANNOUNCE         ? first + "," + own
                                              : polls == EPolls::BEHIND_THE_CUT ? own + "," + aheadOfTheCut + first
                                                                                : own;
                // The one popup is that of the launch's own reward, so the first reward was not
                // paid again on the way. The own reward also proves that the launch read its
                // reply.
                EXPECT_EQ(LaunchDaysLater(restarts.Folder(), days, announced, isConfirmed, announceNext, userId), 1);
            });
        restarts.Run([&] {
            // Only the record keeps it from being paid now: a claim still pending would keep it too.
            std::filesystem::remove(restarts.Folder() / "OrbiqPendingClaims.odb");
            LaunchDaysLater(restarts.Folder(), laterLaunches.back().days + 1, first);
            // Near 800 are the 777 paid once, a gem for each later launch and what the park starts
            // with. A forgotten grant is paid anew when it is announced here, which makes 777
            // more.
            EXPECT_NEAR(OpenPark::Gems(), 800 + (isForgotten ? 777 : 0), 100);
        });
    }
}

TEST(InGameRewards, WaitWhileTheRecordOfPaidOnesIsFullAndArePaidOnceOlderOnesAreForgotten)
{
    // A server whose notification ids are so long that three fill the record.
    const auto longId = [](int reward) {
        return CampaignServer::Reward(fmt::format("long {}", reward), "Gems", 100,
                                      fmt::format("{}{}", reward, std::string(300'000, 'x')));
    };
    Restarts restarts;
    // Four are announced and three fit. The fourth is neither paid nor claimed, and the want of
    // room is logged once although the polls go on.
    restarts.Run([&] {
        const std::string notifications = longId(1) + "," + longId(2) + "," + longId(3) + "," + longId(4);
        EXPECT_EQ(LaunchDaysLater(restarts.Folder(), 0, notifications, true,
                                  [](CampaignPark& park, CampaignServer&) {
                                      EXPECT_EQ(park.log.Count("The record of paid in-game rewards is full"), 1);
                                      EXPECT_LE(SaveDataFacade::GetString("OcM_PdR").size(),
                                                InGameRewardGrants::MAX_BYTES);
                                  }),
                  3);
        EXPECT_NEAR(OpenPark::Gems(), 300, 100);
    });
    for (int day = 1; day <= InGameRewardGrants::FORGET_AFTER_DAYS; ++day)
        restarts.Run([&] {
            SCOPED_TRACE(fmt::format("day {}", day));
            // The three older grants are left out from day 1 on, so day 30 is the thirtieth day
            // without them. They go in that launch, and the fourth is paid in the same one: 400
            // gems in place of 300.
            const bool isLast = day == InGameRewardGrants::FORGET_AFTER_DAYS;
            // As the days unannounced are counted, the record keeps within what a start reads.
            const auto isWithin = [](CampaignPark&, CampaignServer&) {
                EXPECT_LE(SaveDataFacade::GetString("OcM_PdR").size(), InGameRewardGrants::MAX_BYTES);
            };
            EXPECT_EQ(LaunchDaysLater(restarts.Folder(), day, longId(4), true, isWithin), isLast ? 1 : 0);
            EXPECT_NEAR(OpenPark::Gems(), isLast ? 400 : 300, 100);
        });
}

/// The player's record of paid rewards as the game leaves it once it has no room for the next: some thousands of
/// ordinary grants, each confirmed and announced at the first start.
std::string FullRecord()
{
    InGameRewardGrants record;
    int count = 0;
    // The number is padded to six digits, so the grants take the same space however many there
    // are.
    const auto grant = [&](int number) { return InGameRewardGrant{"player", "old", fmt::format("old {:06}", number)}; };
    // Filling the record one by one would mean weighing it thousands of times, so it grows by
    // batches of 1024. A batch that leaves no room for the next grant is dropped with its copy and
    // tried again at half the size, down to 1. After the loop the record has room for one grant,
    // which the lines below add.
    for (int batch = 1024; batch > 0;) {
        InGameRewardGrants larger = record;
        for (int number = count; number < count + batch; ++number)
            larger.AddPaid(grant(number), GameSetup::FIRST_START);
        larger.MarkClaimed("player", {"old"});
        if (!larger.HasRoomFor(grant(count + batch))) {
            batch /= 2;
            continue;
        }
        record = std::move(larger);
        count += batch;
    }
    record.AddPaid(grant(count), GameSetup::FIRST_START);
    record.MarkClaimed("player", {"old"});
    EXPECT_GT(record.Size(), 4000u);
    // The fresh grant is longer than an old one, so a record with no room for an old one has none
    // for it either.
    EXPECT_FALSE(record.HasRoomFor({"player", "fresh", "fresh reward"}));
    return record.Write();
}

/// Days of play in one run: each day the player is away for one and comes back, and a poll comes. Answers how many
/// reward popups showed.
int PlayDaysAway(CampaignPark& park, const CampaignServer& server, int days)
{
    int shown = 0;
    for (int day = 1; day <= days; ++day) {
        // The count of polls is read after the return, so the poll that is waited for belongs to
        // the new day. The popups of the return are closed at the end if they are there, to have
        // the park free for the next day.
        park.Away(86400);
        const size_t polled = server.Bodies(CampaignServer::NOTIFICATIONS).size();
        EXPECT_TRUE(park.WaitUntil([&] { return server.Bodies(CampaignServer::NOTIFICATIONS).size() > polled; }, 40));
        shown += TakeRewardPopups(park);
        for (const char* button : {"OFFLINE_CLOSE_BTN", "DAILY_CLOSE_BTN", "REPORTS_CONTINUE_BTN"})
            if (park.CanTap(button))
                park.Tap(button);
    }
    return shown;
}

TEST(InGameRewards, WaitingForRoomInAFullRecordArePaidOnceOlderOnesAreForgottenAfterThirtyDaysOfPlayInALongRun)
{
    // A run has `daysAway` days of absence, and the runs follow one another in the same folder
    // with the record that the run before left.
    struct Case {
        std::string name;
        /// Of each run, one after the other.
        std::vector<int> daysAway;
        std::string notificationId = "fresh reward";
        /// What the record then holds of it.
        std::string recorded = "fresh reward";
        /// Of a gem each, announced after it, which wait as well: more than a reply is read for.
        int othersWaiting = 0;
    };
    const std::vector<Case> cases = {{"in one run", {32}},
                                     {"in two runs", {16, 16}},
                                     // Known by its campaign, as an empty id tells no grant from another.
                                     {"in one run, announced with an empty id", {32}, "", R"("campaign":"fresh")"},
                                     {"in one run, with more waiting than a reply is read for",
                                      {32},
                                      "fresh reward",
                                      "fresh reward",
                                      static_cast<int>(ReplyLists::MostNotifications)}};
    for (const auto& [name, daysAway, notificationId, recorded, othersWaiting] : cases) {
        SCOPED_TRACE(name);
        // The id is replaced with its quotes, so that the whole value is exchanged and the
        // campaign's name "fresh" stays. The empty id thus becomes ''.
        std::string fresh = Text::Replace(CampaignServer::Reward("fresh", "Gems", 5000, "fresh reward"),
                                          "'fresh reward'", "'" + notificationId + "'");
        for (int other = 0; other < othersWaiting; ++other)
            fresh += "," + CampaignServer::Reward(fmt::format("waiting {}", other), "Gems", 1);
        Restarts restarts;
        int daysBefore = 0;
        for (const int days : daysAway) {
            // `pays` holds for the run in which the thirtieth day falls. A run of 32 days pays at
            // once; of two runs of 16, the first ends on day 16 and pays nothing, and the second
            // starts at 16, reaches 32 and pays.
            const bool isFirst = daysBefore == 0, pays = daysBefore < InGameRewardGrants::FORGET_AFTER_DAYS &&
                                                         daysBefore + days >= InGameRewardGrants::FORGET_AFTER_DAYS;
            restarts.Run([&] {
                SCOPED_TRACE(fmt::format("from day {}", daysBefore));
                CampaignServer server;
                server.Answer(CampaignServer::NOTIFICATIONS, 1000, "'data':[" + fresh + "]");
                // A later run starts an hour after the days before it, as the run before took some
                // time besides its days away and the clock should not step back. The full record
                // is put in for the first run; the second has to go on from what was saved.
                CampaignPark park(server.Url(),
                                  OpenPark::In(restarts.Folder(), daysBefore * 86400.0 + (isFirst ? 0 : 3600)), [&] {
                                      BeKnownToTheServer();
                                      if (isFirst)
                                          SaveDataFacade::SetString("OcM_PdR", FullRecord());
                                  });
                // Refused for want of room at once, with one warning, and left to the server.
                EXPECT_TRUE(
                    park.WaitUntil([&] { return server.Bodies(CampaignServer::NOTIFICATIONS).size() >= 2; }, 40));
                EXPECT_EQ(TakeRewardPopups(park), 0);
                EXPECT_EQ(park.log.Count("The record of paid in-game rewards is full"), 1);
                const double gems = park.Gems();

                EXPECT_EQ(PlayDaysAway(park, server, days), pays ? 1 + othersWaiting : 0);
                EXPECT_NEAR(park.Gems(), gems + (pays ? 5000 + othersWaiting : 0), 100);
                const std::string record = SaveDataFacade::GetString("OcM_PdR");
                // The space after "old" makes this match the ids such as "old 000042" and not the
                // campaign "old". It is the sign that the old grants are gone.
                EXPECT_EQ(Text::Contains(record, "old "), !pays);
                EXPECT_EQ(Text::Contains(record, recorded), pays);
                EXPECT_EQ(server.Bodies(CampaignServer::REWARD_CLAIMS).size(), pays ? 1u + othersWaiting : 0u);
            });
            daysBefore += days;
        }
        // The server still announces it, and the record knows it.
        restarts.Run([&] {
            // Nothing is paid although the rewards are still announced and there is room again:
            // the reward has taken its place in the record.
            EXPECT_EQ(LaunchDaysLater(restarts.Folder(), daysBefore + 1, fresh), 0);
            EXPECT_TRUE(Text::Contains(SaveDataFacade::GetString("OcM_PdR"), recorded));
        });
    }
}

// A notification without an id stands for any reward of its campaign: one that a long reply would leave out behind
// the rewards that wait for room keeps the paid grants of that campaign from being forgotten, and paid again.
TEST(InGameRewards, OfACampaignAnnouncedWithoutAnIdBehindALongReplyAreNotPaidAgain)
{
    std::string announced = CampaignServer::Reward("fresh", "Gems", 5000, "fresh reward");
    for (size_t other = 0; other < ReplyLists::MostNotifications; ++other)
        announced += "," + CampaignServer::Reward(fmt::format("waiting {}", other), "Gems", 1);
    // The member is cut out with its comma, so the notification has no id at all. It stands behind
    // more rewards than a reply is read for, and names the campaign "old" that the whole full
    // record belongs to.
    announced += "," + Text::Replace(CampaignServer::Reward("old", "Gems", 7777), "'notification_id':'old',", "");
    Restarts restarts;
    restarts.Run([&] {
        CampaignServer server;
        server.Answer(CampaignServer::NOTIFICATIONS, 1000, "'data':[" + announced + "]");
        CampaignPark park(server.Url(), OpenPark::In(restarts.Folder(), 0), [&] {
            BeKnownToTheServer();
            SaveDataFacade::SetString("OcM_PdR", FullRecord());
        });
        EXPECT_TRUE(park.WaitUntil([&] { return server.Bodies(CampaignServer::NOTIFICATIONS).size() >= 2; }, 40));
        EXPECT_EQ(TakeRewardPopups(park), 0);
        const double gems = park.Gems();
        // After 34 days the old grants would be gone if their days had been counted. None being
        // forgotten, there is no room for the waiting rewards, and so no popup.
        EXPECT_EQ(PlayDaysAway(park, server, 34), 0);
        EXPECT_LT(park.Gems(), gems + 7777) << "paid again";
        EXPECT_TRUE(Text::Contains(SaveDataFacade::GetString("OcM_PdR"), "old "));
    });
}

TEST(InGameRewards, AreForgottenAfterThirtyDaysOfPlayInOneRunThoughNoRewardComesMeanwhile)
{
    CampaignServer server;
    CampaignPark park(server.Url(), {}, [] {
        BeKnownToTheServer();
        SaveDataFacade::SetString("OcM_PdR",
                                  R"([{"user":"player","campaign":"old","notification":"n","claimed":true}])");
    });
    EXPECT_TRUE(park.WaitUntil([&] { return !server.Bodies(CampaignServer::NOTIFICATIONS).empty(); }, 5));
    // The first poll comes on the day of the start and counts no day, so 29 days away leave the
    // count at 29. One day more reaches 30, and the grant goes, which leaves an empty list.
    EXPECT_EQ(PlayDaysAway(park, server, InGameRewardGrants::FORGET_AFTER_DAYS - 1), 0);
    EXPECT_THAT(SaveDataFacade::GetString("OcM_PdR"), HasSubstr(R"("unannouncedDays":29)"));
    EXPECT_EQ(PlayDaysAway(park, server, 1), 0);
    EXPECT_EQ(SaveDataFacade::GetString("OcM_PdR"), "[]");
}

TEST(InGameRewards, StartAgainWithOneWarningFromARecordFarLongerThanItMayBe)
{
    CampaignServer server;
    server.Answer(CampaignServer::NOTIFICATIONS, 1000, "'data':[" + CampaignServer::Reward("hat", "Gems", 7) + "]");
    CampaignPark park(server.Url(), {}, [] {
        BeKnownToTheServer();
        // Fifty million bytes are far past MAX_BYTES. The record is given up as damaged, the new
        // reward is paid all the same, and what is saved afterwards is within the limit again.
        SaveDataFacade::SetString("OcM_PdR", HandWrittenRecord(50'000'000));
    });
    ASSERT_TRUE(park.WaitForPopup(REWARD_POPUP, 31));
    EXPECT_EQ(park.log.Count("The record of paid in-game rewards is damaged"), 1);
    EXPECT_LE(SaveDataFacade::GetString("OcM_PdR").size(), InGameRewardGrants::MAX_BYTES);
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
            // This form lists the campaigns by user and knows neither notifications nor
            // confirmations. The popup therefore shows to get the claim sent, but pays nothing,
            // which the gems below 1000 prove.
            SaveDataFacade::SetString("OcM_PdR", R"({"player":["hat"]})");
        });
        EXPECT_TRUE(park.WaitForPopup(REWARD_POPUP, 5));
        EXPECT_TRUE(park.WaitUntil([] { return Files::TryRead(PendingFile()).value_or("") == ""; }, 5));
        EXPECT_LT(park.Gems(), 1000);
    });
    restarts.Run([&] {
        // The run before has tied the grant to the notification "hat", so "hat 2" is a grant of
        // its own and is the one that pays.
        EXPECT_TRUE(LaunchAgainstARepeatingServer(restarts.Folder(),
                                                  hat + "," + CampaignServer::Reward("hat", "Gems", 1000, "hat 2"), 1));
        EXPECT_NEAR(OpenPark::Gems(), 1100, 100);
    });
}

TEST(InGameRewards, ArePaidOnceWhateverMomentAKillEndsTheRunThatPaysThem)
{
    // In the order in which they come about as a reward is paid. Each has a folder of its own and
    // three runs: one that is killed, one that makes good what is open, and one that finds nothing
    // left to do.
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
            // The server takes the claim and says nothing, so it stays unconfirmed up to the kill.
            if (moment != EMoment::AFTER_IT)
                server.On(CampaignServer::REWARD_CLAIMS, {.delivery = LoopbackServer::EDelivery::SILENCE});
            CampaignPark park(server.Url(), OpenPark::In(restarts.Folder()), BeKnownToTheServer);
            // The last to hear of the save, after the wallet and everything else.
            Subscription killer;
            if (moment == EMoment::IN_THE_PAYMENTS_SAVE)
                killer = SaveDataFacade::_pOnSave.Subscribe([] {
                    // The game also saves for other reasons. Looking for "hat" in the record picks
                    // the save that holds the payment.
                    if (Text::Contains(SaveDataFacade::GetString("OcM_PdR"), "hat"))
                        Restarts::Kill();
                });
            // The reward is announced only now, after the subscription above, so that its payment
            // cannot be saved before the killer listens.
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
            // Whether a popup shows depends on the moment of the kill, so the answer is not looked
            // at. What counts is the sum, and one claim unless the first run already had it
            // confirmed.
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
    // A fixed seed, so that the delays are the same at each run of the test.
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
                // The exchange lets the first announcement alone start the countdown. The thread
                // is detached because nobody will be left to join it, and it holds its delay by
                // value.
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
        // How far the last of the killed runs came is a matter of timing, so no number of claims
        // is expected here. The run after this one has to find the claim confirmed.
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
    // The doubled backslashes leave escapes in the JSON, which become a line break and a tab when
    // it is read. Written as it is, this id would end its line and begin another "cid" line with
    // "forged".
    server.Answer(CampaignServer::NOTIFICATIONS, 1000,
                  "'data':[" + server.Reward("hat\\ncid\\tforged", "gems", 1000) + "," +
                      server.Reward("cap", "gems", 7) + "]");

    ASSERT_TRUE(park.WaitForPopup(REWARD_POPUP, 31));
    EXPECT_EQ(park.Gems(), gems + 7);
    EXPECT_THAT(Files::Read(PendingFile()), testing::Not(HasSubstr("forged")));
    // This also holds when no claim has been sent yet; the gems and the log tell that the one
    // reward was refused and the other paid.
    EXPECT_THAT(server.Bodies(CampaignServer::REWARD_CLAIMS), testing::Each(testing::Not(HasSubstr("forged"))));
    EXPECT_TRUE(park.log.Has("holds a line break"));
}

TEST(InGameRewards, LeaveNeitherTheUserIdNorTheAdvertisingIdInTheLogFile)
{
    // Odd enough not to turn up in a log by chance.
    const std::string userId = "u-5e1f0c2a", advertisingId = "ad-7d41b9e0";
    // Every request and reply is logged as well.
    OrbiqWeb::LogFlags = OrbiqWebLogFlags::Everything;
    Device::Description().advertisingId = advertisingId;
    CampaignServer server(userId);
    server.Answer(CampaignServer::NOTIFICATIONS, 1000, "'data':[" + CampaignServer::Reward("hat", "Gems", 7) + "]");
    // Made before the inner block, so that the folder outlives the park. The log is read after the
    // park is gone and its last lines are in.
    const TemporaryFolder folder;
    {
        CampaignPark park(server.Url(), OpenPark::In(folder.Path()), [&] { Store::SetString("OrbiqUserID", userId); });
        ASSERT_TRUE(park.WaitForPopup(REWARD_POPUP, 31));
        EXPECT_TRUE(park.WaitUntil([] { return Files::TryRead(PendingFile()).value_or("") == ""; }, 5));
    }
    // Both ids did reach the server, and the requests are in the log, so their absence from it is
    // not for want of use. A digest stands in for the user.
    EXPECT_THAT(server.Bodies(CampaignServer::REWARD_CLAIMS), ElementsAre(HasSubstr(userId)));
    EXPECT_THAT(server.Bodies(CampaignServer::ADS), Contains(HasSubstr(advertisingId)));
    const std::string log = Files::Read(folder.Path() / "log.txt");
    EXPECT_THAT(log, HasSubstr("Removed pending claims: " + LogUtils::UserIdDigest(userId) + " - hat"));
    EXPECT_THAT(log, HasSubstr("OrbiqWebRequest"));
    EXPECT_THAT(log, Not(HasSubstr(userId)));
    EXPECT_THAT(log, Not(HasSubstr(advertisingId)));
}

TEST(RewardGrants, AreToldApartByTheirNotification)
{
    using enum InGameRewardGrants::EProgress;
    const DateTime read(2030, 1, 7, 9, 0, 0);
    // The earliest form knows campaigns only.
    InGameRewardGrants record = InGameRewardGrants::Read(R"({"ann":["hat"],"bob":[]})", read);
    EXPECT_EQ(record.ProgressOf({"ann", "hat", "n1"}), PAID);
    EXPECT_EQ(record.ProgressOf({"bob", "hat", "n1"}), NEW);
    // The answer tells whether anything changed, so confirming a second time gives false.
    EXPECT_TRUE(record.MarkClaimed("ann", {"hat"}));
    EXPECT_FALSE(record.MarkClaimed("ann", {"hat"}));
    EXPECT_EQ(record.ProgressOf({"ann", "hat", "n1"}), CLAIMED);
    // Until it is known by the first notification of its campaign, after which that campaign's next grant is new.
    EXPECT_EQ(record.ProgressOf({"ann", "hat", "n9"}), CLAIMED);
    // A notification without an id has nothing to give the grant. The first id that comes is
    // taken, and a second is refused, as the grant then has its own.
    EXPECT_FALSE(record.Identify({"ann", "hat", std::nullopt}));
    EXPECT_TRUE(record.Identify({"ann", "hat", "n1"}));
    EXPECT_FALSE(record.Identify({"ann", "hat", "n9"}));
    EXPECT_EQ(record.ProgressOf({"ann", "hat", "n1"}), CLAIMED);
    EXPECT_EQ(record.ProgressOf({"ann", "hat", "n9"}), NEW);

    record.AddPaid({"ann", "cap", "n2"}, read);
    EXPECT_EQ(record.ProgressOf({"ann", "cap", "n2"}), PAID);
    EXPECT_EQ(record.ProgressOf({"ann", "cap", "n3"}), NEW);
    // Without an id there is nothing to compare but the campaign, so the grant counts as known
    // although its own id is n2.
    EXPECT_EQ(record.ProgressOf({"ann", "cap", std::nullopt}), PAID);
    record.MarkClaimed("ann", {"cap"});
    EXPECT_EQ(record.ProgressOf({"ann", "cap", "n2"}), CLAIMED);
    EXPECT_EQ(InGameRewardGrants::Read(record.Write(), read).Write(), record.Write());

    // The first is cut short, and the other two are valid JSON but no list of grants. An empty
    // text is not damage: it is what a player has before the first reward.
    for (const std::string_view damaged : {"[", "7", "null"})
        EXPECT_TRUE(InGameRewardGrants::Read(damaged, read).IsDamaged()) << damaged;
    EXPECT_FALSE(InGameRewardGrants::Read("", read).IsDamaged());
}

/// A grant as the record's text holds it, member by member.
struct WrittenGrant {
    std::string userId, campaignId;
    std::optional<std::string> notificationId;
    bool isClaimed = false;
    std::string announced;
    int unannouncedDays = 0;
    std::string unannouncedOn;
};

/// The record's text built as a document of JSON nodes, or its largest form, with every grant left out on that many
/// days.
std::string DocumentOf(const std::vector<WrittenGrant>& grants, std::optional<int> everyUnannouncedDays = {})
{
    // The members are set in the order of the record, as the two texts are compared character by
    // character. The last two appear only from the first day unannounced on. In the largest form,
    // a grant without such a day gets a date that stands in for a real one, as all of them are 19
    // characters long.
    const Json document = Json::Array();
    for (const WrittenGrant& grant : grants) {
        const Json element = Json::Object({{"user", grant.userId}, {"campaign", grant.campaignId}});
        if (grant.notificationId)
            element.Set("notification", *grant.notificationId);
        element.Set("claimed", grant.isClaimed);
        element.Set("announced", grant.announced);
        if (const int days = everyUnannouncedDays.value_or(grant.unannouncedDays); days > 0) {
            element.Set("unannouncedDays", days);
            element.Set("unannouncedOn", grant.unannouncedDays > 0 ? grant.unannouncedOn : "0001-01-01 00:00:00");
        }
        document.Add(element);
    }
    return document.Dump();
}

TEST(RewardGrants, AreWrittenAsTheirJsonDocumentIsAndHaveRoomToTheByteAfterEveryChange)
{
    using namespace std::string_literals;
    const DateTime read(2030, 1, 7, 9, 0, 0);
    const std::string longId = std::string(10'000, 'x') + "\"end\\";
    const std::string lines = "lines\n\r\t\b\f";
    // Each as awkward to write as a server may make it, and as varied as a stored record is.
    const std::vector<WrittenGrant> stored = {
        {"ann", "say \"hi\"", "back\\slash", true, "2030-01-05 10:00:00"},
        {"ann", lines, std::nullopt, false, "2030-01-06 23:59:59"},
        {"nul\0and\x01\x1f\x7f"s, "ctl", "", true, "2029-12-31 00:00:00", 7, "2030-01-06 08:00:00"},
        {"Zoë 🐬", "Größe", "€ \u2028 \u202E ﷽", true, "2030-01-07 09:00:00", 12, "2030-01-07 08:59:59"},
        {"bob", longId, longId, false, "0001-01-01 00:00:00"},
        {"cy", "old", std::nullopt, true, "2030-01-01 00:00:00", 29, "2030-01-06 12:00:00"},
        {"cy", "older", "n2", true, "2030-01-01 00:00:00", 3, "2030-01-06 12:00:00"},
    };
    // Kept in step with the record by hand: each step below changes both, and then compares them
    // and the room that is left.
    std::vector<WrittenGrant> written;
    InGameRewardGrants record;
    const auto expectAsTheDocument = [&](std::string_view step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(record.Write(), DocumentOf(written));
        // A grant whose id takes the record's largest form to the bound exactly has room, and one a byte longer none.
        std::vector<WrittenGrant> withIdless = written;
        // With an empty id the form has some size, and MAX_BYTES less that size is what the id may
        // take. An x needs no escape, so each one adds just a byte: the first id ends on the bound
        // and the second goes one past it.
        withIdless.push_back({"eve", "hat", "", false, "0001-01-01 00:00:00"});
        const size_t id =
            InGameRewardGrants::MAX_BYTES - DocumentOf(withIdless, InGameRewardGrants::FORGET_AFTER_DAYS).size();
        EXPECT_TRUE(record.HasRoomFor({"eve", "hat", std::string(id, 'x')}));
        EXPECT_FALSE(record.HasRoomFor({"eve", "hat", std::string(id + 1, 'x')}));
    };
    expectAsTheDocument("empty");

    written = stored;
    record = InGameRewardGrants::Read(DocumentOf(stored), read);
    ASSERT_EQ(record.Size(), stored.size());
    expectAsTheDocument("read");

    record.AddPaid({"dee", "\"quoted\" \\ \x02", "é\t"}, DateTime(2030, 1, 7, 9, 30, 0));
    written.push_back({"dee", "\"quoted\" \\ \x02", "é\t", false, "2030-01-07 09:30:00"});
    expectAsTheDocument("paid");

    EXPECT_TRUE(record.MarkClaimed("ann", {lines}));
    written[1].isClaimed = true;
    expectAsTheDocument("claimed");

    EXPECT_TRUE(record.Identify({"ann", lines, "first id \x03"}));
    written[1].notificationId = "first id \x03";
    expectAsTheDocument("identified");

    // The 7th is a new day for both grants of "cy". The one at index 5 goes from 29 to 30 days and
    // is forgotten; the next moves up to that index and goes from 3 to 4.
    EXPECT_TRUE(record.Forget("cy", DateTime(2030, 1, 7, 10, 0, 0)));
    written.erase(written.begin() + 5);
    written[5].unannouncedDays = 4;
    written[5].unannouncedOn = "2030-01-07 10:00:00";
    expectAsTheDocument("forgotten");

    // An announcement sets the time anew and the count from 12 back to 0, so both members about
    // unannounced days vanish from the text.
    EXPECT_TRUE(record.Announce({"Zoë 🐬", "Größe", "€ \u2028 \u202E ﷽"}, DateTime(2030, 1, 8, 7, 0, 0)));
    written[3].announced = "2030-01-08 07:00:00";
    written[3].unannouncedDays = 0;
    expectAsTheDocument("announced");
}

TEST(RewardGrants, StayKnownByTheirCampaignWhereItsFirstIdWouldTakeTheRecordPastWhatAStartReads)
{
    using enum InGameRewardGrants::EProgress;
    const DateTime read(2030, 1, 7, 9, 0, 0);
    // Paid without an id, then others until the record has no room, and then announced again with a long id.
    InGameRewardGrants record;
    record.AddPaid({"player", "hat", std::nullopt}, read);
    record.MarkClaimed("player", {"hat"});
    // Ends with less room than one of these grants takes, about 10,000 bytes. The id of 20,000
    // that comes next can therefore not fit.
    for (int number = 0;; ++number) {
        const InGameRewardGrant next{"player", fmt::format("{}", number), std::string(10'000, 'x') + ' '};
        if (!record.HasRoomFor(next))
            break;
        record.AddPaid(next, read);
    }
    const InGameRewardGrant hat{"player", "hat", std::string(20'000, 'x')};
    // The id is refused and the grant stays known by its campaign. The record so remains one that
    // the next start can read, and "n2" counts as the same grant too.
    EXPECT_FALSE(record.Identify(hat));
    const InGameRewardGrants next = InGameRewardGrants::Read(record.Write(), read);
    EXPECT_FALSE(next.IsDamaged());
    EXPECT_EQ(next.ProgressOf(hat), CLAIMED);
    EXPECT_EQ(next.ProgressOf({"player", "hat", "n2"}), CLAIMED);
}

/// Whole days from the first to the last, counted from some reading.
std::vector<double> Days(int first, int last)
{
    // Both ends are included, so Days(1, 29) has 29 entries. Negative days lie before the reading.
    std::vector<double> days;
    for (int day = first; day <= last; ++day)
        days.push_back(day);
    return days;
}

TEST(RewardGrants, AreForgottenOnlyOnceConfirmedAndLeftOutOnThirtyLaterDaysOfPlay)
{
    using enum InGameRewardGrants::EProgress;
    const DateTime read(2030, 1, 7, 9, 0, 0);
    // Of the form that has no time of announcement, the hat counts from its first reading.
    const std::string claimedHat = R"([{"user":"ann","campaign":"hat","notification":"n1","claimed":true},)"
                                   R"({"user":"ann","campaign":"cap","notification":"n2","claimed":false}])";
    const auto join = [](std::vector<std::vector<double>> parts) {
        std::vector<double> all;
        for (const std::vector<double>& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    std::vector<double> hourly;
    // 696 replies spread over 29 days, which have to count as 29 and not as 696.
    for (int hour = 1; hour <= 29 * 24; ++hour)
        hourly.push_back(hour / 24.0);
    // A day counts once it is later than the last one counted and than the announcement. With the
    // clock ahead, day 32 counts as one and days 1 to 32 no longer do; up to day 60 that makes 29,
    // and up to day 61 it makes 30. After an announcement on day 20, days 21 to 49 are 29, and day
    // 50 is the thirtieth.
    const struct {
        std::string_view name;
        /// Days after the first reading when a run announced the hat, each run before those that leave it out.
        std::vector<double> announced;
        /// Days after the first reading when a reply of a run of its own left the hat out.
        std::vector<double> leftOut;
        InGameRewardGrants::EProgress hat;
    } cases[] = {
        {"left out on 29 days", {}, Days(1, 29), CLAIMED},
        {"left out on 30 days", {}, Days(1, 30), NEW},
        {"left out at every hour of 29 days", {}, hourly, CLAIMED},
        {"left out with the clock set back a year, on 30 days before it was announced", {}, Days(-365, -336), CLAIMED},
        {"left out with the clock a month ahead, then put right and left out on 28 days more",
         {},
         join({{32}, Days(1, 60)}),
         CLAIMED},
        {"left out with the clock a month ahead, then put right and left out on 29 days more",
         {},
         join({{32}, Days(1, 61)}),
         NEW},
        {"announced with the clock three months back, then left out up to the day it was read",
         {-90},
         Days(-89, 0),
         CLAIMED},
        {"announced on day 20, then left out on 29 days", {20}, Days(20, 49), CLAIMED},
        {"announced on day 20, then left out on 30 days", {20}, Days(20, 50), NEW},
        {"announced on day 20 and with the clock set back after it, then left out on 29 days",
         {20, -90, 15},
         Days(20, 49),
         CLAIMED},
    };
    for (const auto& [name, announced, leftOut, hat] : cases) {
        std::string record = claimedHat;
        // Each day reads the record and writes it again, as a run of its own would, so that just
        // what the text holds is carried over. The announcements go first, before the days that
        // leave the hat out.
        for (const double day : announced) {
            InGameRewardGrants run = InGameRewardGrants::Read(record, read);
            EXPECT_TRUE(run.Announce({"ann", "hat", "n1"}, read.AddDays(day))) << name;
            record = run.Write();
        }
        for (const double day : leftOut) {
            InGameRewardGrants run = InGameRewardGrants::Read(record, read);
            run.Forget("ann", read.AddDays(day));
            record = run.Write();
        }
        const InGameRewardGrants grants = InGameRewardGrants::Read(record, read);
        EXPECT_EQ(grants.ProgressOf({"ann", "hat", "n1"}), hat) << name;
        // The cap was never confirmed, so no number of days may drop it.
        EXPECT_EQ(grants.ProgressOf({"ann", "cap", "n2"}), PAID) << name;
    }

    // Nor is it forgotten by a run that has heard of it, however long that runs.
    InGameRewardGrants announcedInThisRun = InGameRewardGrants::Read(claimedHat, read);
    EXPECT_TRUE(announcedInThisRun.Announce({"ann", "hat", "n1"}, read));
    EXPECT_FALSE(announcedInThisRun.Announce({"ann", "hat", "n9"}, read));
    // The same object is used for the whole year, without being written and read again: having
    // heard of the grant is something it keeps for its own life.
    for (const double day : Days(1, 365))
        announcedInThisRun.Forget("ann", read.AddDays(day));
    EXPECT_EQ(announcedInThisRun.ProgressOf({"ann", "hat", "n1"}), CLAIMED);
}

/// How much more memory the process held at its most while the action ran than before it.
size_t PeakBytesAbove(const std::function<void()>& action)
{
    const auto kilobytes = [](std::string_view field) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(field))
                return Text::ParseLong(Text::Trim(line.substr(field.size()), " \tkB")).value_or(0);
        return int64_t(0);
    };
    // Brings the high-water mark down to what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    // Taken right after the reset, so that what the test held earlier does not count. The file
    // gives kilobytes, hence the 1024 at the end, and a peak below the start counts as zero.
    const int64_t before = kilobytes("VmHWM:");
    action();
    return static_cast<size_t>(std::max<int64_t>(kilobytes("VmHWM:") - before, 0)) * 1024;
}

// A reply that is not whole leaves out only notifications whose ids the record does not know: a grant known by its
// campaign alone may be among them, and counts no day.
TEST(RewardGrants, CountTheDaysOfAReplyThatIsNotWholeOnlyWhereTheRecordKnowsTheirNotification)
{
    const DateTime read(2030, 1, 7, 9, 0, 0);
    const std::string record = R"([{"user":"ann","campaign":"hat","notification":"n1","claimed":true},)"
                               R"({"user":"ann","campaign":"cap","claimed":true}])";
    InGameRewardGrants run = InGameRewardGrants::Read(record, read);
    // Asks for the user and the id together. "cap" is the name of a campaign and not an id, so it
    // is not known.
    EXPECT_TRUE(run.Knows("ann", "n1"));
    EXPECT_FALSE(run.Knows("bob", "n1"));
    EXPECT_FALSE(run.Knows("ann", "cap"));
    // The last argument says that the reply was not whole. After the 30 days the hat, known by its
    // id, is forgotten, and the cap, known by its campaign, is still there.
    for (const double day : Days(1, InGameRewardGrants::FORGET_AFTER_DAYS))
        run.Forget("ann", read.AddDays(day), false);
    EXPECT_EQ(run.ProgressOf({"ann", "hat", "n1"}), InGameRewardGrants::EProgress::NEW);
    EXPECT_FALSE(run.Knows("ann", "n1")) << "forgotten";
    EXPECT_EQ(run.ProgressOf({"ann", "cap", std::nullopt}), InGameRewardGrants::EProgress::CLAIMED);
}

TEST(RewardGrants, AreNotReadFromARecordLongerThanAStartReadsButTakeItAsDamagedBeforeItTakesMemory)
{
    const DateTime read(2030, 1, 7, 9, 0, 0);
    // Blanks fill it to the limit, and one more is past it.
    std::string padded = R"([{"user":"player","campaign":"hat","notification":"n1","claimed":true}])";
    // Blanks after the list are valid JSON, so the length alone decides between the two readings.
    padded.resize(InGameRewardGrants::MAX_BYTES, ' ');
    EXPECT_FALSE(InGameRewardGrants::Read(padded, read).IsDamaged());
    EXPECT_TRUE(InGameRewardGrants::Read(padded + " ", read).IsDamaged());

    const std::string huge = HandWrittenRecord(50'000'000);
    // The long text exists before the measurement starts, so the peak is what reading adds.
    // Parsing the 50,000,000 bytes would take far more than MAX_BYTES, so the length has to be
    // checked first.
    const size_t peak = PeakBytesAbove([&] { EXPECT_TRUE(InGameRewardGrants::Read(huge, read).IsDamaged()); });
    EXPECT_LT(peak, InGameRewardGrants::MAX_BYTES);
}

TEST(RewardGrants, KeepWithinWhatAStartReadsWhileTheirDaysUnannouncedAreCounted)
{
    const DateTime read(2030, 1, 7, 9, 0, 0);
    // Filled with long ids and then short ones until it has no room, and then left out on one day less than it takes
    // to forget.
    InGameRewardGrants full;
    // The long campaign names fill most of the record quickly, and the short ones then use up the
    // rest, so that the record ends close to its bound.
    for (const size_t idLength : {10'000, 1})
        for (int number = 0;; ++number) {
            const InGameRewardGrant next{"player", fmt::format("{} {}", number, std::string(idLength, 'x')),
                                         fmt::format("n{}", number)};
            if (!full.HasRoomFor(next))
                break;
            full.AddPaid(next, read);
            full.MarkClaimed("player", {next.campaignId});
        }
    std::string record = full.Write();
    // The first day adds two members to each of the grants, and day 10 a second digit. The record
    // stays within the bound because HasRoomFor weighs it in its largest form from the start. The
    // same size at the end shows that no grant was dropped to get there.
    for (const double day : Days(1, InGameRewardGrants::FORGET_AFTER_DAYS - 1)) {
        InGameRewardGrants run = InGameRewardGrants::Read(record, read);
        run.Forget("player", read.AddDays(day));
        record = run.Write();
        ASSERT_LE(record.size(), InGameRewardGrants::MAX_BYTES) << day;
    }
    EXPECT_EQ(InGameRewardGrants::Read(record, read).Size(), full.Size());
}

TEST(PendingClaims, SurviveMalformedLinesAndTheConfirmationOfAnEarlierClaim)
{
    const TemporaryFolder folder;
    const auto file = folder.Path() / "claims.odb";
    Files::Write(
        file, "cid\torphan\nuid\tann\r\ncid\ta\ncid\ta\n\ncid\nuid\ncid\tstray\nuidX\tbob\ncid\tb\nuid\tann\ncid\tc\n");
    // Made before the file is read, so that the warnings of the reading are caught.
    const LogCapture log;
    SamplePendingClaimCache cache;
    cache.Init(file);
    // A doubled claim stays doubled, and a carriage return at the end of a line does not become
    // part of the user. "orphan", "stray" and "b" do not go to ann: the first comes before any
    // user, and a bare "uid" line ends her part.
    EXPECT_THAT(cache.PendingClaimsByUserId().at("ann"), ElementsAre("a", "a", "c"));
    EXPECT_EQ(log.Count("Campaign ID line encountered before user ID line."), 2);
    EXPECT_EQ(log.Warnings().size(), 5u);

    // A copy, as a request holds what it sent while new claims come in. "c" is added again
    // meanwhile and goes with the confirmation, "later" was not sent and stays, and the id with a
    // line break is not taken in at all. With bob's claim gone too, the file is left with one user
    // and one claim.
    const auto sent = cache.PendingClaimsByUserId().at("ann");
    cache.AddPendingClaims("ann", {"c", "later", "x\nuid\tbob"});
    cache.RemovePendingClaims("ann", sent);
    cache.RemovePendingClaims("bob", {"b"});
    EXPECT_EQ(Files::Read(file), "uid\tann\ncid\tlater\n");
}

} // namespace
