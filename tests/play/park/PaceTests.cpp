/*
 * Measures how fast the bot gets through the game, in seconds of game time, and holds that against
 * set limits. One test plays from several seeds and notes when the lessons end, when two further
 * parks are unlocked and how long the player was left with nothing to do. The other sends the bot
 * to each park in turn and lists what is still short of its top level there. Both sample the game
 * in a callback that runs during play, keep their findings in locals that it captures, and judge
 * them once play is over. A last test pins the wording of the message for a park that was not
 * reached.
 */
#include "game/park/areas/Area.h"
#include "game/park/areas/data/AreaItemData.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/tutorial/FtueController.h"
#include "platform/content/ContentNode.h"
#include "tests/support/Game.h"
#include "tests/support/Parks.h"
#include "tools/playtest/bot/Bot.h"
#include "tools/playtest/bot/Chores.h"

#include <iostream>

using namespace Velmor;

namespace Velmor {
// Stands in the named namespace rather than the unnamed one below, so that GoogleTest finds it
// through the parameter's type and prints a name.
void PrintTo(EPark park, std::ostream* out)
{
    *out << EnumName(park);
}
} // namespace Velmor

namespace {

constexpr double MINUTE = 60, HOUR = 3600;
constexpr double LOOK_SECONDS = 0.25;

/// The longest stretch that began within the first `seconds` in which the player had nothing to buy, collect or claim.
class Lull {
public:
    explicit Lull(double seconds) : _until(seconds) {}

    void Look(double seconds)
    {
        // A stretch counts by its start, not its end. With a limit of 1800 s, one from 1790 to
        // 1900 counts as 110; the last busy time is then 1900, and every later look returns here.
        if (_lastBusy > _until)
            return;
        const std::vector<std::string_view> waiting = Playtest::Chores::Waiting();
        // The last busy time stays as it is while nothing waits, so the stretch is measured at the
        // look that finds something again.
        if (waiting.empty())
            return;
        if (seconds - _lastBusy > longest) {
            longest = seconds - _lastBusy;
            from = _lastBusy;
            endedBy = waiting.front();
        }
        _lastBusy = seconds;
    }

    double longest = 0;
    double from = 0;
    std::string endedBy;

private:
    double _until;
    double _lastBusy = 0;
};

bool IsDone(EModuleType lesson)
{
    // A lesson that is listed as completed but is still the active one does not count as done.
    return FtueController::_pCompletedModules().Contains(static_cast<int>(lesson)) &&
           FtueController::_pActiveModuleType() != lesson;
}

/// The items below their top level, and the areas that are not built, in the park that is open.
std::vector<std::string> Unfinished()
{
    std::vector<std::string> unfinished;
    for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
        if (!area->_pIsUnlocked())
            unfinished.push_back(area->_pId());
        // Items are gone through in unbuilt areas as well, so one such area can add several
        // entries besides its own.
        for (const Handle<AreaItemBase>& item : area->_pAreaItems())
            if (item->HasUpgrades() && !item->_pIsMaxLevel())
                unfinished.push_back(
                    fmt::format("{} {}/{}", item->_pRuntimeData()->ID, item->_pLevel(), item->_pMaxLevel()));
    }
    return unfinished;
}

/// The folder of a park's own records, as the first area of its visit order in data/parks.yaml names it.
std::string RecordsOf(EPark park)
{
    for (const Platform::ContentNode& record : Platform::ContentNode::Load("data/parks")["_parkInfo"].Items())
        if (record["_park"].As<EPark>() == park)
            for (const Platform::ContentNode& area : record["_areaVisitOrder"].Items()) {
                const std::string path = area.As<std::string>();
                // Keeps the last slash: data/ocean_bay/x gives data/ocean_bay/. For a path without
                // one, rfind returns npos, which wraps to 0 when 1 is added, and the result is
                // empty.
                return path.substr(0, path.rfind('/') + 1);
            }
    // Reached when the park has no record or its visit order is empty.
    return "data/";
}

/// Where the bot stands, short of a park, and what that park asks of a player who buys it.
std::string WhyTheBotIsNotIn(EPark park, const Game& game)
{
    const EPark here = GameController::_pCurrentPark();
    const ParkData::ParkInfo* wanted = GameData::_pParkData()->GetParkInfo(park);
    const ParkData::ParkInfo* current = GameData::_pParkData()->GetParkInfo(here);
    // Both records are read through their pointers below, so either one missing ends in this
    // shorter message.
    if (!wanted || !current)
        return fmt::format("{} or {} has no record in data/parks.yaml", EnumName(park), EnumName(here));
    // The arguments are picked by position, and {0} and {3} appear more than once, so an argument
    // added in the middle shifts the numbers after it. The day is the completed days plus one, so
    // a game that has completed none is on day 1.
    return fmt::format(
        "the bot did not reach {0} in {1:.1f} h of play: on day {2} it stood in {3}, at a rating of {4} of {5} with "
        "{6:.0f} money, and {0} costs {7:.0f} once {8} has a rating of {9}. Look at {0}'s price and the rating that it "
        "needs, in data/parks.yaml, and at how fast {3} earns and rates: its prices, tickets and visitors there and in "
        "{10}",
        EnumName(park), game.Seconds() / HOUR, ParkManager::_pNumDaysCompleted() + 1, EnumName(here),
        ParkManager::_pParkRating(), current->_maxParkRating, CurrencyController::GetMoney(), wanted->_cost,
        EnumName(wanted->_requiredPark), wanted->_requiredParkRating, RecordsOf(here));
}

class APlayersPace : public testing::TestWithParam<uint64_t> {};
class EveryPark : public testing::TestWithParam<EPark> {};

} // namespace

