/*
 * Drives AdFacade, its ad systems and the reward button through scripted mediation and checks that
 * each request is answered exactly once. The Ads fixture starts a job, Show sends a placement to
 * the facade, and the collect callback appends each answer to results, where a missing or a second
 * one is visible. Step and Pass let the answers arrive, and Calls shows what reached the platform
 * side. AdMediation::Script decides how the next videos behave, so it is set before Show. The
 * interstitial test stands apart from the fixture because it needs several starts on one folder.
 */
#include "engine/lifecycle/app/AppOpenCloseEvents.h"
#include "engine/ui/input/UIInputBlocker.h"
#include "platform/device/AudienceNetwork.h"
#include "platform/ui/Button.h"
#include "services/ads/AdFacade.h"
#include "services/ads/RewardVideoAdButtonHelper.h"
#include "services/ads/systems/AdSystem_FakeAds.h"
#include "services/ads/systems/AdSystem_IronSource.h"
#include "services/ads/systems/dormant/AdSystem_Tapjoy.h"
#include "services/ads/systems/dormant/DormantAdSystems.h"
#include "tests/services/ServicesRun.h"
#include "tests/support/Restarts.h"

using enum EAdResult;
using testing::ElementsAre;
using Reason = AdFacade::EInterstitialBlockedReason;

namespace {

// The ads template, for tests of the usual setup; StartWith builds a small tree instead for tests
// that need particular ad systems.
constexpr auto SHIPPED_ADS = "{use: templates/boot/ads}";

class Ads : public ServicesTest {
protected:
    // The facade's main system is looked up under the name Main, so the children passed in need
    // one of that name.
    void StartWith(const std::string& children)
    {
        StartJob(
            "{name: Ads, AdFacade: {_mainAdSystems: [Main]}, InitialisationProxy: {_targetScript: .}, children: [" +
            children + "]}");
    }
    bool Show(const std::string& placement) { return AdFacade::_pInstance()->ShowPlacement(placement, collect); }

    // Answers are kept in order of arrival and never merged, so a callback that fires twice shows
    // up as an extra element.
    std::vector<EAdResult> results;
    DAdResultCallback collect = [this](EAdResult result) { results.push_back(result); };
};

} // namespace

TEST_F(Ads, EveryWayAVideoCanGoGivesOneResult)
{
    StartJob(SHIPPED_ADS);
    const std::pair<AdMediation::Behaviour, EAdResult> cases[] = {
        {{}, OK_COMPLETED},
        {{.playerSkips = true}, OK_SKIPPED},
        {{.closesBeforeReward = true}, OK_COMPLETED},
        {{.failsToShow = true}, ERROR_UNKNOWN},
        {{.isSilent = true}, ERROR_UNKNOWN},
        {{.hasFill = false}, OK_COMPLETED}, // the last one in stock
        {{.hasFill = false}, ERROR_UNKNOWN},
        {{.loadSeconds = 15}, OK_COMPLETED},
    };
    // The cases share one started job, so their order matters: the first one without fill uses up
    // the video loaded earlier, and the second finds none.
    for (const auto& [behaviour, expected] : cases) {
        results.clear();
        AdMediation::Script() = behaviour;
        // True means that the request was accepted, not that a video played; cases that end in an
        // error return it as well.
        EXPECT_TRUE(Show("gully"));
        // Eleven seconds outlast the wait for a silent video, which then ends with ERROR_UNKNOWN.
        Pass(11);
        EXPECT_THAT(results, ElementsAre(expected));
        EXPECT_FALSE(AdFacade::_pInstance()->_pIsShowingFullScreenAd());
        EXPECT_FALSE(Application::IsPaused());
    }
}

TEST_F(Ads, AVideoPausesTheAppAsAPopupAndReportsItsRevenue)
{
    StartJob(SHIPPED_ADS);
    std::vector<bool> opensAfterPopup;
    AppOpenCloseEvents::_pOnAppOpen.Add([&] { opensAfterPopup.push_back(AppOpenCloseEvents::_pClosedForPopup()); });
    std::vector<EAdType> paid;
    AdFacade::_OnAdRevenue.Add([&](auto&, auto&, auto, auto& extra) { paid.push_back(extra._adType); });

    Show("gully");
    // Both are refused while the first video is on, and their answers arrive before its own. That
    // is why results begins with the two errors.
    EXPECT_FALSE(Show("send_sub"));
    EXPECT_FALSE(Show("nowhere"));
    Step(3);
    // A real absence for comparison: the open after the video is marked as coming from a popup,
    // this one is not.
    Away(60);
    EXPECT_THAT(results, ElementsAre(ERROR_STATE, ERROR_PLACEMENT_ID, OK_COMPLETED));
    EXPECT_THAT(opensAfterPopup, ElementsAre(true, false));
    EXPECT_THAT(paid, ElementsAre(EAdType::REWARD_VIDEO));
}

