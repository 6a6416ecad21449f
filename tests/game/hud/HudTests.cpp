/*
 * Checks the HUD's counters, clock, flying coins and gull, and the overlays that cover it. The
 * tests change the balances or raise the park's events, let world time pass and then look at the
 * visible texts, the offered buttons or the movers in flight. Many of them sample just before and
 * just after an animation should end, so the durations passed here depend on those of the screens.
 */
#include "game/ui/ScreenOverlayRequests.h"
#include "game/ui/day/ScreenOverlayReports.h"
#include "game/ui/day/ScreenOverlaySceneFader.h"
#include "game/ui/hud/GemExplosion.h"
#include "game/ui/hud/HudGems.h"
#include "game/ui/hud/HudMoney.h"
#include "game/ui/hud/ScreenLayerEffects.h"
#include "game/ui/hud/ScreenLayerGully.h"
#include "game/ui/toolkit/UIMover.h"
#include "platform/ui/Box.h"
#include "platform/ui/Group.h"
#include "tests/game/hud/ScreenedPark.h"

using namespace Velmor;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class Hud : public testing::Test, public ScreenedPark {};

TEST_F(Hud, ShowsTheBalancesFromTheStartAndAnIncreaseOnlyOnceItHasRisen)
{
    EXPECT_EQ(Find<HudGems>()->Owner().Find("Value")->GetComponent<Label>()->Text(),
              fmt::format("{}", CurrencyController::_pGems()));
    CurrencyController::AddMoney(1400);
    // At 1.3 s the old balance of 100 and the increase stand side by side. A second later they
    // have merged into 1,500.
    Pass(1.3);
    EXPECT_THAT(Texts(), IsSupersetOf({"100", "1,400"}));
    Pass(1);
    EXPECT_THAT(Texts(), Contains("1,500"));
    EXPECT_THAT(Texts(), Not(Contains("1,400")));
}

TEST_F(Hud, AnIncreaseNeverCoversTheBalanceOrItsBoostWhileItShows)
{
    const SceneObject& money = Find<HudMoney>()->Owner();
    const Handle<SceneObject> increase = money.Find("Increase/Added");
    const Handle<Group> fade = increase->GetComponent<Group>();
    CurrencyController::AddMoney(25800);
    int shown = 0;
    // Samples 2.5 s in steps of 0.05 s, because an overlap could last for a moment only.
    for (float seconds = 0; seconds < 2.5f; seconds += 0.05f) {
        Pass(0.05);
        // A hidden or fully transparent increase covers nothing, so its rectangle does not matter.
        if (!increase->IsActiveInHierarchy() || fade->Alpha() == 0)
            continue;
        ++shown;
        for (const char* covered : {"Value", "Boost"}) {
            EXPECT_FALSE(increase->GetComponent<Box>()->ScreenRect().Overlaps(
                money.Find(covered)->GetComponent<Box>()->ScreenRect()))
                << covered << " at " << seconds << " s";
        }
    }
    // Keeps the test from passing on nothing: the increase must have been visible in more than 20
    // samples, about a second.
    EXPECT_GT(shown, 20);
}

TEST_F(Hud, APurchaseDuringAnIncreaseIsNotUndoneOnTheCounter)
{
    CurrencyController::AddMoney(50);
    Pass(0.5);
    // Comes while the counter is still rising to 150. The end of that animation must not write 150
    // over the real balance of 100 + 50 - 33 = 117.
    CurrencyController::DeductMoney(33);
    Pass(2);
    EXPECT_THAT(Texts(), Contains("117"));
}

TEST_F(Hud, StaysHiddenUntilTheClosedParkOpens)
{
    ParkManager::SwitchState(EParkState::CLOSED);
    ParkManager::_OnParkClose.Raise();
    // The end of an interaction must not bring the HUD back while the park is closed.
    InteractionManager::_OnInteractableEnd.Raise();
    EXPECT_FALSE(IsOffered("MAP_HUD_BTN"));
    EXPECT_TRUE(StepUntil([] { return IsOffered("MAP_HUD_BTN"); }));
    EXPECT_NE(ParkManager::_pState(), EParkState::CLOSED);
}

TEST_F(Hud, TheClockAnnouncesADayEventForAWhileAndOpensTheSchedule)
{
    ParkManager::_OnStaticEventStart.Raise({._event = EStaticEvent::LAST_VISITOR, ._title = "Last bus"});
    // The same event without a title follows at once and must not wipe out the announcement that
    // is showing.
    ParkManager::_OnStaticEventStart.Raise({._event = EStaticEvent::LAST_VISITOR});
    Pass(3.9);
    // Both elements of the braced list must have one type, so the literal is wrapped to match the
    // formatted text.
    EXPECT_THAT(Texts(), IsSupersetOf({std::string("Last bus"), fmt::format("09:{:02}", ParkManager::GetMinutes())}));
    Pass(0.2);
    EXPECT_THAT(Texts(), Not(Contains("Last bus")));

    Press("HUD_SCHEDULE_BTN");
    EXPECT_THAT(Texts(), Contains("???").Times(1));
}

