/*
 * Plays through a build, a purchase, a boosted video and the end of a day, then reads the journal
 * file back to see which service calls the game made. The file is read while the game still runs,
 * and its lines are filtered by service into plain strings that the matchers can search.
 */
#include "game/park/hub/ParkManager.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "tests/support/Game.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

namespace {

/// "Call arguments" for each of that service's lines.
std::vector<std::string> Calls(const std::filesystem::path& file, std::string_view service)
{
    std::vector<std::string> calls;
    for (const std::string& line : Text::Split(Files::Read(file), '\n')) {
        // The piece after the last line break is empty and would not parse, so it becomes an empty
        // object, which the service check below passes over.
        const Json entry = line.empty() ? Json::Object() : Json::Parse(line);
        if (entry["service"].IsString() && entry["service"].AsString() == service)
            calls.push_back(entry["call"].AsString() + " " + entry["arguments"].Dump());
    }
    return calls;
}

} // namespace

TEST(JournalFile, ShowsWhatThePlayerDidAndTheRemindersOfAnAbsence)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "journal.jsonl";
    Game game({.options = {.journalFile = file}});
    Playtest::Shortcuts::MarkLessonsDone();
    game.Run("wait 6\ntap ROCKPOOL");
    game.TapWhenReady("AREA_BUILD_BTN");
    game.TapWhenReady("ROCK_POOL_BUILD_BTN");
    game.Run(R"(wait 3
                tap ROCKPOOL
                wait 1
                tap AREA_ITEM_BUTTON_1
                wait 0.5
                tap AREA_ITEM_PURCHASE_BTN
                wait 0.5)");
    for (const char* button : {"AREA_CLOSE_BTN", "HUD_BOOSTERS_BTN", "BOOSTER_INCOME_BTN", "BOOSTER_CLOSE_BTN"}) {
        game.TapWhenReady(button);
        game.Wait(1);
    }
    // The day has to reach its reports before the "End Of Day" metrics below can be expected.
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsDoingReports(); }, 600));
    game.Wait(10);

    EXPECT_THAT(Calls(file, "analytics"),
                Contains(R"(Event {"name":"AdWatched","parameters":{"PlacementName":"income_booster"}})"));
    for (const char* event : {"Area Purchase:", "Area Upgrade:", "Soft Currency:LifetimeSpend:",
                              "RV:income_booster:FirstWatched", "End Of Day:CashFromTickets", "End Of Day:RatingsGain"})
        EXPECT_THAT(Calls(file, "game-metrics"), Contains(AllOf(HasSubstr(event), HasSubstr("value")))) << event;

    // Notifications from before the absence are counted first, so that the slice below holds just
    // the lines that the absence added.
    const auto before = std::ssize(Calls(file, "notifications"));
    game.Away(30);
    const std::vector<std::string> all = Calls(file, "notifications");
    const std::vector<std::string> absence(all.begin() + before, all.end());
    EXPECT_THAT(absence, Contains(testing::StartsWith("Send")).Times(5));
    EXPECT_THAT(absence, Contains(HasSubstr("The till is full!")));
    // The last call has to be the cancelling one, so no reminder is still pending once the player
    // is back.
    EXPECT_THAT(absence.back(), testing::StartsWith("CancelAll"));
}
