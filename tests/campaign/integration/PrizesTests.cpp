/*
 * Plays the campaign popups by touch in a running park and checks what reaches the screen, the
 * wallet, the save and the server. Some tests run against the "simulated" campaigns; the others
 * first fill a CampaignServer with canned replies and hand its address to the park. The park then
 * opens its popups and is tapped, while the server's list of requests tells what the game asked
 * for. The FinishedGoal tests share a fixture that leaves a complete goal waiting to be claimed. A
 * server is made before its park and outlives it.
 */
#include "campaign/client/api/ReplyLists.h"
#include "campaign/client/cache/OrbiqAssetCache.h"
#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "campaign/presentation/popups/OrbiqCampaignHistoryList.h"
#include "campaign/presentation/popups/OrbiqCampaignSelectionList.h"
#include "campaign/presentation/popups/OrbiqCampaignShowcaseList.h"
#include "campaign/presentation/widgets/OrbiqRotator.h"
#include "platform/content/ContentPack.h"
#include "platform/render/Camera.h"
#include "platform/ui/Box.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/TextField.h"
#include "platform/video/VideoPlayer.h"
#include "tests/campaign/integration/CampaignPark.h"
#include "tools/playtest/bot/Bot.h"

namespace {

using namespace CampaignPopup;

/// The members of a reply with that many campaigns, each with media of its own in the folder, which `mediaMembers`
/// name: "{0}" stands for the address.
std::string ManyCampaigns(CampaignServer& server, int count, std::string_view folder,
                          const LoopbackServer::Reply& media, std::string_view mediaMembers)
{
    // The media are registered on the server while the list is put together, so an address in the
    // reply leads to a body as soon as the game reads it. A count of zero gives an empty list.
    std::vector<std::string> campaigns;
    for (int i = 0; i < count; ++i) {
        const std::string path = fmt::format("/{}/{}", folder, i);
        server.On(path, media);
        // Two passes: the inner one puts the address into `mediaMembers`, the outer one sets the
        // finished text at {1}, so braces in it are not read as places to fill. For i = 3 and the
        // folder "prize" this gives {'campaign_id':'p3','campaign_name':'Prize
        // 3',...,'campaign_promo_image':'<address of /prize/3>'}. The members come at run time,
        // hence fmt::runtime.
        campaigns.push_back(fmt::format("{{'campaign_id':'p{0}','campaign_name':'Prize {0}','end_date':'2031-01-01 "
                                        "00:00:00',{1}}}",
                                        i, fmt::format(fmt::runtime(mediaMembers), server.Url(path))));
    }
    return "'data':[" + Text::Join(campaigns, ",") + "]";
}

/// How many media of that folder have been asked for.
long Fetched(const CampaignServer& server, std::string_view folder)
{
    // Counts requests and not distinct paths, so a picture fetched twice counts twice. The slash
    // after the folder keeps "/prize_redemption/..." from counting as the folder "prize".
    return std::ranges::count_if(server.Requests(), [&](const LoopbackServer::Request& request) {
        return request.path.starts_with(fmt::format("/{}/", folder));
    });
}

/// The simulated server makes its campaigns up: this finds a user whose first has a video and an in-game reward.
CampaignPtr BecomeALuckyUser(CampaignPark& park)
{
    // The loop has no bound and ends by finding a user. The candidates are asked about through the
    // API alone; the game's own user changes once one fits, and before the poll is triggered, so
    // that the poll goes out for the new user.
    for (int attempt = 0;; ++attempt) {
        const std::string user = fmt::format("player{}", attempt);
        const auto reply = OrbiqConnectInternal::baseInstance->GetAPI().RequestCampaigns(user);
        park.WaitUntil([&] { return reply.IsDone(); });
        const auto result = reply.Result().Data;
        if (result && result->Campaigns[0]->hasVideoMedia() && result->Campaigns[0]->inGameRewardForRedemption()) {
            OrbiqDataShunt::SetUserID(user);
            VantrixOrbiqFacade::TriggerNotificationPolling();
            return result->Campaigns[0];
        }
    }
}

TEST(SimulatedCampaigns, AreShownPlayedForClaimedAndPaidByTouch)
{
    // A goal of 2 in place of the usual 20 is soon met, and is the "2/2" looked for below.
    CampaignPark park("simulated", OpenPark::With({"CampaignGoal._target=2"}));
    ASSERT_TRUE(park.WaitForPopup(SHOWCASE));
    park.TapButton("Showcase", "Accept");
    park.Reload([] {});
    EXPECT_EQ(park.Popup(), "") << "the showcase appears once";

    const CampaignPtr campaign = BecomeALuckyUser(park);
    // An ASSERT inside this lambda leaves the lambda and not the test, so a popup that is missing
    // here is noted, and the test goes on to the ASSERT that follows the call.
    const auto pickIt = [&](std::string_view action) {
        ASSERT_TRUE(park.WaitForPopup(SELECTION));
        park.TapText(campaign->campaignName());
        ASSERT_TRUE(park.WaitForPopup(PROMOTION));
        EXPECT_TRUE(std::ranges::any_of(Scenes::FindComponents<VideoPlayer>(), [](const auto& player) {
            return Text::Contains(player->Owner().Path(), "Promotion") && player->IsPlaying();
        }));
        park.TapButton("Promotion", action);
    };
    park.OpenTab();
    pickIt("Accept");
    ASSERT_TRUE(park.WaitForPopup(""));
    EXPECT_TRUE(Scenes::Find("Picture/Logo")->GetComponent<Image>()->GetTexture());

    // The visitors have to meet the goal by themselves here, which takes park time: hence the long
    // limit of 200.
    ASSERT_TRUE(park.WaitUntil([&] { return park.CanTap("CAMPAIGN_CLAIM_BTN"); }, 200));
    EXPECT_TRUE(park.Shows("2/2"));
    park.Tap("CAMPAIGN_CLAIM_BTN");
    pickIt("Claim");
    ASSERT_TRUE(park.WaitForPopup(CLAIM));
    EXPECT_TRUE(park.Shows(campaign->campaignName() + " Winning Message"));

    double paid = 0;
    // The park earns money of its own, so the balance alone would not show the reward. The
    // subscriber compares each new total with the one before and counts a step of just the reward:
    // with a reward of 50, going from 100 to 150 leaves a difference of 0 and counts, and going on
    // to 153 leaves -47 and does not. It listens from before the claim popup closes, so that the
    // payment cannot slip past.
    double money = CurrencyController::GetMoney();
    const int amount = campaign->inGameRewardForRedemption()->currencyAmount();
    const Subscription counting = CurrencyController::_OnMoneyValueChanged.Subscribe([&](double total) {
        if (std::abs(total - std::exchange(money, total) - amount) < 0.01)
            paid += amount;
    });
    park.ClosePopup();
    // The loop goes through all 60 looks even after the reward is paid. A second payment would so
    // be caught as well, and make `paid` twice the amount.
    for (int look = 0; look < 60; ++look)
        if (park.WaitForPopup(SELECTION, 0) || park.WaitForPopup(REWARD, 0))
            park.ClosePopup();
    EXPECT_EQ(paid, amount);

    park.Tap("CAMPAIGN_HISTORY_BTN");
    ASSERT_TRUE(park.WaitForPopup(HISTORY));
    EXPECT_TRUE(park.Shows(campaign->campaignName()));
}

TEST(SimulatedCampaigns, KeepTouchesFromTheParkWhileAPopupIsOpen)
{
    CampaignPark park("simulated");
    ASSERT_TRUE(park.WaitForPopup(SHOWCASE));
    // The view is noted with the popup already open, so a move of the camera before that does not
    // count. The area's place on the screen is worked out after the drag, from wherever the camera
    // is by then, so the tap is aimed at the area even if the drag did get through.
    const Vec3 view = Camera::Main()->Owner().Position();
    park.Drag({270, 20}, {400, 60});
    park.TapAt(Camera::Main()->WorldToScreen(ParkManager::GetArea("ROCKPOOL")->Owner().Position()));
    park.Wait(2);
    EXPECT_LT(Math::Distance(Camera::Main()->Owner().Position(), view), 0.1f);
    EXPECT_EQ(park.State()["location"].AsString(), "ScreenHud");
}

TEST(SimulatedCampaigns, CanBeDismissedByTouchOverTheFirstLesson)
{
    // This starts a plain Game and not a CampaignPark, so the first lesson is still to come. Its
    // button can be tapped once the popup no longer lies over it.
    Game game(CampaignPark::Using("simulated"));
    game.Wait(15);
    ASSERT_EQ(CampaignPark::Popup(), SHOWCASE);
    game.Tap("ShowcasePopup/Portrait/Card/Close");
    EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("FTUE_CLOSE_BTN"); }, 5));
}

