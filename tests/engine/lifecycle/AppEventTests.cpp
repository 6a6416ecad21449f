/*
 * Drives simulated launches, absences, ads and quits, and checks which app and session events
 * follow and what times they report. Handlers append event names to one shared string, so both
 * order and repetition are compared at once. Tests that span launches run each launch through
 * Restarts on the same folder, so the later one sees what the earlier one stored.
 */
#include "engine/lifecycle/LifecycleHooks.h"
#include "engine/lifecycle/app/AppOpenCloseEvents.h"
#include "engine/lifecycle/app/AppSessionEvents.h"
#include "engine/lifecycle/app/FirstLaunchChecker.h"
#include "tests/engine/lifecycle/AppRun.h"
#include "tests/support/Restarts.h"

using namespace BrellowEngine;

namespace {

// Nothing here empties it, so an expected string covers everything recorded in the process so far.
std::string events;

void Record(OnDemandEvent& event, std::string name)
{
    // The name is captured by copy because the handler runs long after Record has returned. The ad
    // flag is read when the event fires, since it does not outlast the reopening.
    event.Add([name] { events += name + (AppOpenCloseEvents::_pClosedForPopup() ? "(ad) " : " "); });
}

void RecordSessions()
{
    Record(AppSessionEvents::_pOnBeginSession, "begin");
    Record(AppSessionEvents::_pOnEndSession, "end");
    Record(AppSessionEvents::_pOnResumeSession, "resume");
}

void WatchAd(World& world, double seconds)
{
    LifecycleHooks::isShowingFullScreenAd = [] { return true; };
    world.Away(seconds);
    // Emptied again so that the next absence counts as an ordinary one.
    LifecycleHooks::isShowingFullScreenAd = {};
}

TEST(AppOpenClose, AlternateAndMarkOnlyAnAbsenceForAnAd)
{
    {
        AppRun run;
        Record(AppOpenCloseEvents::_pOnAppOpen, "open");
        Record(AppOpenCloseEvents::_pOnAppClose, "close");
        run.Add<AppOpenCloseEvents>();
        run.Step();
        EXPECT_TRUE(run.log.Has("[AppOpenCloseEvents] Singleton instance already exists"));
        EXPECT_FALSE(AppOpenCloseEvents::_pHasAppClosedTime());

        run.Away(90);
        EXPECT_NEAR(AppOpenCloseEvents::_pAppClosedTimeSpan().TotalSeconds(), 90, 0.1);
        WatchAd(run, 5);
        EXPECT_FALSE(AppOpenCloseEvents::_pClosedForPopup());
        // Leaving the scope destroys the world while the hook still claims an ad. The final close
        // is expected without the mark, so quitting never counts as an ad break.
        LifecycleHooks::isShowingFullScreenAd = [] { return true; };
    }
    EXPECT_EQ(events, "open close open close(ad) open(ad) close ");
}

TEST(AppOpenClose, ACloseWhileLoadingKeepsTheNightAway)
{
    Restarts restarts;
    restarts.Run([&] { AppRun(restarts.Folder()).Pass(3); });
    restarts.Run([&] {
        AppRun run(restarts.Folder());
        Clock::MoveWallClock(TimeSpan::FromHours(8));
        LifecycleHooks::hasGameHandledFirstOpen = [] { return false; };
        run.Pass(2);
        // This close comes before the game has handled the open, so it must not replace the 8
        // hours with 10 seconds. The open length adds the 3 seconds of the first run to the 2 of
        // this one.
        run.Away(10);
        EXPECT_NEAR(AppOpenCloseEvents::_pAppClosedTimeSpan().TotalHours(), 8, 0.01);
        EXPECT_NEAR(AppOpenCloseEvents::_pAppOpenLength(), 5, 0.1);

        LifecycleHooks::hasGameHandledFirstOpen = [] { return true; };
        run.Away(10);
        EXPECT_NEAR(AppOpenCloseEvents::_pAppClosedTimeSpan().TotalSeconds(), 10, 0.1);
    });
}

TEST_F(AppTest, OnlyALongAbsenceBeginsANewSession)
{
    RecordSessions();
    Step();
    EXPECT_TRUE(AppSessionEvents::_pHasAlreadyBegunNewSession());
    Away(599);
    EXPECT_TRUE(AppSessionEvents::_pHasAlreadyResumedOldSession());
    // 700 seconds is past the limit that lies between 599 and 601, yet an ad absence adds no event
    // at all, not even a resume.
    WatchAd(*this, 700);
    Away(601);
    EXPECT_EQ(events, "begin resume end begin ");
}

TEST(AppSessions, AGlanceAwayWhileLoadingResumesTheSessionJustBegun)
{
    Restarts restarts;
    restarts.Run([&] { AppRun(restarts.Folder()).Pass(3); });
    restarts.Run([&] {
        AppRun run(restarts.Folder());
        RecordSessions();
        Clock::MoveWallClock(TimeSpan::FromHours(8));
        LifecycleHooks::hasGameHandledFirstOpen = [] { return false; };
        run.Pass(2);
        // The first end and begin come from the 8 hours away. This short absence only resumes,
        // although the night is still the reported closed time.
        run.Away(10);
        LifecycleHooks::hasGameHandledFirstOpen = [] { return true; };
        run.Away(601);
        EXPECT_EQ(events, "end begin resume end begin ");
    });
}

TEST_F(AppTest, ALateSubscriberCatchesUpOnTheOpenOnce)
{
    // The open has passed by the time the handlers are added, so begin is replayed to them, and
    // further steps do not repeat it.
    Step(2);
    RecordSessions();
    Step(2);
    EXPECT_EQ(events, "begin ");
}

TEST_F(AppTest, ASessionCountsEachOpenPeriodOnce)
{
    // Static, so the handler can still write to it if the event fires during fixture teardown,
    // after the locals of this body are gone.
    static float endedLength = 0;
    AppSessionEvents::_pOnEndSession.Add([] { endedLength = AppSessionEvents::_pEndSessionLength(); });
    Pass(10);
    Away(5);
    Pass(4);
    SaveDataFacade::Save();
    WatchAd(*this, 30);
    // Still 10: neither the save nor the ad absence has added the 4 seconds since the ordinary
    // close.
    EXPECT_NEAR(Store::GetFloat("SSFC_CSLN"), 10, 0.2);
    Pass(6);
    // 10 + 4 + 6 seconds open; the 5 and 30 seconds away are left out.
    EXPECT_NEAR(AppSessionEvents::_pSessionLength(), 20, 0.2);

    Away(1000);
    Pass(1);
    EXPECT_NEAR(endedLength, 20, 0.2);
    EXPECT_NEAR(AppSessionEvents::_pSessionLength(), 1, 0.2);
    EXPECT_NEAR(AppSessionEvents::_pAllSessionsLength(), 21, 0.2);
}

TEST(FirstLaunch, HoldsForTheWholeFirstRunAndNeverAgain)
{
    Restarts restarts;
    for (const bool isFirst : {true, false}) {
        restarts.Run([&] {
            World world(restarts.Folder());
            world.Add<FirstLaunchChecker>();
            // The second checker only reports an error and must not disturb the answer of the
            // first, in either run.
            world.Add<FirstLaunchChecker>();
            world.Step();
            EXPECT_EQ(FirstLaunchChecker::_pIsFirstLaunch(), isFirst);
            EXPECT_THAT(world.log.Errors(), testing::ElementsAre("[FirstLaunchChecker] Instance already exists"));
        });
    }
}

TEST_F(AppTest, AnOlderKeyProvesAnEarlierLaunch)
{
    // The value is 0 on purpose: the presence of the key decides, not what it holds.
    Store::SetInt("OLD", 0);
    LoadScene("- {name: Checker, FirstLaunchChecker: {_altCheckPlayerPrefsKey: OLD}}");
    EXPECT_FALSE(FirstLaunchChecker::_pIsFirstLaunch());
    EXPECT_FALSE(Store::Has("FLC_HDFL"));
}

} // namespace