TEST_F(Hud, CoinsStopWhenThePoolIsEmptyAndAllComeBack)
{
    int arrivals = 0;
    // Asks for 1000 coins so that the pool sets the limit, and returns how many are flying. The
    // count is right only when no earlier coins are left.
    const auto burst = [&] {
        ScreenLayerEffects::_pInstance()->CreateCurrencyMovers(1000, Vec3(0), HudMoney::_pMoverDestination(),
                                                               ECurrencyType::MONEY, 1, 0.25f, [&] { ++arrivals; });
        return std::ssize(Scenes::FindComponents<UIMover>());
    };
    const auto poolSize = burst();
    EXPECT_GE(poolSize, 50);
    Pass(3);
    EXPECT_EQ(arrivals, poolSize);
    // An equal second burst shows that each coin went back to the pool after its arrival.
    EXPECT_EQ(burst(), poolSize);
}

TEST_F(Hud, GemsBurstOnlyWhileTheHudShows)
{
    LoadScene("- {name: Burst, GemExplosion: {_startRect: .}}");
    Find<GemExplosion>()->Begin();
    EXPECT_EQ(Scenes::FindComponents<UIMover>().size(), 25u);
    // Lets the first 25 gems land, since the last check expects no movers at all.
    Pass(2);

    ScreenHelper::CloseAllScreens();
    Find<GemExplosion>()->Begin();
    // Showing the HUD again must not release the burst that was refused while it was hidden.
    ScreenHelper::ShowScreen(ScreenHud::_pInstance(), false);
    EXPECT_TRUE(Scenes::FindComponents<UIMover>().empty());
}

TEST_F(Hud, TheGullWaitsUnderAnOverlayAndEndsItsFlightUnlessCaught)
{
    const Handle<ScreenLayerGully> layer = ScreenLayerGully::_pInstance();
    int flights = 0;
    layer->ToggleGullyActive(true, false, [&] { ++flights; });
    Press("HUD_SCHEDULE_BTN");
    // Far longer than a flight needs to begin, so a count of 0 means that the overlay holds the
    // gull back.
    Pass(60);
    EXPECT_EQ(flights, 0);
    Press("SCHEDULE_CLOSE_BTN");
    EXPECT_TRUE(StepUntil([&] { return flights == 1; }, 60));
    EXPECT_FALSE(layer->_pIsShowing());

    layer->ToggleGullyActive(true, false, [&] { ++flights; });
    Pass(1);
    Press("GULLY_BTN");
    Pass(60);
    // A caught gull does not report the end of its flight, so the count stays at 1.
    EXPECT_EQ(flights, 1);
}

TEST_F(Hud, TheReportShowsWhatTheDayGainedWhileAnyoneRequestsIt)
{
    ScreenOverlayRequests requests(ScreenOverlayReports::_pInstance());
    ParkManager::_pParkRating(15);
    requests.RequestState(true, "day", 0, true);
    requests.RequestState(true, "lesson", 0, true);
    // The day lets go, but the lesson still requests the report, so it stays open.
    requests.RequestState(false, "day", 0, true);
    // The matcher needs two separate texts of "15", the rating and its gain. By SmallPark's prices
    // a ticket costs 10 + 3 * 2 = 16 at that rating, 6 more than before.
    EXPECT_THAT(Texts(), IsSupersetOf({"15", "15", "16", "6"}));

    requests.RequestState(false, "lesson", 0, true);
    Pass(0.5);
    EXPECT_FALSE(ScreenOverlayReports::_pInstance()->_pIsShowing());
}

TEST_F(Hud, TheNightsFaderClosesItselfOnceClear)
{
    const Handle<ScreenOverlaySceneFader> fader = ScreenOverlaySceneFader::_pInstance();
    ScreenHelper::ShowScreen(fader, true);
    const Tween black = fader->FadeToBlack();
    ASSERT_TRUE(StepUntil([&] { return black.IsDone(); }, 0.6));
    fader->FadeToClear();
    Pass(0.4);
    // Still showing at 0.4 s and closed at 0.6 s: the fader waits for the end of the fade instead
    // of closing when it starts.
    EXPECT_TRUE(fader->_pIsShowing());
    Pass(0.2);
    EXPECT_FALSE(fader->_pIsShowing());
}