TEST(ShowcasePrizes, HaveOnlyThoseOnTheScreenFetchAndHoldTheirPictures)
{
    constexpr int prizes = 150;
    CampaignServer server;
    server.Answer(CampaignServer::SHOWCASE, 1000,
                  ManyCampaigns(server, prizes, "prize",
                                {.body = Texture(64, 36, Color::Red).EncodePng(), .contentType = "image/png"},
                                "'campaign_promo_image':'{0}'"));
    const auto fetched = [&] { return Fetched(server, "prize"); };
    // Asking the cache whether a texture is its own tells the fetched pictures from the other
    // images of the popup.
    const auto shown = [] {
        return std::ranges::count_if(Scenes::FindComponents<Image>(), [](const Handle<Image>& image) {
            return Text::Contains(image->Owner().Path(), "Showcase") &&
                   OrbiqConnectInternal::baseInstance->assetCache->IsTextureFromCache(image->GetTexture());
        });
    };

    CampaignPark park(server.Url());
    ASSERT_TRUE(park.WaitForPopup(SHOWCASE));
    park.Wait(2);
    // The number of rows in view at the opening is the measure for the bounds below. As many
    // pictures shown as fetched means that none was fetched for a row out of view.
    const auto opening = fetched();
    EXPECT_GE(opening, 3);
    EXPECT_LE(opening, 5) << "the rows in view";
    EXPECT_EQ(shown(), opening);

    // The list's place is read once, as the content moves and the list does not. A drag covers two
    // thirds of its height about the centre, so that both ends of it lie within the list.
    const Rect list = Scenes::FindComponents<OrbiqCampaignShowcaseList>().at(0)->GetComponent<Box>()->ScreenRect();
    for (int flick = 0; flick < 6; ++flick) {
        park.Drag(list.Center() - Vec2(0, list.height / 3), list.Center() + Vec2(0, list.height / 3));
        park.Wait(1);
    }
    park.Wait(2);
    // With 4 rows at the opening, six flicks have to bring at least 11 fetches in all, which
    // proves that the list moved. Fewer than 50 of the 150 shows that the rest still wait.
    EXPECT_GT(fetched(), opening + 6);
    EXPECT_LT(fetched(), prizes / 3);
    EXPECT_GE(shown(), 3) << "the rows now in view have theirs";
    // One more than at the opening is allowed, as the list may come to rest between two rows.
    EXPECT_LE(shown(), opening + 1) << "the rows that left the view gave theirs back";
}

