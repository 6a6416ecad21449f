/*
 * Drives the game's services through their real screens and facades, with a scripted ad network
 * and a virtual clock, and judges them by what they leave behind. Start() loads the booster
 * objects, the service jobs and the overlay screens; a test then clicks buttons or calls a facade,
 * lets frames or seconds pass, and reads the recorded analytics calls, the store, the pending
 * notifications or the gem balance. Stored values and clock moves have to come before Start(),
 * because the services pick them up as they start.
 */
#include "engine/lifecycle/app/AppOpenCloseEvents.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/sound/SoundFacade.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/services/GameServiceTypes.h"
#include "game/services/analytics/ProjectAnalyticsFacade.h"
#include "game/services/boosters/AdIncomeBooster.h"
#include "game/services/boosters/ScreenOverlayAdBooster.h"
#include "game/services/products/IAPData.h"
#include "game/services/review/ScreenOverlayRateApp.h"
#include "game/ui/screens/ParkCover.h"
#include "platform/device/AdMediation.h"
#include "platform/device/Notifications.h"
#include "platform/storage/Store.h"
#include "platform/ui/Button.h"
#include "tests/services/ServicesRun.h"
#include "tests/support/Restarts.h"

using namespace Velmor;
using testing::Contains;
using testing::ElementsAre;

namespace {

/// The game's services and their screens, without a park.
class GameServicesRun : public ServicesRun {
public:
    // Takes an optional data folder: the fixture passes none, while the restart test hands in the
    // folder that carries saves from one run to the next.
    template <class... Folder>
    explicit GameServicesRun(const Folder&... dataFolder) : ServicesRun(dataFolder...)
    {
        RegisterGameServiceTypes();
        // The kit that their screens are made of says that they cover the park.
        Types::Register<ParkCover>();
    }

    // Kept apart from the constructor so that a test can fill the store or move the clock first.
    void Start()
    {
        ProjectAnalyticsFacade::Init();
        LoadScene(R"(
- {name: Screens, ScreenFacade: {_uiMainCanvas: Canvas, _screenFlowCountMax: 8}, UIData: , children: [{name: Canvas, Canvas: }]}
- use: templates/park/boosters)");
        // The tests fetch both overlay screens through _pInstance(), so the loader has to bring
        // them in here.
        StartJob(R"({use: templates/boot/sound}, {use: templates/boot/analytics}, {use: templates/boot/ads},
                    {name: GameAds, ProjectAdFacade: }, {use: templates/boot/notifications},
                    {use: templates/boot/reminders}, {name: Review, InAppReviewFacadeInitializer: },
                    {name: Loader, ScreenLoader: {screensToLoad: [screens/ad_booster, screens/rate_app]}})");
    }

    static void Click(Handle<ScreenBase> screen, std::string_view path)
    {
        screen->Owner().Find(path)->GetComponentInChildren<Button>()->Click();
    }
    static double IncomeMinutes() { return AdIncomeBooster::_pInstance()->_pRemaingTime().TotalMinutes(); }
    static bool IsMuted() { return SoundFacade::IsChannelMutedByUser(SoundFacade::eVolumeChannels::MASTER); }
};

// One run per test. The restart test uses GameServicesRun directly instead, because it needs
// several runs within one test.
class GameServices : public testing::Test, public GameServicesRun {};

} // namespace

TEST_F(GameServices, ABoosterVideoSavesMutesPaysOnceAndIsReported)
{
    Start();
    int saves = 0;
    const Subscription counting = SaveDataFacade::_pOnSave.Subscribe([&] { ++saves; });
    const auto screen = ScreenOverlayAdBooster::_pInstance();
    ScreenHelper::ShowScreen(screen, true);
    Pass(1);
    const auto isTrackShown = [&] { return screen->Owner().Find("Card/Income/Track")->IsActiveInHierarchy(); };
    EXPECT_FALSE(isTrackShown());

    Click(screen, "Card/Income");
    // No frame passes between the two clicks, so the second arrives while the first video is
    // pending. It must neither save again nor pay again: the income stays at 15 minutes, not 30.
    Click(screen, "Card/Income");
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(IsMuted());
    Step(3);
    EXPECT_FALSE(IsMuted());
    EXPECT_NEAR(IncomeMinutes(), 15, 0.1);
    EXPECT_TRUE(isTrackShown());
    EXPECT_THAT(Calls("analytics", "Event"),
                Contains(R"({"name":"AdWatched","parameters":{"PlacementName":"income_booster"}})"));
    EXPECT_THAT(Calls("attribution", "Event"),
                Contains(R"({"name":"AdvertWatched","parameters":{"adType":"REWARD_VIDEO"}})"));
    // Lets the boost run down a little, so that the check for less than 15 minutes below can tell
    // an unpaid video from a paid one, which would lift the rest to nearly 30.
    Pass(1);

    // A skipped video, one that fails to show and one that never answers. Each mutes at the click,
    // and each has to give the sound back within 11 seconds without paying.
    for (const AdMediation::Behaviour failure :
         {AdMediation::Behaviour{.playerSkips = true}, {.failsToShow = true}, {.isSilent = true}}) {
        AdMediation::Script() = failure;
        Click(screen, "Card/Income");
        EXPECT_TRUE(IsMuted());
        Pass(11);
        EXPECT_FALSE(IsMuted());
        EXPECT_LT(IncomeMinutes(), 15);
    }
}

TEST_F(GameServices, ABlockedInterstitialLeavesTheSoundOn)
{
    Start();
    int results = 0;
    // Interstitials have not been activated this soon after the start, so the request is refused.
    // The callback still has to come, once and before the call returns, since the caller waits for
    // it to go on.
    ProjectAdFacade::CheckShowInterstitialAd(EAdPlacementIDs::INTERSTITIAL, [&] { ++results; });
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(IsMuted());
}

