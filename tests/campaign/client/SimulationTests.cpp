/*
 * Runs the campaign client against its local simulation instead of a server. The fixture switches
 * the connection to the LocalTest environment, and its helpers send one request, wait for the
 * answer and hand back the payload. Tests go through the connection where the whole path matters,
 * and through Api() with CodeOf where they need a bare result code or one of the simulation's
 * settings. The simulation remembers users, claims and notifications between calls, so the order
 * of requests within a test decides what later ones return.
 */
#include "campaign/client/LogUtils.h"
#include "campaign/client/records/RedemptionUtils.h"
#include "campaign/client/textures/PNGUtils.h"
#include "tests/campaign/client/ClientWorld.h"

namespace VantrixOrbiqSDK {
namespace {

using namespace testing;

class Simulation : public ClientTest {
protected:
    Simulation() { connection->environment(OrbiqEnvironment::LocalTest); }

    // The cast is to a reference, so it throws std::bad_cast if the connection holds another kind
    // of API; the environment set in the constructor has to stay LocalTest.
    OrbiqLocalTestAPI& Api() { return dynamic_cast<OrbiqLocalTestAPI&>(connection->GetAPI()); }

    // Needs a list in the answer, because value() throws without one. The case without campaigns
    // is therefore tested through CodeOf.
    CampaignList Campaigns()
    {
        const CampaignsAnswer answer;
        connection->RequestCampaigns("u", answer);
        Await(answer);
        return answer.Get().value();
    }

    CampaignRewardPtr Claim(const CampaignPtr& campaign)
    {
        const Answer<CampaignRewardPtr> answer;
        connection->ClaimCampaignPrize("u", campaign, answer);
        EXPECT_EQ(Await(answer), Code::IOk);
        return answer.Get();
    }

    // Returns the whole answer rather than the list, so callers can check the code as well as tell
    // a missing list from a filled one.
    HistoryAnswer History()
    {
        const HistoryAnswer answer;
        connection->RequestCampaignHistory("u", answer);
        Await(answer);
        return answer;
    }

    NotificationList Notifications(const NotificationTypeFilter& filter = {})
    {
        const NotificationsAnswer answer;
        connection->RequestNotifications("u", filter, answer);
        Await(answer);
        return answer.Get<1>().value();
    }

    // For replies taken straight from Api(), which have no answer object to await: steps the world
    // until the reply is done, then reads its code.
    template <class T>
    Code CodeOf(Reply<T> reply)
    {
        StepUntil([&] { return reply.IsDone(); });
        return reply.Result().ResponseCode;
    }
};

TEST_F(Simulation, AClaimedCampaignMovesToTheHistoryAndIsReplaced)
{
    // No campaigns have been requested yet, so the simulation does not know "u". That is an
    // ordinary outcome and must not be logged as an error.
    EXPECT_EQ(History()->code, Code::IUserDoesNotExist);
    EXPECT_THAT(log.Errors(), IsEmpty());
    const CampaignPtr second = Campaigns().at(1);
    const CampaignRewardPtr reward = Claim(second);
    EXPECT_EQ(reward->prizeName(), second->campaignName() + " Prize");

    // The list starts as 1 to 5. Claiming number 2 takes it out and adds number 6 at the end,
    // which gives "13456".
    std::string numbers;
    for (const CampaignPtr& campaign : Campaigns())
        numbers += Text::Replace(*campaign->id(), "TestCampaign_", "");
    EXPECT_EQ(numbers, "13456");

    // Claiming the same campaign again still succeeds and adds a second entry, hence a history of
    // two.
    Claim(second);
    const HistoryList history = History().Get().value();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0]->id(), "TestCampaign_2");
    EXPECT_EQ(history[0]->end(), second->end());