TEST(SelectedPrizes, PlayTheVideosOfTheRowsInViewOnly)
{
    CampaignServer server;
    // The videos loop, so that none comes to its end and drops out of the count of those playing.
    server.Answer(CampaignServer::CAMPAIGNS, 1000,
                  ManyCampaigns(server, 30, "video",
                                {.body = *ContentPack::Read("campaign/parcel.mp4"), .contentType = "video/mp4"},
                                "'campaign_promo_video':'{0}','campaign_promo_video_looping':'true'"));
    const auto playing = [] {
        return std::ranges::count_if(Scenes::FindComponents<VideoPlayer>(), [](const Handle<VideoPlayer>& player) {
            return Text::Contains(player->Owner().Path(), "Selection") && player->IsPlaying();
        });
    };

    CampaignPark park(server.Url());
    park.OpenTab();
    ASSERT_TRUE(park.WaitForPopup(SELECTION));
    ASSERT_TRUE(park.WaitUntil([&] { return playing() >= 2; }, 20));
    park.Wait(2);
    EXPECT_LE(Fetched(server, "video"), 4) << "the rows in view";
    // Equal numbers say two things at once: no video was fetched without being played, and none
    // was fetched again.
    EXPECT_EQ(playing(), Fetched(server, "video"));
}

/// The rows of a popup's list that are shown, in view or not.
template <class Row>
size_t Rows()
{
    return Scenes::FindComponents<Row>().size();
}