TEST(Boosters, AreCappedSurviveARestartAndEndWhenTheClockIsSetBack)
{
    Restarts restarts;
    const auto run = [&](double minutesLater, int videos, double expectedMinutes) {
        restarts.Run([&] {
            GameServicesRun game(restarts.Folder());
            // The wall clock moves before Start(), so the saved boost is measured against the new
            // time as it loads.
            Clock::MoveWallClock(TimeSpan::FromMinutes(minutesLater));
            game.Start();
            for (int i = 0; i < videos; ++i)
                AdIncomeBooster::_pInstance()->AddTime();
            EXPECT_NEAR(game.IncomeMinutes(), expectedMinutes, 0.1);
            game.Away(0);
        });
    };
    // Nine videos of 15 minutes would make 135, but the cap holds the boost at 120. After 50
    // minutes 70 are left. The last run starts at minute 20, before the time of the previous one,
    // and the boost ends instead of growing back to 100.
    run(0, 9, 120);
    run(50, 0, 70);
    run(20, 0, 0);
}

TEST_F(GameServices, RemindersAreScheduledAtEachCloseAndCancelledAtEachOpen)
{
    Start();
    for (int i = 0; i < 2; ++i) {
        Application::SetFocused(false);
        // Five again in the second round, not ten, shows that nothing piles up. The size is
        // asserted because the next line indexes the list.
        ASSERT_EQ(Notifications::Pending().size(), 5u);
        EXPECT_EQ(Notifications::Pending()[2].title, "The till is full! 🤑");
        Application::SetFocused(true);
        EXPECT_TRUE(Notifications::Pending().empty());
    }
}

TEST_F(GameServices, TotalsSaturateAndEachSecondOfPlayCountsOnce)
{
    // Text that cannot be parsed under one key must not stop the start or spoil the other totals.
    Store::SetString("PrAnFa_AdWtJs", "{broken");
    Store::SetString("PrAnFa_CrSpOnArJs", R"({"_elements":[{"_areaName":"REEF","_totalSpent":2000000000}]})");
    Start();
    // 2,000,000,000 stored plus the same again exceeds a 32-bit int, so the total stops at
    // 2,147,483,647 instead of wrapping to a negative number.
    ProjectAnalyticsFacade::OnCurrencySpentOnArea("REEF", 2'000'000'000);
    // Three rounds of 10 seconds played and 100 seconds away: the stored play time is 30 seconds,
    // so time away does not count.
    for (int i = 0; i < 3; ++i) {
        Pass(10);
        Away(100);
    }
    EXPECT_EQ(Store::GetString("PrAnFa_CrSpOnArJs"),
              R"({"_elements":[{"_areaName":"REEF","_totalSpent":2147483647}]})");
    EXPECT_NEAR(Store::GetFloat("PrAnFa_PtInSe"), 30, 0.5);

    Journal::Clear();
    // After the 60, neither the fall to 0 nor the climb back to 55 beats the best rating, so
    // neither adds an event.
    for (const double rating : {24.4, 60.0, 0.0, 55.0})
        ProjectAnalyticsFacade::OnParkRatingChanged(rating);
    EXPECT_THAT(Calls("attribution", "Event"),
                ElementsAre(R"({"name":"StarRating_25","parameters":{"Park":"OCEAN_BAY"}})",
                            R"({"name":"StarRating_50","parameters":{"Park":"OCEAN_BAY"}})"));
}

TEST_F(GameServices, ABestRatingStoredUnderTheParksNumberIsStillTheBest)
{
    // The entry pairs the park's number, 0, with a best rating of 60. A rating of 55 is below it
    // and must stay unreported, which fails if the old form of the key is not recognised.
    Store::SetString("PrAnFa_PaStRa", "0:60;");
    Start();
    Journal::Clear();
    ProjectAnalyticsFacade::OnParkRatingChanged(55);
    EXPECT_THAT(Calls("attribution", "Event"), testing::IsEmpty());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(GameServices, TheReviewPromptAsksTwiceAndCloses)
{
    Start();
    const auto screen = ScreenOverlayRateApp::_pInstance();
    ScreenHelper::ShowScreen(screen, true);
    Pass(1);
    // The first Accept leads on to the second question and the second one closes the screen,
    // without a frame between the clicks.
    Click(screen, "Card/HavingFun/Accept");
    Click(screen, "Card/RateUs/Accept");
    Pass(1);
    EXPECT_FALSE(screen->_pIsShowing());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(GameServices, ABundleGrantsItsGemsAndThoseOfALinkedPack)
{
    const Handle<IAPData> products = Resources::Load<IAPData>("data/products");
    Handle<IAPBase> bundle, pack;
    // Asserted, because both handles are dereferenced below.
    ASSERT_TRUE(products->TryGetIAP(EIAPInternalID::BEGINNER_BUNDLE, bundle));
    ASSERT_TRUE(products->TryGetIAP(EIAPInternalID::GEMS_3, pack));
    bundle->_linkedIAPs = {{pack}};
    // The two products now link to each other, so granting a linked product must not follow its
    // links in turn, or the purchase would never end.
    pack->_linkedIAPs = {{bundle, IAPBase::ELinkIapAction::ADD_GEMS, 50}};

    const double before = CurrencyController::_pGems();
    bundle->OnPurchased();
    pack->OnPurchased();
    // The 650 covers both purchases together. Taking the difference keeps the starting balance out
    // of it.
    EXPECT_EQ(CurrencyController::_pGems() - before, 650);
}
