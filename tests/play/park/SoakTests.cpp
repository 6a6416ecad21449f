/*
 * Plays the game for many days, moving between parks on the way, and fails if resident memory ends
 * more than a tenth above its level on the tenth day. The test loop lets time pass a second at a
 * time while a subscription to the park's closing counts the days. Park switches are spread evenly
 * over the run and go through the map screen. The same moment fixes both the early memory figure
 * and a snapshot of the assets, so the closing report can list what came to life in between.
 */
#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/ui/screens/map/ScreenOverlayMap.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "tests/support/Game.h"
#include "tests/support/Parks.h"
#include "tools/debug/assets/AssetLogger.h"
#include "tools/playtest/Shortcuts.h"
#include "tools/playtest/bot/Hands.h"

#include <regex>
#include <unistd.h>

using namespace Velmor;

namespace {

/// scripts/soak sets these for the long run.
int Setting(const char* name, int otherwise)
{
    // An unset variable gives the default, while text that doesn't start with a number makes
    // std::stoi throw.
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : otherwise;
}

int64_t ResidentBytes()
{
    // The second field of statm is the resident set counted in pages, hence the product with the
    // page size.
    const std::vector<std::string> pages = Text::Split(Files::ReadText("/proc/self/statm"), ' ');
    return std::stoll(pages.at(1)) * sysconf(_SC_PAGESIZE);
}

constexpr int64_t MB = 1 << 20;

/// Lets the days go by as a player who only closes what the evening brings.
void PassSomeTime(Game& game)
{
    // Closes at most one window per call, as the first button that can be tapped ends it.
    game.Wait(1);
    for (const char* button : {"RATE_CLOSE_BTN", "REPORTS_CLOSE_BTN", "FTUE_CLOSE_BTN"})
        if (game.CanTap(button))
            return game.Tap(button);
}

/// Through the map, as a player does. The first visit to a park buys everything in it.
void SwitchTo(Game& game, EPark park)
{
    // The map button may be out of reach behind an evening's windows, so these are closed until it
    // can be tapped, for ten minutes of game time at most.
    const double giveUp = game.Seconds() + 600;
    while (!game.CanTap("MAP_HUD_BTN")) {
        ASSERT_LT(game.Seconds(), giveUp) << game.State().Dump();
        PassSomeTime(game);
    }
    game.Tap("MAP_HUD_BTN");
    game.Wait(2);
    ASSERT_TRUE(Playtest::Hands(game).Press(ScreenOverlayMap::_pInstance()->GetParkVisitBtn(park))) << EnumName(park);
    ASSERT_TRUE(game.WaitUntil([park] {
        return ParkManager::_pIsInitialised() && ParkManager::_pParkInfo()->_park == park &&
               ParkManager::_pState() == EParkState::OPEN;
    }));
    static std::set<EPark> visited = {GameController::FIRST_PARK};
    // The set outlives the call and starts with the first park, for which nothing is bought here.
    // A second visit finds the park in the set and buys nothing.
    if (visited.insert(park).second)
        Playtest::Shortcuts::BuyEverything(game);
}

} // namespace

TEST(Soak, ManyDaysAndParkSwitchesLeaveTheMemoryWhereItWasAfterTenDays)
{
    // The run has to last at least EARLY_DAYS, since the figure that the end is measured against
    // is taken on that day.
    const int days = Setting("VELMOR_SOAK_DAYS", 20);
    const int switches = Setting("VELMOR_SOAK_SWITCHES", 4);
    constexpr int EARLY_DAYS = 10;

    Game game;
    Playtest::Shortcuts::MarkLessonsDone();
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsInitialised(); }));
    for (const EPark park : Parks::ToBuy())
        GameController::UnlockPark(park);
    Playtest::Shortcuts::BuyEverything(game);

    int daysPassed = 0, switched = 0;
    const Subscription evening = ParkManager::_OnParkClose.Subscribe([&] { ++daysPassed; });
    int64_t early = 0;
    int lastReport = 0;
    while (daysPassed < days) {
        PassSomeTime(game);
        // With 20 days and 4 switches the thresholds are days 4, 8, 12 and 16, so two switches
        // come before the early figure and two after it.
        if (switched < switches && daysPassed >= (switched + 1) * days / (switches + 1)) {
            ++switched;
            SwitchTo(game, Parks::All()[switched % Parks::All().size()]);
            // A failed ASSERT in SwitchTo only leaves that function, so the test has to stop
            // itself here.
            ASSERT_FALSE(HasFatalFailure());
        }
        // Zero means not yet measured, which keeps later rounds from replacing the early figure.
        if (daysPassed >= EARLY_DAYS && early == 0) {
            early = ResidentBytes();
            BrellowEngine::AssetLogger::SaveSnapshot(0);
        }
        // Many rounds fall on the same day. The exchange lets the first one on day 10 print, as it
        // finds 0, and silences the rest, which find 10. Day 0 equals the initial value and prints
        // nothing.
        if (daysPassed % EARLY_DAYS == 0 && std::exchange(lastReport, daysPassed) != daysPassed)
            fmt::print("day {:3}, {}: {} MB, {} assets and scene objects\n", daysPassed,
                       EnumName(GameController::_pCurrentPark()), ResidentBytes() / MB,
                       BrellowEngine::AssetLogger::CreateSnapshot()._pTotalAssets);
        if (game.Seconds() > days * 1000.0)
            FAIL() << "only " << daysPassed << " days passed: " << game.State().Dump();
    }

    const int64_t late = ResidentBytes();
    fmt::print("{} days, {} park switches: resident memory {} MB after {} days, {} MB at the end ({:+.1f}%)\n"
               "What changed since then:\n{}",
               daysPassed, switched, early / MB, EARLY_DAYS, late / MB, (late - early) * 100.0 / early,
               std::regex_replace(BrellowEngine::AssetLogger::GetDiffWithSavedSnapshot(0)->ToString(true),
                                  std::regex("</?color[^>]*>"), ""));
    EXPECT_EQ(switched, switches);
    // Multiplying first keeps the integer limit exact to the byte: 500 MB early allows 550 MB at
    // the end.
    EXPECT_LE(late, early * 11 / 10);
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}