/// Those of the rows that the list's mask leaves in view.
template <class Row>
size_t RowsInView()
{
    return std::ranges::count_if(Scenes::FindComponents<Row>(), [](const Handle<Row>& row) {
        // A row that the mask cuts in part still counts as in view. The word `template` is needed
        // because the type of the row depends on the template's parameter.
        return !Mask::HidesAll(*row->template GetComponent<Box>());
    });
}

/// The spinners that turn in every frame.
size_t Spinners()
{
    return Scenes::FindComponents<OrbiqRotator>().size();
}

TEST(LongLists, ShowTheFirstCampaignsAndTheNewestPrizesUpToTheirLimits)
{
    // Twenty times as many as are kept, the newest prize first.
    const auto many = [](size_t most, std::string_view extra) {
        // The times run backwards from the last second of the day: entry 0 has 23:59:59 and entry
        // 3661 has second 82738, which is 22:58:58. The subtraction is unsigned, so twenty times
        // the limit has to stay within the 86,400 seconds of a day. `extra` follows the last
        // member and so brings its own comma.
        std::vector<std::string> entries;
        for (size_t i = 0; i < most * 20; ++i) {
            const size_t second = 86399 - i;
            entries.push_back(fmt::format("{{'campaign_id':'p{0}','campaign_name':'Prize {0}','end_date':'2031-01-01 "
                                          "00:00:00','claim_timestamp':'2030-01-01 {1:02}:{2:02}:{3:02}'{4}}}",
                                          i, second / 3600, second / 60 % 60, second % 60, extra));
        }
        return "'data':[" + Text::Join(entries, ",") + "]";
    };
    CampaignServer server;
    server.Answer(CampaignServer::SHOWCASE, 1000, many(ReplyLists::MostShowcaseItems, ""));
    server.Answer(CampaignServer::CAMPAIGNS, 1000, many(ReplyLists::MostCampaigns, ""));
    server.Answer(CampaignServer::HISTORY, 1000, many(ReplyLists::MostHistoryEntries, ",'redemption_method':'CODE'"));

    CampaignPark park(server.Url());
    ASSERT_TRUE(park.WaitForPopup(SHOWCASE));
    EXPECT_EQ(Rows<OrbiqCampaignShowcaseItem>(), ReplyLists::MostShowcaseItems);
    // Finding the first entry, with just as many rows as the limit, shows that the surplus is cut
    // from the end of the list.
    EXPECT_TRUE(park.Shows("Prize 0"));
    // A row out of view costs nothing in a frame: not even a spinner turns there.
    park.Wait(0.5);
    EXPECT_LE(Spinners(), RowsInView<OrbiqCampaignShowcaseItem>());
    park.TapButton("Showcase", "Accept");

    park.OpenTab();
    ASSERT_TRUE(park.WaitForPopup(SELECTION));
    EXPECT_EQ(Rows<OrbiqCampaignSelectionItem>(), ReplyLists::MostCampaigns);
    park.ClosePopup();

    park.TapWhenReady("CAMPAIGN_HISTORY_BTN");
    ASSERT_TRUE(park.WaitForPopup(HISTORY));
    EXPECT_EQ(Rows<OrbiqCampaignHistoryItemBase>(), ReplyLists::MostHistoryEntries);
    EXPECT_TRUE(park.Shows("Prize 0"));
    park.Wait(0.5);
    EXPECT_LE(Spinners(), RowsInView<OrbiqCampaignHistoryItemBase>());
}

TEST(SimulatedCampaigns, DoNotStopTheBotFromPlaying)
{
    // The bot has to get past the popup by itself: the test waits for it to open and does not
    // close it.
    Game game(CampaignPark::Using("simulated"));
    ASSERT_TRUE(game.WaitUntil([] { return CampaignPark::Popup() == SHOWCASE; }));
    EXPECT_TRUE(Playtest::PlayLikeAPlayer(game, 120, [] { return ParkManager::GetArea("ROCKPOOL")->_pIsUnlocked(); }));
}

