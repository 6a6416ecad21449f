/*
 * Checks timed events, timers and the clock that follows a web server, both within a run and
 * across restarts. Dive owns a timed event and counts its completions, while TimedEventController
 * keeps the running events and their expiry times in the save data, matched to owners by id.
 * Restarts runs blocks one after another on a shared folder, so a later block sees what an earlier
 * one saved. InternetTimeTest serves chosen Date headers from a local server and measures how far
 * the clock is moved by them.
 */
#include "engine/lifecycle/LifecycleHooks.h"
#include "engine/lifecycle/time/SafeTimer.h"
#include "engine/lifecycle/time/TimedEventController.h"
#include "tests/engine/lifecycle/AppRun.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Restarts.h"

using namespace BrellowEngine;

namespace {

using Events = TimedEventController;

struct Dive final : Tracked, ITimedEvent {
    explicit Dive(std::string id = "dive") : id(std::move(id)) {}
    std::string _pTimedEventId() const override { return id; }
    void Listen()
    {
        // The owner is passed along with the handler, which captures this. An event that falls due
        // after the Dive is gone must therefore not call it.
        RegisterTimedEvent(this, {this, [this] { ++completions; }});
    }

    std::string id;
    int completions = 0;
};

void StoreEvents(std::string_view json)
{
    // Writes to the place the controller loads from, so it has to be called before the first use
    // of Events in a test.
    SaveDataFacade::SetString("D", json, SaveDataFacade::FindOrCreateSaveDataGroup("TEC"));
}

TEST_F(AppTest, ATimedEventCanBeMovedAndCompletesOnce)
{
    Dive dive;
    dive.Listen();
    // Adding time to an event that is not running starts it with that time. The StartEvent that
    // follows does not restart it, so the result is 60 + 30 = 90 seconds and the 5 is ignored.
    Events::AddToEventTime(&dive, 60);
    Events::StartEvent(&dive, 5);
    Events::AddToEventTime(&dive, 30);
    EXPECT_EQ(Events::GetRemainingTimeFormatted(&dive), "1m 30s");

    // Leaves 2 of the 90 seconds: nothing is due after 1.5, and the event completes during the
    // next 2. Forcing it to finish after that must not complete it again.
    Events::DeductFromEventTime(&dive, 88);
    Pass(1.5);
    EXPECT_EQ(dive.completions, 0);
    Pass(2);
    Events::ForceEventFinished(&dive);
    EXPECT_EQ(dive.completions, 1);
    EXPECT_EQ(Events::GetRemainingTimeFormatted(&dive), "0s");

    // Far more seconds than a date can hold, so the expiry is held at the latest date instead of
    // overflowing.
    Events::StartEvent(&dive, 1e300);
    EXPECT_EQ(Events::EditorGetEventExpiryByIndex(0), DateTime::Max().WholeSeconds());
    Events::ForceEventFinished(&dive);
    EXPECT_EQ(dive.completions, 2);
}

TEST_F(AppTest, ATimedEventWaitsForAnOwnerThatIsGone)
{
    {
        Dive unloaded;
        unloaded.Listen();
        Events::StartEvent(&unloaded, 1);
    }
    Pass(3);

    Dive reloaded;
    EXPECT_TRUE(Events::IsEventActive(&reloaded));
    reloaded.Listen();
    Step();
    EXPECT_EQ(reloaded.completions, 1);
}

TEST_F(AppTest, ASecondControllerLeavesRunningEventsAlone)
{
    Dive saved("saved"), unsaved("unsaved");
    saved.Listen();
    Events::StartEvent(&saved, 2);
    // The save falls between the two starts on purpose. A second controller that loaded the saved
    // events over the running ones would lose the unsaved one.
    SaveDataFacade::Save();
    unsaved.Listen();
    Events::StartEvent(&unsaved, 2);

    Add<TimedEventController>();
    Pass(3);
    EXPECT_EQ(saved.completions, 1);
    EXPECT_EQ(unsaved.completions, 1);
}

TEST(TimedEvents, RunOnAcrossARestart)
{
    Restarts restarts;
    restarts.Run([&] {
        AppRun run(restarts.Folder());
        Dive brief("brief"), lengthy("lengthy"), idle("idle");
        Events::StartEvent(&brief, 60);
        Events::StartEvent(&lengthy, 7200);
        idle.Listen();
        run.Step();
    });
    restarts.Run([&] {
        AppRun run(restarts.Folder());
        // An hour passes between the runs. The 60 second event is long due and completes once its
        // owner listens; the other has 7200 - 3600 = 3600 seconds left, give or take the time the
        // test itself takes.
        Clock::MoveWallClock(TimeSpan::FromHours(1));
        Dive brief("brief"), lengthy("lengthy");
        brief.Listen();
        lengthy.Listen();
        run.Step();
        EXPECT_EQ(brief.completions, 1);
        EXPECT_NEAR(Events::GetRemaingEventTime(&lengthy).TotalSeconds(), 3600, 1);
        // The idle event was registered in the first run and not in this one, so the third
        // registration comes from the save data.
        EXPECT_EQ(Events::EditorGetStats()._registered, 3);
    });
}

TEST(TimedEvents, AControllerInTheFirstSceneKeepsTheSavedEvents)
{
    Restarts restarts;
    // The first run starts the event and the second must find it and save again. The third shows
    // that this second save did not write an emptied store.
    for (int run = 0; run < 3; ++run) {
        restarts.Run([&] {
            AppRun app(restarts.Folder());
            // As in the boot scene: the controller wakes before the first open loads the save data.
            app.LoadScene("- {name: Application, TimedEventController: {}}");
            app.Step();
            Dive lengthy("lengthy");
            if (run == 0)
                Events::StartEvent(&lengthy, 7200);
            EXPECT_TRUE(Events::IsEventActive(&lengthy)) << "run " << run;
            SaveDataFacade::Save();
        });
    }
}

TEST_F(AppTest, ABadExpiryIsDueAndSparesTheOtherEvents)
{
    const std::string stored =
        R"({"_eventItems":[{"_id":"bad","_expiryDateTimeStr":"soon","_hasExpired":false,"_isActive":true},)"
        R"({"_id":"good","_expiryDateTimeStr":"2999-01-02 03:04:05","_hasExpired":false,"_isActive":true}]})";
    // Reading and writing gives the same text, even for an expiry that is not a date.
    EXPECT_EQ(TimedEventSystem::FromJson(stored)->ToJson(), stored);

    StoreEvents(stored);
    Dive bad("bad"), good("good");
    bad.Listen();
    good.Listen();
    Step();
    EXPECT_EQ(bad.completions, 1);
    EXPECT_TRUE(Events::IsEventActive(&good));
}

TEST_F(AppTest, DamagedEventsGiveAnEmptyStoreThatWorks)
{
    // The text breaks off in the middle of an item. That costs one logged error, after which the
    // controller starts with no events and accepts new ones.
    StoreEvents(R"({"_eventItems":[{"_id")");
    Dive dive;
    Events::StartEvent(&dive, 5);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("[TimedEventController] Load")));
    EXPECT_EQ(Events::GetAllActiveEvents().size(), 1u);
}