TEST_F(Ads, NoticesOfAVideoThatTimedOutDoNotTouchTheNext)
{
    using enum AdMediation::ENotice;
    StartJob(SHIPPED_ADS);
    AdMediation::Script().isSilent = true;
    Show("gully");
    // The reward notice alone does not end the video: no close follows, so it still times out as
    // an error.
    AdMediation::OnNotice.Raise(VIDEO_REWARDED, "");
    Pass(11);
    // Comes when no video is showing, and must not be taken for the opening of the next one.
    AdMediation::OnNotice.Raise(VIDEO_OPENED, "");
    AdMediation::Script() = {.playerSkips = true};
    Show("gully");
    Step(3);
    // A further close notice must not add a third result.
    AdMediation::OnNotice.Raise(VIDEO_CLOSED, "");
    Step(3);
    EXPECT_THAT(results, ElementsAre(ERROR_UNKNOWN, OK_SKIPPED));
}

TEST_F(Ads, AnOutsideErrorEndsTheVideoThatWaitsForIt)
{
    StartJob(SHIPPED_ADS);
    AdMediation::Script().isSilent = true;
    Show("gully");
    Step();
    AdFacade::_pInstance()->NotifyPlacementError("gully");
    // An unknown placement is logged and leaves results untouched.
    AdFacade::_pInstance()->NotifyPlacementError("nowhere");
    Step();
    EXPECT_THAT(results, ElementsAre(ERROR_UNKNOWN));
    EXPECT_FALSE(AdFacade::_pInstance()->_pIsShowingFullScreenAd());
    EXPECT_TRUE(log.Has("[AdFacade] NotifyPlacementError: Placement data not found: nowhere"));
    // Waits past the timeout of the silent video, which must not report a second time after the
    // outside error has ended it.
    Pass(11);
    EXPECT_THAT(results, ElementsAre(ERROR_UNKNOWN));
}

TEST_F(Ads, APlacementThatNobodyServesOrThatIsRefusedFailsOnce)
{
    // Refuses the request but keeps its callback, so the test can answer after the facade has
    // already reported the failure.
    struct Refusing : AdSystem_EngineAds {
        bool ShowPlacement(const AdPlacementDefinition&, DAdResultCallback onResult) override
        {
            late = onResult;
            return false;
        }
        DAdResultCallback late;
    };
    // Main serves banners only, so nobody is left for the reward video of this placement.
    StartWith("{name: Main, AdSystem_IronSource: {_adTypes: [BANNER]}}");
    EXPECT_FALSE(Show("gully"));

    const Handle<Refusing> refusing = Add<Refusing>();
    AdFacade::FindPlacementDefinition("gully")->_pPreferredAdSystem = refusing;
    EXPECT_FALSE(Show("gully"));
    // The late success is ignored: results holds one error for the unserved request and one for
    // the refused one.
    refusing->late(OK_COMPLETED);
    EXPECT_THAT(results, ElementsAre(ERROR_UNKNOWN, ERROR_UNKNOWN));
    EXPECT_FALSE(AdFacade::_pInstance()->_pIsShowingFullScreenAd());
}

TEST_F(Ads, AnOfferwallResultEndsTheFullScreenState)
{
    StartWith("{name: Main, AdSystem_NoAds: }");
    AdFacade::FindPlacementDefinition("gully")->_adType = EAdType::OFFERWALL;
    EXPECT_TRUE(Show("gully"));
    // Accepted only because the first result has ended the full-screen state; otherwise it would
    // be refused, as a second video is while one is showing.
    EXPECT_TRUE(Show("send_sub"));
    EXPECT_THAT(results, ElementsAre(OK_COMPLETED, OK_COMPLETED));
}

TEST_F(Ads, ABannerLoadsOnceAndReportsWhenHidden)
{
    StartJob(SHIPPED_ADS);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Show("banner"));
        Step(3);
        AdFacade::_pInstance()->HideBanner("banner");
    }
    EXPECT_THAT(results, ElementsAre(OK_COMPLETED, OK_COMPLETED));
    // Two rounds of showing and hiding give two results but one load and one display, so the
    // second round reuses the banner.
    EXPECT_EQ(Calls("ads", "LoadBanner").size(), 1u);
    EXPECT_EQ(Calls("ads", "DisplayBanner").size(), 1u);
}