TEST_P(APlayersPace, IsThatOfTheDesign)
{
    Game game({.seed = GetParam()});
    Lull lull(30 * MINUTE);
    std::optional<double> lessons, rainforest, arctic;
    // Writes a time only once; later looks leave the first one alone.
    const auto note = [&](std::optional<double>& when, bool isReached) {
        if (!when && isReached)
            when = game.Seconds();
    };
    // One interval below zero, so that a call at 0 s already looks.
    double lastLook = -LOOK_SECONDS;
    Playtest::PlayLikeAPlayer(game, 11 * HOUR, [&] {
        // Between looks the callback only repeats its last answer, which keeps the scans to about
        // four per second of game time.
        if (game.Seconds() < lastLook + LOOK_SECONDS)
            return arctic.has_value();
        lastLook = game.Seconds();
        lull.Look(lastLook);
        note(lessons, IsDone(EModuleType::STAR_SHOW_PERFORM) && IsDone(EModuleType::CONCESSION_STANDS));
        note(rainforest, GameController::IsParkUnlocked(EPark::RAINFOREST));
        note(arctic, GameController::IsParkUnlocked(EPark::ARCTIC_ICE));
        return arctic.has_value();
    });
    // Printed ahead of the checks, so the figures are there for a failed run too. A milestone that
    // was not reached goes in as -1 s and shows as -0.0 min or -0.00 h.
    std::cout << fmt::format(
        "Seed {}: at most {:.0f} s with nothing to do, from {:.0f} s; lessons done after {:.1f} min, "
        "Rainforest bought after {:.2f} h, Arctic Ice after {:.2f} h\n",
        GetParam(), lull.longest, lull.from, lessons.value_or(-1) / MINUTE, rainforest.value_or(-1) / HOUR,
        arctic.value_or(-1) / HOUR);

    EXPECT_LE(lull.longest, 90) << "from " << lull.from << " s until " << lull.endedBy;
    // Has to come before the checks below, which read the three optionals without testing them.
    ASSERT_TRUE(lessons && rainforest && arctic) << game.State().Dump();
    EXPECT_LE(*lessons, 25 * MINUTE);
    EXPECT_THAT(*rainforest, testing::AllOf(testing::Ge(1 * HOUR), testing::Le(3 * HOUR)));
    EXPECT_THAT(*arctic, testing::AllOf(testing::Ge(4 * HOUR), testing::Le(10 * HOUR)));
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, APlayersPace, testing::Values(1, 2, 3));

TEST_P(EveryPark, HasEveryItemAtItsTopLevelWithinSixHoursOfTheBotsArrival)
{
    const EPark park = GetParam();
    Game game;
    std::optional<double> arrival;
    double lastLook = -1;
    bool isOver = false;
    Playtest::PlayLikeAPlayer(
        game, 16 * HOUR,
        [&] {
            // Time spent in other parks on the way is not looked at, so the arrival is set by the
            // first look inside the wanted park.
            if (isOver || game.Seconds() < lastLook + 1 || !ParkManager::_pIsInitialised() ||
                GameController::_pCurrentPark() != park)
                return isOver;
            lastLook = game.Seconds();
            arrival = arrival.value_or(lastLook);
            // An arrival at 7200 s is over once a look falls past 28800 s, or earlier when nothing
            // is left unfinished. The time is tested first, which spares the scan when it has run
            // out.
            isOver = lastLook > *arrival + 6 * HOUR || Unfinished().empty();
            return isOver;
        },
        park);
    // Stops here without an arrival, as the lines below dereference it.
    ASSERT_TRUE(arrival) << WhyTheBotIsNotIn(park, game) << ".\nThe game as it stood: " << game.State().Dump();
    std::cout << fmt::format("{}: arrived after {:.2f} h, {} things short of their top level {:.2f} h later\n",
                             EnumName(park), *arrival / HOUR, Unfinished().size(), (game.Seconds() - *arrival) / HOUR);

    // The list is built anew from the park that is open when play ends.
    EXPECT_THAT(Unfinished(), testing::IsEmpty()) << fmt::format(
        "{} is short of its top level {:.1f} h after the bot arrived: look at the prices of these in {}, "
        "and at how fast the park earns, in data/parks.yaml",
        EnumName(park), (game.Seconds() - *arrival) / HOUR, RecordsOf(park));
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

// The generator names each case after its park, where GoogleTest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(Parks, EveryPark, testing::ValuesIn(Parks::All()),
                         [](const auto& park) { return std::string(EnumName(park.param)); });

// A park that the bot does not reach is named with where the bot stands, what the park asks, and where its records are.
TEST(ABotShortOfAPark, IsToldWhereItStandsAndWhatTheParkAsks)
{
    Game game;
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsInitialised(); }));
    const EPark first = GameController::FIRST_PARK;
    const ParkData::ParkInfo& next = *GameData::_pParkData()->GetParkInfo(Parks::ToBuy().front());
    // A game that has just started still stands in the first park, so the message has to name that
    // park and close with its folder. It ends without a full stop, which the assertion in the test
    // above adds itself.
    EXPECT_THAT(WhyTheBotIsNotIn(next._park, game),
                testing::AllOf(
                    testing::HasSubstr(fmt::format("it stood in {}, at a rating of", EnumName(first))),
                    testing::HasSubstr(fmt::format("{} costs {:.0f} once {} has a rating of {}", EnumName(next._park),
                                                   next._cost, EnumName(next._requiredPark), next._requiredParkRating)),
                    testing::EndsWith(" in data/ocean_bay/")));
}
