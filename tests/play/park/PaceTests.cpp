#include "game/park/areas/Area.h"
#include "game/park/areas/data/AreaItemData.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/tutorial/FtueController.h"
#include "tests/support/Game.h"
#include "tests/support/Parks.h"
#include "tools/playtest/bot/Bot.h"
#include "tools/playtest/bot/Chores.h"

#include <iostream>

using namespace Velmor;

namespace Velmor {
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
        if (_lastBusy > _until)
            return;
        const std::vector<std::string_view> waiting = Playtest::Chores::Waiting();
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
        for (const Handle<AreaItemBase>& item : area->_pAreaItems())
            if (item->HasUpgrades() && !item->_pIsMaxLevel())
                unfinished.push_back(
                    fmt::format("{} {}/{}", item->_pRuntimeData()->ID, item->_pLevel(), item->_pMaxLevel()));
    }
    return unfinished;
}

class APlayersPace : public testing::TestWithParam<uint64_t> {};
class EveryPark : public testing::TestWithParam<EPark> {};

} // namespace

TEST_P(APlayersPace, IsThatOfTheDesign)
{
    Game game({.seed = GetParam()});
    Lull lull(30 * MINUTE);
    std::optional<double> lessons, rainforest, arctic;
    const auto note = [&](std::optional<double>& when, bool isReached) {
        if (!when && isReached)
            when = game.Seconds();
    };
    double lastLook = -LOOK_SECONDS;
    Playtest::PlayLikeAPlayer(game, 11 * HOUR, [&] {
        if (game.Seconds() < lastLook + LOOK_SECONDS)
            return arctic.has_value();
        lastLook = game.Seconds();
        lull.Look(lastLook);
        note(lessons, IsDone(EModuleType::STAR_SHOW_PERFORM) && IsDone(EModuleType::CONCESSION_STANDS));
        note(rainforest, GameController::IsParkUnlocked(EPark::RAINFOREST));
        note(arctic, GameController::IsParkUnlocked(EPark::ARCTIC_ICE));
        return arctic.has_value();
    });
    std::cout << fmt::format(
        "Seed {}: at most {:.0f} s with nothing to do, from {:.0f} s; lessons done after {:.1f} min, "
        "Rainforest bought after {:.2f} h, Arctic Ice after {:.2f} h\n",
        GetParam(), lull.longest, lull.from, lessons.value_or(-1) / MINUTE, rainforest.value_or(-1) / HOUR,
        arctic.value_or(-1) / HOUR);

    EXPECT_LE(lull.longest, 90) << "from " << lull.from << " s until " << lull.endedBy;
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
            if (isOver || game.Seconds() < lastLook + 1 || !ParkManager::_pIsInitialised() ||
                GameController::_pCurrentPark() != park)
                return isOver;
            lastLook = game.Seconds();
            arrival = arrival.value_or(lastLook);
            isOver = lastLook > *arrival + 6 * HOUR || Unfinished().empty();
            return isOver;
        },
        park);
    ASSERT_TRUE(arrival) << game.State().Dump();
    std::cout << fmt::format("{}: arrived after {:.2f} h, {} things short of their top level {:.2f} h later\n",
                             EnumName(park), *arrival / HOUR, Unfinished().size(), (game.Seconds() - *arrival) / HOUR);

    EXPECT_THAT(Unfinished(), testing::IsEmpty());
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Parks, EveryPark, testing::ValuesIn(Parks::All()),
                         [](const auto& park) { return std::string(EnumName(park.param)); });
