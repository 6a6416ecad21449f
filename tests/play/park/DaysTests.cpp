/*
 * Runs one game through ten park days and checks that money has grown at each hour event and that
 * no visitor stands still too long. The loop steps the game by a second, clears a prompt or the
 * day's reports when one is up, and then lets the warden compare each visitor with the sighting it
 * holds. The hour subscription counts in the meantime, and the standstills are judged after the
 * loop.
 */
#include "game/park/areas/Area.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/visitors/Character.h"
#include "game/progression/wallet/CurrencyController.h"
#include "tests/support/Game.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;

namespace {

/// Watches every visitor once a second.
class Warden {
public:
    void Look(double seconds)
    {
        std::map<int, Sighting> now;
        for (const auto& [id, visitor] : ParkManager::_pCharacterLookup()) {
            const Vec3 place = visitor->_pPosition();
            const auto last = _sightings.find(id);
            const EBehaviour behaviour = visitor->_pCurrentBehaviour();
            const bool isUnchanged = last != _sightings.end() && last->second.behaviour == behaviour &&
                                     Math::Distance(last->second.place, place) < 0.5f;
            // An unchanged visitor keeps its first sighting, so one still since 100 s and seen at
            // 107 s has stood for 7. Because the first place is kept too, slow drift adds up and
            // restarts the count at a distance of 0.5.
            now[id] = isUnchanged ? last->second : Sighting{place, behaviour, seconds};
            longestStandstill[behaviour] = std::max(longestStandstill[behaviour], seconds - now[id].since);
        }
        // Swapping in the new map forgets visitors who are gone, so an id that returns starts
        // afresh.
        _sightings = std::move(now);
    }

    /// In seconds, by what the visitor was doing.
    std::map<EBehaviour, double> longestStandstill;

private:
    struct Sighting {
        Vec3 place;
        EBehaviour behaviour{};
        double since = 0;
    };

    std::map<int, Sighting> _sightings;
};

} // namespace

TEST(TenDays, VisitorsComeSeeEverythingAndLeaveWhileMoneyComesInEveryHour)
{
    Game game;
    Playtest::Shortcuts::MarkLessonsDone();
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsInitialised(); }));
    Playtest::Shortcuts::BuyEverything(game);

    int hours = 0;
    double money = CurrencyController::GetMoney();
    const Subscription paid = ParkManager::_OnHour.Subscribe([&] {
        ++hours;
        // The exchange hands back the amount at the last hour while storing the present one, so
        // each hour is measured against the one before.
        EXPECT_GT(CurrencyController::GetMoney(), std::exchange(money, CurrencyController::GetMoney()));
    });
    Warden warden;
    while (ParkManager::_pNumDaysCompleted() < 10) {
        // Without this limit, a game whose days stop passing would loop forever.
        ASSERT_LT(game.Seconds(), 5000) << game.State().Dump();
        game.Wait(1);
        if (game.CanTap("RATE_CLOSE_BTN"))
            game.Tap("RATE_CLOSE_BTN");
        else if (ParkManager::_pIsDoingReports())
            game.Back();
        warden.Look(game.Seconds());
    }

    EXPECT_GE(hours, 80);
    using enum EBehaviour;
    const std::pair<EBehaviour, double> patience[] = {
        {WALK_TO_AREA, 3},     {EXIT_PARK, 3},         {WALK_THROUGH, 5},     {QUEUE, 10},
        {RUN_TO_EVENT, 30},    {QUEUE_ATTRACTION, 45}, {RIDE_ATTRACTION, 45}, {STAND_VIEWING_POINT, 60},
        {WATCH_STAR_SHOW, 60},
    };
    for (const auto& [behaviour, seconds] : patience) {
        // Checked first because the lookup below would add a missing behaviour with 0 seconds,
        // which passes.
        ASSERT_TRUE(warden.longestStandstill.contains(behaviour)) << "nobody was seen in " << EnumName(behaviour);
        EXPECT_LE(warden.longestStandstill[behaviour], seconds) << EnumName(behaviour);
    }
    // A pool that grows logs an error.
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}