/// The campaign tab, with the server's one campaign promoted and the first goal complete.
class FinishedGoal : public testing::Test {
public:
    // With one campaign the tab opens its promotion without a selection. The popup is closed
    // before the visitors are counted, so that the claim button is free for the tests. The 1000 go
    // far beyond the goal of 20, and yet the counter stays at "20/20" and nothing is carried over
    // to the next goal. A constructor cannot return early, hence EXPECT in place of ASSERT.
    FinishedGoal()
    {
        park.OpenTab();
        EXPECT_TRUE(park.WaitForPopup(PROMOTION));
        park.ClosePopup();
        OrbiqCampaignManager::OnCharactersExitSimulator(1000);
    }

    // Waits for the button to be ready before the tap, and then long enough for the server's
    // answer to be read, so that the callers can check the outcome at once.
    void PressClaim()
    {
        park.TapWhenReady("CAMPAIGN_CLAIM_BTN", 2);
        park.Wait(2);
    }

    // The order of these two matters: the park takes its address from the server, and members are
    // made in order and destroyed in reverse, so the server is there for the whole life of the
    // park.
    CampaignServer server;
    CampaignPark park{server.Url()};
};

TEST_F(FinishedGoal, IsKeptUntilTheServerGrantsTheClaim)
{
    LogCapture::AllowException("WebError");
    // These run in order on one server, and what one sets stays for the next: "busy" still has no
    // campaign on offer. Two campaigns open the selection, which the loop closes again; a single
    // one goes straight to the claim, which is refused. The last mishap leaves "hat" on offer for
    // the second half of the test.
    const std::pair<const char*, std::function<void()>> mishaps[] = {
        {"no answer",
         [&] { server.On(server.CAMPAIGNS, {.body = "cut", .delivery = LoopbackServer::EDelivery::CUT}); }},
        {"no campaign", [&] { server.Offer({}); }},
        {"busy",
         [&] {
             // The showcase request goes out in the same step as the claim, which therefore finds
             // the connection in use.
             OrbiqConnect::instance()->RequestCampaignShowcase({});
             OrbiqCampaignManager::OnGoalClaimed();
         }},
        {"selection closed", [&] { server.Offer({"hat", "cap"}); }},
        {"claim refused",
         [&] {
             server.Offer({"hat"});
             server.Answer(server.PRIZE, 1010);
         }},
    };
    for (const auto& [name, happen] : mishaps) {
        happen();
        PressClaim();
        if (park.Popup() == SELECTION)
            park.ClosePopup();
        EXPECT_TRUE(park.Shows("20/20") && OrbiqCampaignManager::IsGoalComplete()) << name;
    }

    // "busy" may have logged the warning that is ruled out further down, so the log starts afresh
    // here.
    park.log.Clear();
    server.Answer(server.PRIZE, 1000,
                  "'data':{'campaign_id':'hat','redemption_method':'CODE','redemption_code':'HAT-1'}");
    // The claim is pressed again at every step until the popup opens. The two bodies counted below
    // are then the refused one and a single one for these presses, which also proves that the
    // first four mishaps sent no claim.
    for (int presses = 0; presses < 200 && park.Popup() != CLAIM; ++presses, park.Step())
        OrbiqCampaignManager::OnGoalClaimed();
    park.Wait(1);
    EXPECT_TRUE(park.Shows("HAT-1"));
    EXPECT_EQ(server.Bodies(server.PRIZE).size(), 2u) << "one refused, and one for all those presses";
    EXPECT_EQ(park.GoalTarget(), 50);
    EXPECT_FALSE(park.log.Has("Another request in progress"));

    park.ClosePopup();
    EXPECT_TRUE(park.WaitForPopup(PROMOTION));
    park.ClosePopup();
    EXPECT_TRUE(park.Shows("0/50"));
    EXPECT_FALSE(park.CanTap("CAMPAIGN_CLAIM_BTN"));
}