TEST_F(Ads, StartUpOutlastsASilentAudienceNetworkAndUsesTheAdultKey)
{
    // An empty value stands for a network that never reports back, so only the one-second
    // _initTimeoutSecs lets the start go on.
    AudienceNetwork::FramesToInitialise.reset();
    // Set before the start, where the key is chosen: 30 is above _maxChildAge 12, so the adult key
    // is used although child keys are enabled.
    AdFacade::SetAge(30);
    StartWith(R"({name: Main, AdSystem_IronSource: {_adTypes: [REWARD_VIDEO], _appKeyAndroid: adult,
                    _appKeyAndroid_Child: child, _isEnableChildAppKeys: true, _maxChildAge: 12}},
                 {name: Audience, AdSystem_FacebookAudienceNetwork: {_initTimeoutSecs: 1, _enableLimitedDataUsage: true}})");
    // Too early on purpose: it fails as not initialised, while the same request succeeds once the
    // timeout has passed.
    Show("gully");
    Pass(1);
    Show("gully");
    Step(3);
    EXPECT_THAT(results, ElementsAre(ERROR_NOT_INITIALIZED, OK_COMPLETED));
    EXPECT_EQ(AdMediation::AppKey(), "adult");
    EXPECT_THAT(Calls("audience", "SetMixedAudience"), ElementsAre(R"({"mixed":false})"));
    EXPECT_THAT(Calls("audience", "SetDataProcessingOptions"), ElementsAre(R"({"options":["LDU"]})"));
}

TEST_F(Ads, DormantSystemsAreSwitchedOffAndStillAnswer)
{
    StartWith(R"({name: Main, AdSystem_TapDaq: }, {name: B, AdSystem_Adincube: }, {name: C, AdSystem_Tapjoy: },
                 {name: D, AdSystem_AppLovin: {_adUnits: [[IOS, BANNER, other], [ANDROID, BANNER, ours]]}},
                 {name: E, AdSystem_EngineAds: })");
    const AdPlacementDefinition& video = *AdFacade::FindPlacementDefinition("gully");
    // The systems are switched off, so a search without inactive objects would miss them.
    for (const auto& system : AdFacade::_pInstance()->GetComponentsInChildren<AdSystemComponent>(EInactive::INCLUDE)) {
        EXPECT_FALSE(system->IsActiveAndEnabled());
        EXPECT_FALSE(system->SupportsAdType(EAdType::REWARD_VIDEO)) << system->_pAdSystemId();
        bool hasInitialised = false;
        const bool willInitialise = system->Initialise([&] { hasInitialised = true; });
        // The return value has to agree with the callback: a system that returns true has called
        // back by then, and one that returns false has not.
        EXPECT_EQ(willInitialise, hasInitialised) << system->_pAdSystemId();
        system->ShowPlacement(video, collect);
        system->OnPlacementError(video);
    }
    // One error for each of the five systems: ShowPlacement answers once, and OnPlacementError
    // adds nothing.
    EXPECT_EQ(results, std::vector(5, ERROR_UNKNOWN));
    // The iOS unit is listed first, so this fails if the lookup takes the first banner instead of
    // matching the platform.
    EXPECT_EQ(Find<AdSystem_AppLovin>()->FindAdUnitId(EAdType::BANNER), "ours");
}

TEST_F(Ads, TheDevelopersVideoClosesOnlyAfterItsCountdown)
{
    StartJob(SHIPPED_ADS);
    LoadScene("- {name: Fake, FakeAds: , AdSystem_FakeAds: }");
    AdFacade::FindPlacementDefinition("gully")->_pPreferredAdSystem = Find<AdSystem_FakeAds>();
    Show("gully");
    Step(2);
    // While the label still counts, a press does nothing. The label without a number marks the end
    // of the countdown.
    PressGuiButton("rewardVideo: 3");
    EXPECT_TRUE(AdFacade::_pInstance()->IsPlacementShowing("gully"));
    Pass(2);
    PressGuiButton("rewardVideo");
    EXPECT_THAT(results, ElementsAre(OK_COMPLETED));
}