    const FlagAnswer refreshed, cleared;
    connection->RefreshRedemptions("u", refreshed);
    EXPECT_EQ(Await(refreshed), Code::IOk);
    connection->ClearRewards("u", cleared);
    EXPECT_EQ(Await(cleared), Code::IOk);
    // Cleared rewards leave no history list at all, rather than an empty one.
    EXPECT_EQ(History().Get(), std::nullopt);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Simulation, GeneratedPrizesAreConsistentAndNotifyUntilClaimed)
{
    // There must be enough campaigns for at least one to carry an in-game reward, or
    // withBonus.at(0) below throws.
    Api().RequestCampaignsCampaignCount(40);
    std::vector<std::string> withBonus;
    for (const CampaignPtr& campaign : Campaigns()) {
        const CampaignRewardPtr reward = Claim(campaign);
        // New entries go to the back, so the last one belongs to the claim just made.
        const HistoryPtr entry = History().Get()->back();
        const bool hasCode = RedemptionUtils::IsCodeRedemptionMethod(campaign->redemptionMethod());
        // A code is four groups of four digits or capitals, such as "AB12-CD34-EF56-GH78"; methods
        // without a code must leave the text empty.
        EXPECT_THAT(reward->redemptionCode(), MatchesRegex(hasCode ? "([0-9A-Z]{4}-){3}[0-9A-Z]{4}" : "^$"));
        EXPECT_NE(reward->redemptionDisplayFlags(), OrbiqRedemptionDisplayFlags::None);
        EXPECT_EQ(entry->redemptionDisplayFlags(), reward->redemptionDisplayFlags());
        EXPECT_EQ(entry->redemptionCode(), reward->redemptionCode());
        EXPECT_EQ(entry->hasVideoMedia(), campaign->hasVideoMedia());
        if (campaign->inGameRewardForRedemption()) {
            EXPECT_FALSE(RedemptionUtils::IsQRCodeRedemptionMethod(campaign->redemptionMethod()));
            withBonus.push_back(*campaign->id());
        }
    }

    // A filter naming only UNKNOWN matches nothing, while the default empty filter lets the reward
    // notifications through.
    EXPECT_THAT(Notifications({OrbiqNotificationType::UNKNOWN}), IsEmpty());
    EXPECT_EQ(Notifications().at(0)->id(), withBonus.at(0) + "_RewardNotification");
    EXPECT_EQ(Notifications().size(), withBonus.size());
    const HistoryList history = History().Get().value();
    EXPECT_EQ(std::ranges::count_if(history, &OrbiqCampaignHistory::inGameRewardForRedemptionClaimable),
              std::ssize(withBonus));

    // Claiming the in-game rewards is what removes their notifications; claiming the campaigns did
    // not.
    const Answer<OptionalText, std::vector<std::string>> claimed;
    connection->ClaimInGameRewards("u", withBonus, claimed);
    EXPECT_EQ(Await(claimed), Code::IOk);
    EXPECT_THAT(Notifications(), IsEmpty());
}

TEST_F(Simulation, ServesNewUsersShowcaseAndAds)
{
    // An empty user ID is accepted here, and the answer's second value is then an ID of 32
    // lower-case hex digits.
    const Answer<CampaignPtr, OptionalText> campaign;
    connection->RequestCampaign("", campaign);
    Await(campaign);
    EXPECT_EQ(campaign.Get()->id(), "TestCampaign_1");
    EXPECT_THAT(*campaign.Get<1>(), MatchesRegex("[0-9a-f]{32}"));

    const Answer<std::optional<ShowcaseList>> showcase;
    connection->RequestCampaignShowcase(showcase);
    Await(showcase);
    // Index 2 holds number 2 here, whereas in the campaign list number 2 sits at index 1.
    EXPECT_EQ(showcase.Get()->at(2)->campaignName(), "Test Campaign 2");

    const AdsAnswer ads;
    connection->RequestInGameAds("u", OrbiqInGameAdType::Server, {"TestLandscape"}, ads);
    Await(ads);
    ASSERT_THAT(ads.Get<1>(), Optional(SizeIs(1)));
    const AdAssetList& creatives = ads.Get<1>()->front()->surfaces().at(0)->assets();
    // The number of assets varies from two to four; asserting it first keeps creatives[1] within
    // range.
    ASSERT_THAT(creatives.size(), AllOf(Ge(2u), Le(4u)));
    EXPECT_EQ(dynamic_cast<const OrbiqInGameAdAssetDataInternal&>(*creatives[1]).GetImageURL(),
              "TestTexture_960x540_1");

    const Answer<OptionalText, ImpressionEventList> sent;
    connection->SendInGameAdImpressionEvents("u", {OrbiqInGameAdImpressionEvent("e")}, sent);
    EXPECT_EQ(Await(sent), Code::IOk);
}

TEST_F(Simulation, ItsMediaComesFromTheContentPack)
{
    Api().RequestCampaignsCampaignCount(20);
    // Kept in a variable because find_if returns an iterator into it. One campaign must have a
    // video, as the result is dereferenced unchecked.
    const CampaignList campaigns = Campaigns();
    const CampaignRewardPtr reward = Claim(*std::ranges::find_if(campaigns, &OrbiqCampaign::hasVideoMedia));

    // Both callbacks write to these locals by reference, and must have run by the time the wait
    // for the QR code ends.
    Handle<Texture> picture;
    std::string video;
    reward->GetTexture("", [&](const OptionalText&, Handle<Texture> texture) { picture = texture; });
    reward->GetVideoURL("",
                        [&](const OptionalText&, const std::string&, const std::string& file, bool) { video = file; });
    const QrAnswer qr;
    connection->RequestQRCode("u", reward, true, qr);
    Await(qr);

    EXPECT_EQ(picture->Size(), Vec2i(960, 540));
    EXPECT_EQ(OrbiqAssetCache::ReadBytesFromCache(video), ContentPack::Read("campaign/parcel.mp4"));
    EXPECT_EQ(PNGUtils::CreateTextureFromBase64PNG(*qr.Get<2>())->Size(), Vec2i(370, 370));
}