TEST_F(FinishedGoal, WinsAPrizeWhoseEmailAndQrCodeAreRequestedByTouch)
{
    // The local QR_CODE hides the popup constant of that name, so the popup is spelled out further
    // down.
    constexpr char EMAIL[] = "/prize_redemption/redemption_email";
    constexpr char QR_CODE[] = "/prize_redemption/redemption_qr_code";
    server.Answer(server.PRIZE, 1000,
                  "'data':{'campaign_id':'hat','redemption_method':'QR_CODE','email_redemption_allowed':'true'}");
    PressClaim();
    ASSERT_EQ(park.Popup(), CLAIM);

    // The tap puts the cursor in the field; without it the typed text would have nowhere to go.
    park.TapAt(Scenes::FindComponent<TextField>()->GetComponent<Box>()->ScreenRect().Center());
    park.Type("ada@example.org");
    park.TapButton("ClaimPopup", "Send");
    park.Wait(1);
    EXPECT_THAT(server.Bodies(EMAIL), testing::ElementsAre(testing::HasSubstr("ada@example.org")));

    park.TapButton("ClaimPopup", "QrCodeWay");
    EXPECT_TRUE(park.WaitForPopup("OrbiqQrCodePopup"));
    EXPECT_FALSE(server.Bodies(QR_CODE).empty());
}

TEST_F(FinishedGoal, ShowsAndKeepsNoQrCodeThatIsNotBase64)
{
    constexpr char QR_CODE_PATH[] = "/prize_redemption/redemption_qr_code";
    server.Answer(server.PRIZE, 1000, "'data':{'campaign_id':'hat','redemption_method':'QR_CODE'}");
    // '#' does not belong to the Base64 alphabet, so the picture fails from its first character.
    server.Answer(QR_CODE_PATH, 1000, "'data':{'png_code':'" + std::string(25'000, '#') + "'}");
    PressClaim();
    ASSERT_EQ(park.Popup(), CLAIM);

    park.TapButton("ClaimPopup", "QrCodeWay");
    ASSERT_TRUE(park.WaitForPopup(QR_CODE));
    // The request is seen before its reply is read. The second that follows gives the game time to
    // reject the code, without which the absence of a ".qr" file would prove nothing.
    ASSERT_TRUE(park.WaitUntil([&] { return !server.Bodies(QR_CODE_PATH).empty(); }));
    park.Wait(1);
    EXPECT_THAT(park.log.Warnings(), testing::Contains(testing::HasSubstr("is not valid Base64, and is not kept")));
    EXPECT_TRUE(std::ranges::none_of(OrbiqAssetCache::CachedFiles(),
                                     [](const auto& file) { return file.first.ends_with(".qr"); }));
}

TEST_F(FinishedGoal, PaysFiveGemsWhenTheServerHasNoPrizeForIt)
{
    // A reply that succeeds and has no "data". The goal still counts as claimed: the saved index
    // of the goal has moved on to 1.
    server.Answer(server.PRIZE, 1000, "'status':'success'");
    const double gems = park.Gems();
    PressClaim();
    EXPECT_EQ(park.Gems(), gems + 5);
    EXPECT_EQ(park.Popup(), "");
    EXPECT_EQ(SaveDataFacade::GetInt("OcM_Gi"), 1);
}

TEST_F(FinishedGoal, OutlastsAParkSwitchThatCutsOffTheHistory)
{
    // The history is asked for and the park is switched before its reply can be used. The save
    // beforehand carries the goal across. The history asked for afterwards must still open, so a
    // request cut off by a switch does not keep the next one waiting.
    OrbiqCampaignManager::OnShowHistory();
    SaveDataFacade::Save();
    park.Reload([] { OrbiqCampaignManager::OnCharactersExitSimulator(0); });
    EXPECT_EQ(park.Popup(), "");
    EXPECT_TRUE(OrbiqCampaignManager::IsGoalComplete());

    server.Answer(server.HISTORY, 1001);
    VantrixOrbiqFacade::HandleCampaignHistoryFlow();
    EXPECT_TRUE(park.WaitForPopup(HISTORY));
}

TEST(CampaignGoals, BeginAgainWhenTheSavedIndexIsOutOfRange)
{
    // Called before there is a park, where it has to do no harm. The index of -1 is written before
    // the park starts, so that its first reading meets it, and the target of 20 is that of the
    // first goal.
    OrbiqCampaignManager::OnCharactersExitSimulator(3);
    CampaignPark park("simulated", {}, [] { SaveDataFacade::SetInt("OcM_Gi", -1); });
    EXPECT_TRUE(park.log.Has("[OrbiqCampaignManager]  ( SetCurrentGoal ) Campaign goal index is out range"));
    EXPECT_EQ(park.GoalTarget(), 20);
}

} // namespace