TEST_F(Ads, TheDevelopersInterstitialAndBannerShowAsButtons)
{
    StartJob(SHIPPED_ADS);
    LoadScene("- {name: Input, EventSystem: }\n- {name: Fake, FakeAds: {_adPrepareTime: 1}, AdSystem_FakeAds: }\n"
              "- {name: Second, FakeAds: }");
    EXPECT_TRUE(log.Has("[FakeAds] Instance already exists"));
    // The duplicate is reported at once, but its object is gone only after a step.
    Step();
    EXPECT_EQ(Scenes::Find("Second"), nullptr);
    for (const char* placement : {"interstitial", "banner"})
        AdFacade::FindPlacementDefinition(placement)->_pPreferredAdSystem = Find<AdSystem_FakeAds>();
    const auto shows = [] {
        std::vector<std::string> texts;
        for (const Gui::ShownButton& button : Gui::ShownButtons())
            texts.push_back(button.text);
        return texts;
    };

    Show("interstitial");
    // Just longer than the _adPrepareTime of 1 s, before which the ad has no button.
    Pass(1.1);
    EXPECT_THAT(shows(), ElementsAre("interstitial: 3"));
    EXPECT_TRUE(UIInputBlocker::_pIsInputBlocked());
    PressGuiButton("interstitial: 3");
    EXPECT_TRUE(AdFacade::_pInstance()->IsPlacementShowing("interstitial"));
    Pass(2);
    PressGuiButton("interstitial");
    EXPECT_FALSE(UIInputBlocker::_pIsInputBlocked());
    EXPECT_FALSE(AdFacade::_pInstance()->IsPlacementShowing("interstitial"));

    Show("banner");
    Pass(1.1);
    EXPECT_THAT(shows(), ElementsAre("BANNER AD"));
    PressGuiButton("BANNER AD");
    // The press has already answered with OK_CLICKED, so hiding the banner removes its button
    // without adding a result.
    AdFacade::_pInstance()->HideBanner("banner");
    Step();
    EXPECT_THAT(shows(), testing::IsEmpty());
    EXPECT_THAT(results, ElementsAre(OK_COMPLETED, OK_CLICKED));
    EXPECT_THAT(log.Errors(), ElementsAre("[FakeAds] Instance already exists"));
}

TEST_F(Ads, AButtonsFirstPressIsFreeAndItsNextPlaysOneVideo)
{
    StartJob(SHIPPED_ADS);
    LoadScene("- {name: B, RewardVideoAdButtonHelper: {_rvAdButtonId: b, _useFTUEMode: true, _placementID: gully}}");
    const auto button = Find<RewardVideoAdButtonHelper>();
    button->Initialize();
    button->OnButtonPressed(collect);
    button->OnButtonShown();
    for (int i = 0; i < 3; ++i)
        button->OnButtonPressed(collect);
    Step(3);
    // The press before OnButtonShown fails with ERROR_STATE. Of the three that follow, the first
    // is free and completes at once, the second starts the video, and the third is blocked while
    // it plays; the video's own result comes last.
    EXPECT_THAT(results, ElementsAre(ERROR_STATE, OK_COMPLETED, OK_BLOCKED, OK_COMPLETED));
    EXPECT_EQ(Calls("ads", "ShowVideo").size(), 1u);
    // Counts the free press and the one that played a video, but neither the failed nor the
    // blocked one.
    EXPECT_EQ(Store::GetInt("RVABC_b"), 2);
}