TEST_F(AppTest, RemainingTimeIsShortAndLocalised)
{
    // Once there are days the seconds are dropped, so 86430, a day and 30 seconds, gives 1d. Parts
    // that are zero are left out unless nothing else remains, as for 0.4 seconds. A negative span
    // carries its sign on every part.
    const std::pair<double, const char*> cases[] = {{2 * 86400 + 5 * 3600 + 7, "2d 5h"},
                                                    {86430, "1d"},
                                                    {3600, "1h"},
                                                    {200, "3m 20s"},
                                                    {0.4, "0s"},
                                                    {-90, "-1m -30s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Events::TimeSpanFormattedString(TimeSpan::FromSeconds(seconds)), text);

    // Returns what follows the first 15 characters of the key, so the expected text shows which
    // unit was asked for. A shorter key would make substr throw.
    LifecycleHooks::getLocalisedText = [](std::string_view key) { return std::string(key.substr(15)); };
    Events::EnsureInstance();
    EXPECT_EQ(Events::TimeSpanFormattedString(TimeSpan(1, 2, 3)), "1HOURS 2MINS 3SECS");
}

TEST_F(AppTest, ASafeTimerCountsOpenTimeAndAdsOnly)
{
    // The first flag starts the timer paused, the second keeps time spent in a full screen ad from
    // counting.
    SafeTimer plain("plain", false, false), strict("strict", false, true), paused("paused", true, false);
    // The timers must go on counting when game time is stopped. The 120 frames of the next step
    // come to 2 seconds.
    Clock::SetTimeScale(0);
    Step(120);
    Away(500);
    LifecycleHooks::isShowingFullScreenAd = [] { return true; };
    Away(120);
    // A device clock that was set back must not take time off. So plain has 2 + 120 = 122 seconds,
    // strict has 2, and the 500 seconds away without an ad count for neither.
    Away(-60);

    EXPECT_NEAR(plain._pTimeSecs(), 122, 0.1);
    EXPECT_NEAR(strict._pTimeSpan().TotalSeconds(), 2, 0.1);
    EXPECT_EQ(paused._pTimeSecs(), 0);
    // Resetting with true also leaves the timer paused, so the next ten frames add nothing.
    plain.Reset(true);
    Step(10);
    EXPECT_EQ(plain._pTimeSecs(), 0);
}

TEST_F(AppTest, ASafeTimerGainsOnlyTheAdWhileTheGameHoldsTheCloseTimeBack)
{
    SafeTimer timer("timer", false, false);
    // While the game has not handled its first open, the 500 seconds away must not leak into the
    // timer along with the ad. The two frames before them are small enough to fit the tolerance.
    LifecycleHooks::hasGameHandledFirstOpen = [] { return false; };
    Step(2);
    Away(500);
    LifecycleHooks::isShowingFullScreenAd = [] { return true; };
    Away(120);
    EXPECT_NEAR(timer._pTimeSecs(), 120, 0.1);
}

TEST(SafeTimer, KeepsItsTimeAndItsPauseAcrossARestart)
{
    Restarts restarts;
    restarts.Run([&] {
        AppRun run(restarts.Folder());
        SafeTimer timer("Daily Bonus", false, false);
        run.Pass(3);
        timer.Pause();
        SaveDataFacade::Save();
    });
    restarts.Run([&] {
        AppRun run(restarts.Folder());
        // A space and an underscore in the name lead to the same saved timer. The saved pause also
        // wins over the flag given here, so the second that passes is not added to the 3.
        const SafeTimer timer("Daily_Bonus", false, false);
        run.Pass(1);
        EXPECT_NEAR(timer._pTimeSecs(), 3, 0.1);
    });
}

class InternetTimeTest : public WorldTest {
protected:
    void Serve(std::string date) { server.On("/", {.headers = {{"Date", std::move(date)}}}); }
    void ServeHoursAhead(int hours) { Serve(Clock::UtcNow().AddHours(hours).ToString(DateTime::HttpPattern)); }
    // Zero as long as no server time is known, since the fallback is then the local clock. An HTTP
    // date has whole seconds, so tests compare with a tolerance of 0.001 hours, or 3.6 seconds.
    static double HoursAhead() { return (InternetTime::_pFallbackNow() - Clock::Now()).TotalHours(); }

    void RunStartUpJob(std::string_view settings)
    {
        RegisterLifecycleTypes();
        // The braces are doubled for fmt. The settings land inside the braces of the component, so
        // they must be given as YAML pairs such as "_initWaitTimeout: 0".
        LoadScene(fmt::format("- {{name: Clock, InternetTime: {{_initType: INIT_FACADE, _serverUrl: '{}', {}}}}}",
                              server.Url("/"), settings));
        const auto clock = Find<InternetTime>();
        clock->OnStartInitialising();
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // to its own checks.
        ASSERT_TRUE(StepUntil([&] { return clock->OnUpdateInitialising() == InitialisationState::FINISHED; }));
    }

    LoopbackServer server;
};

TEST_F(InternetTimeTest, FollowsTheServerAndAsksAgainAfterAResume)
{
    ServeHoursAhead(1);
    RunStartUpJob("_initWaitTimeout: 0");
    Pass(5);
    EXPECT_NEAR(HoursAhead(), 1, 0.001);

    // A failed request must keep the offset learned earlier. Coming back from the background is
    // what triggers each new request here.
    server.On("/", {.status = 500});
    Away(1);
    ASSERT_TRUE(StepUntil([&] { return log.Has("[InternetTime] GetInternetTime: Error: "); }));
    EXPECT_NEAR(HoursAhead(), 1, 0.001);

    ServeHoursAhead(-3);
    Away(1);
    EXPECT_TRUE(StepUntil([] { return HoursAhead() < -2.9; }));
}

TEST_F(InternetTimeTest, ABadDateFinishesTheJobAndIsRetried)
{
    Serve("yesterday");
    // The job finishes although the date cannot be read. Until a good answer arrives, the fallback
    // runs with the local clock and the internet time is the earliest date; the retry after 2
    // seconds fits in the limit of 5.
    RunStartUpJob("_serverTimeSyncPeriodSecs: 2");
    EXPECT_EQ(HoursAhead(), 0);
    EXPECT_EQ(InternetTime::_pInternetNow(), DateTime::Min());

    ServeHoursAhead(1);
    EXPECT_TRUE(StepUntil(InternetTime::_pHasInternetTime, 5));
}

TEST_F(InternetTimeTest, ASilentServerDoesNotHoldUpTheStart)
{
    // The server accepts the request but does not answer, so the timeout alone can end the job.
    server.On("/", {.delivery = LoopbackServer::EDelivery::SILENCE});
    RunStartUpJob("_initWaitTimeout: 0.25");
    EXPECT_TRUE(log.Has("[InternetTime] Initialization timed out after 0.25 seconds"));
}

} // namespace