TEST_F(Simulation, AFailureWhileAnsweringStillCallsBackOnce)
{
    // With an empty folder as content pack the QR picture cannot be read. The resulting exception
    // is expected in the log and must still reach the caller as EUnknown, with no picture and no
    // request left active.
    LogCapture::AllowException("qr_code.png");
    const TemporaryFolder emptyPack;
    ContentPack::SetRoot(emptyPack.Path());
    const QrAnswer qr;
    connection->RequestQRCode("u", MakeReward(), true, qr);
    EXPECT_EQ(Await(qr), Code::EUnknown);
    EXPECT_EQ(qr.Get<2>(), std::nullopt);
    EXPECT_FALSE(connection->networkActive());
}

TEST_F(Simulation, RequirementsAreCheckedInOrder)
{
    const OptionalText claimed = Claim(Campaigns().at(0))->id();
    // Each call mends one more argument, so the code moves from user to campaign to email address;
    // the first call has all three wrong and reports only the user.
    EXPECT_EQ(CodeOf(Api().RequestRedemptionEmail("", "other", " ")), Code::EInvalidUserId);
    EXPECT_EQ(CodeOf(Api().RequestRedemptionEmail("u", "other", " ")), Code::EInvalidCampaignId);
    EXPECT_EQ(CodeOf(Api().RequestRedemptionEmail("u", claimed, " ")), Code::EInvalidEmailAddress);
    EXPECT_EQ(CodeOf(Api().RequestRedemptionEmail("u", claimed, "a@b.c")), Code::IOk);
    EXPECT_EQ(CodeOf(Api().RequestCampaignHistory(std::nullopt)), Code::EInvalidUserId);
    EXPECT_EQ(CodeOf(Api().ClaimCampaignPrize("u", nullptr)), Code::ECampaignNull);
    EXPECT_EQ(CodeOf(Api().RequestQRCode("u", MakeReward("{}"), true)), Code::ECampaignNull);
    Api().RequestCampaignsCampaignCount(-1);
    EXPECT_EQ(CodeOf(Api().RequestCampaigns("u")), Code::INoCampaigns);
    EXPECT_TRUE(log.Has("OrbiqLocalTestAPI - EInvalidUserId: Invalid user ID"));
}

TEST_F(Simulation, IsBusyDuringItsDelayAndCanFakeNetworkErrors)
{
    // Everything is logged so that the search for "secret" further down also covers the request
    // lines.
    Api().LogFlags = OrbiqLocalTestAPILogFlags::Everything;
    // Scaled time stands still, yet the delay must run out: Step(7) leaves the requests pending
    // and Step(2) completes them.
    Clock::SetTimeScale(0);
    const auto first = Api().ClearRewards("u-secret");
    const auto concurrent = Api().ClaimInGameRewards("u-secret", {"a", "b"});
    // Refused at once, so the result is read without stepping. A missing user ID is written as
    // <null>, without quotes.
    EXPECT_EQ(
        Api().RequestQRCode(std::nullopt, MakeReward(), false).Result().Message,
        R"(Cannot perform RequestQRCode(userId=<null>, campaignId="c1", generateCode="false"). Another request in progress. Try again later.)");
    EXPECT_EQ(Api().RequestRedemptionEmail("u-secret", "c1", "me@secret.example").Result().Message,
              "Cannot perform RequestRedemptionEmail(userId=\"" + LogUtils::UserIdDigest("u-secret") +
                  R"(", campaignId="c1", emailAddress="***"). Another request in progress. Try again later.)");
    Step(7);
    EXPECT_FALSE(first.IsDone());
    Step(2);
    EXPECT_TRUE(first.Result().Data && concurrent.Result().Data);
    EXPECT_TRUE(
        log.Has(R"(<color=#00FFFF>OrbiqLocalTestAPI Request:</color> Simulating request: ClaimInGameRewards(userId=")" +
                LogUtils::UserIdDigest("u-secret") + R"(", campaignIds=["a", "b"]))"));
    // User ID and email address both contain "secret", so this one check covers both.
    EXPECT_THAT(log.Lines(), Each(Not(HasSubstr("secret"))));

    // No delay and a probability of 1 make the failure immediate and certain.
    Api().DelaySeconds = 0;
    Api().NetworkErrorProbability = 1;
    EXPECT_EQ(Api().RequestCampaignShowcase().Result().Message,
              "RequestCampaignShowcase failed due to a simulated network error.");
}

} // namespace
} // namespace VantrixOrbiqSDK