TEST_F(Ads, AButtonTellsWhatThePlayerDidAndWhatTheVideoGave)
{
    // Holds the callback back, so the test itself decides when a video ends and with which result.
    struct Videos : RewardVideoAdButtonHelper::IRewardVideoAdHandler {
        bool IsRewardVideoAdReady(const std::string& placementID) override { return placementID == "gully"; }
        void ShowRewardVideoAd(const std::string&, DAdResultCallback onResult) override { pending = onResult; }
        DAdResultCallback pending;
    };
    // Writes all events into one list, which lets the test check their order across the different
    // callbacks.
    struct Notes : RewardVideoAdButtonHelper::IAnalyticsEventHandler {
        using Action = RewardVideoAdButtonHelper::EAnalyticsUserAction;
        void OnRewardVideoAdButtonShown(RewardVideoAdButtonHelper& button) override { Add("shown", button); }
        void OnRewardVideoAdButtonGone(RewardVideoAdButtonHelper& button, Action action,
                                       const std::string& other) override
        {
            Add(fmt::format("gone {} {}", EnumName(action), other), button);
        }
        void OnRewardVideoAdStarted(RewardVideoAdButtonHelper& button) override { Add("started", button); }
        void OnRewardVideoAdRewarded(RewardVideoAdButtonHelper& button) override { Add("rewarded", button); }
        void OnRewardVideoAdComplete(RewardVideoAdButtonHelper& button, bool wasRewarded) override
        {
            Add(wasRewarded ? "complete" : "incomplete", button);
        }
        void Add(const std::string& note, RewardVideoAdButtonHelper& button)
        {
            notes.push_back(note + " " + button._pAnalyticsId());
        }
        std::vector<std::string> notes;
    };
    const auto videos = std::make_shared<Videos>();
    const auto notes = std::make_shared<Notes>();
    RewardVideoAdButtonHelper::SetRewardVideoAdHandler(videos);
    RewardVideoAdButtonHelper::SetAnalyticsEventHandler(notes);
    LoadScene("- {name: B, Button: , RewardVideoAdButtonHelper: {_placementID: gully}}");
    const auto button = Find<RewardVideoAdButtonHelper>();
    // The two ids have different uses: shop forms the key of the stored count, and shop_gems is
    // the name the notes report.
    button->Setup("shop", false, "shop_gems");
    button->Initialize();
    EXPECT_EQ(button->_pButton(), Find<Button>());

    button->OnButtonShown();
    button->OnOtherUserAction("closed_shop");
    button->OnButtonGone();
    button->OnButtonShown();
    button->OnButtonPressed(collect);
    videos->pending(OK_SKIPPED);
    button->OnButtonPressed(collect);
    videos->pending(OK_COMPLETED);
    button->OnButtonGone();
    // The button is already gone, so this second call leaves no note.
    button->OnButtonGone();

    EXPECT_THAT(results, ElementsAre(OK_SKIPPED, OK_COMPLETED));
    // Both presses count, also the one whose video was skipped.
    EXPECT_EQ(Store::GetInt("RVABC_shop"), 2);
    // The last note has two spaces because no other action was named: the format still writes the
    // space after PRESS, and Add puts another before the id.
    EXPECT_THAT(notes->notes, ElementsAre("shown shop_gems", "gone OTHER closed_shop shop_gems", "shown shop_gems",
                                          "started shop_gems", "incomplete shop_gems", "started shop_gems",
                                          "rewarded shop_gems", "complete shop_gems", "gone PRESS  shop_gems"));
}

TEST(InterstitialGate, KeepsItsCountsAndDelaysAcrossRestartsAndDays)
{
    const auto start = [](ServicesRun& run, double hoursLater) {
        // The clock moves before the job starts, so the facade already sees the later time when it
        // reads its saved counts.
        Clock::MoveWallClock(TimeSpan::FromHours(hoursLater));
        run.StartJob(SHIPPED_ADS);
        // Two interstitials per session and three per day. The first run shows two and meets the
        // session limit, the second shows one and meets the limit of the day, and the third, a day
        // later, may show again.
        AdFacade::_pInstance()->ProcessConfigData(Json::Parse(R"({"ADF_IPSM": 2, "ADF_IPDM": 3})"));
    };
    const auto reason = [] { return AdFacade::_pInstance()->_pInterstitialBlockedReason(); };
    const auto waitAndShow = [&](ServicesRun& run) {
        EXPECT_EQ(reason(), Reason::DELAY);
        // One step past the delay, which applies after a start as well as after each interstitial.
        Clock::MoveWallClock(TimeSpan::FromSeconds(301));
        EXPECT_TRUE(AdFacade::_pInstance()->CheckShowInterstitial("interstitial"));
        run.Step(5);
    };
    Restarts restarts;
    restarts.Run([&] {
        ServicesRun run(restarts.Folder());
        start(run, 0);
        EXPECT_EQ(reason(), Reason::NOT_ACTIVATED);
        // Done in the first run only; the later runs rely on the activation having been saved.
        AdFacade::_pInstance()->ActivateInterstitials();
        waitAndShow(run);
        waitAndShow(run);
        EXPECT_EQ(reason(), Reason::PER_SESSION_COUNT);
    });
    restarts.Run([&] {
        ServicesRun run(restarts.Folder());
        start(run, 2);
        waitAndShow(run);
        EXPECT_EQ(reason(), Reason::PER_DAY_COUNT);
    });
    restarts.Run([&] {
        ServicesRun run(restarts.Folder());
        start(run, 24);
        waitAndShow(run);
        AdFacade::OnBeginFtue(&run);
        EXPECT_EQ(reason(), Reason::FTUE_ACTIVE);
        AdFacade::OnEndFtue(&run);
        // Close to the largest float, so adding it to a time must not overflow into the past. Even
        // 1000 days, 86.4 million seconds, do not use it up.
        AdFacade::_pInstance()->DelayNextInterstitial(3e38f);
        Clock::MoveWallClock(TimeSpan::FromDays(1000));
        EXPECT_EQ(reason(), Reason::DELAY);
    });
}
