/*
 * Follows goals from the first count to the payout, through the controller, the strip on the HUD
 * and the list screen. Most tests put their own short list of goals in place of the game's, so
 * that the order, targets and gems are known. Three goals are active at a time, and a claim brings
 * in the next that is not yet met. Other tests load a prepared or damaged save, and the last ones
 * cover the completion overlay, buffs and a campaign goal.
 */
#include "game/progression/buffs/BuffController.h"
#include "game/progression/goals/CampaignGoal.h"
#include "game/progression/goals/GoalController.h"
#include "game/ui/area/ScreenOverlayArea.h"
#include "game/ui/hud/HudGoalsController.h"
#include "game/ui/screens/goals/GoalSlot.h"
#include "game/ui/screens/goals/ScreenOverlayGoalComplete.h"
#include "game/ui/screens/goals/ScreenOverlayGoals.h"
#include "platform/content/JsonRecords.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiProbe.h"
#include "tests/game/progression/OpenPark.h"

namespace {

/// Five goals that count the stands and pay their target in gems, and one for the rocks.
GameSetup WithStandGoals()
{
    std::string goals;
    // Doubled braces come out of fmt as single ones. Target 2 gives the id stands2, a pay of 2
    // gems and the text 'Stands {X}', whose {X} the game fills in later.
    for (const int target : {1, 2, 3, 4, 50})
        goals += fmt::format("{{_id: stands{0}, _action: ACCUMULATE, _accumulate: COLLECT_CONCESSIONS, _target: {0}, "
                             "_gems: {0}, _description: 'Stands {{X}}'}}, ",
                             target);
    // Added without fmt, so its braces are written once. It also ends the list, after the comma
    // that the loop leaves behind.
    goals += "{_id: rocks, _action: UPGRADE_ITEM, _areaItem: 'data/ocean_bay/rock_pool#rocks', _target: 2, "
             "_description: '{B} at {A}'}";
    return OpenPark::With({"GoalData._goals=[" + goals + "]"});
}

void CollectFromStands(int times)
{
    GoalController::UpdateAccumulativeTracking(EGoalAccumulate::COLLECT_CONCESSIONS, times);
}

// Keeps the controller's order, which a test below compares with the rows on screen.
std::vector<std::string> ActiveIds()
{
    std::vector<std::string> ids;
    for (const auto& [goal, isReady] : GoalController::GetActiveGoals())
        ids.push_back(goal->_pId());
    return ids;
}

TEST(Goals, AGoalClaimedInOneListIsPaidOnceAndReplacedInBoth)
{
    OpenPark park(WithStandGoals());
    const double gems = park.Gems();
    const Handle<Goal> first = GoalController::GetActiveGoals().begin()->first;
    Handle<Goal> next;
    // Nothing has been collected yet, so stands1 is not met and cannot be claimed.
    EXPECT_FALSE(GoalController::ClaimGoal(first, next));

    park.TapWhenReady("HUD_GOALS_BTN");
    CollectFromStands(1);
    park.TapWhenReady("GOALS_CLAIM_BTN");
    park.TapWhenReady("GOALS_CLOSE_BTN");
    park.Wait(1);
    // The handle still points to the goal that was just claimed in the list, and it must not pay
    // again.
    EXPECT_FALSE(GoalController::ClaimGoal(first, next));
    EXPECT_FALSE(park.CanTap("GOAL_CLAIM_BTN"));
    EXPECT_TRUE(park.Shows("Stands 4"));
    // stands1 pays 1 gem, and stands4 comes in for it.
    EXPECT_EQ(park.Gems(), gems + 1);

    // The count runs on from the first claim: 1 + 1 meets stands2. Its 2 gems bring the total to
    // 3, and this time the claim is made on the strip and checked in the list.
    CollectFromStands(1);
    park.TapWhenReady("GOAL_CLAIM_BTN");
    park.TapWhenReady("HUD_GOALS_BTN");
    park.Wait(1);
    EXPECT_FALSE(park.CanTap("GOALS_CLAIM_BTN"));
    EXPECT_FALSE(park.Shows("Stands 2"));
    EXPECT_EQ(park.Gems(), gems + 3);
    EXPECT_THAT(ActiveIds(), testing::UnorderedElementsAre("stands3", "stands4", "stands50"));
}

/// The goals of the list's rows that show, in their order.
std::vector<std::string> RowsOf(const Component& list)
{
    std::vector<std::string> ids;
    for (const Handle<GoalSlot>& slot : list.GetComponentsInChildren<GoalSlot>())
        ids.push_back(slot->_pGoal()->_pId());
    return ids;
}

TEST(Goals, TheNextGoalTakesTheClaimedOnesPlaceInBothLists)
{
    OpenPark park(WithStandGoals());
    const Handle<HudGoalsController> strip = park.Find<HudGoalsController>();
    CollectFromStands(1);
    park.TapWhenReady("GOAL_CLAIM_BTN");
    park.Wait(2);
    // stands4 stands first, where stands1 was, and not at the end.
    ASSERT_THAT(RowsOf(*strip), testing::ElementsAre("stands4", "stands2", "stands3"));

    CollectFromStands(1);
    park.TapWhenReady("HUD_GOALS_BTN");
    park.TapWhenReady("GOALS_CLAIM_BTN");
    park.Wait(2);
    // stands2 was in the middle, so stands50 goes there. The strip, the list and the controller
    // must agree on this order.
    const auto inPlace = testing::ElementsAre("stands4", "stands50", "stands3");
    EXPECT_THAT(RowsOf(*ScreenOverlayGoals::_pInstance()), inPlace);
    EXPECT_THAT(RowsOf(*strip), inPlace);
    EXPECT_THAT(ActiveIds(), inPlace);
}

// One case of the test below: which of the two lists is looked at, and the id of the claim button
// in it.
struct ClaimedRow {
    bool isInTheList;
    std::string_view claim;
};

/// Whether one of the list's rows shows the text, neither faded nor masked away.
bool ShowsIn(const Component& list, std::string_view text)
{
    // A label counts if it sits somewhere under the list and its whole text is equal, so the same
    // words elsewhere on the screen do not.
    return std::ranges::any_of(UiProbe::VisibleLabels(), [&](const Handle<Label>& label) {
        return label->Owner().IsUnder(list.Owner()) && label->PlainText() == text;
    });
}

class AClaimedRow : public testing::TestWithParam<ClaimedRow> {};

// The claimed goal of stands takes no tap, and the next, of rocks, leads to them: its row turns from a plain card into
// a button as it slides back.
TEST_P(AClaimedRow, SlidesBackInFullWithTheNextGoal)
{
    const ClaimedRow& row = GetParam();
    // With stands1 and stands2 saved as done, the active goals are stands3, stands4 and stands50,
    // and rocks is next in line.
    OpenPark park(WithStandGoals(),
                  [] { SaveDataFacade::SetString("GC_GD", R"({"_completedGoals":["stands1","stands2"]})"); });
    const Handle<AreaItemBase> rocks = ParkManager::GetAreaItemById("ROCKPOOL_ROCK");
    // The text that the goal's '{B} at {A}' becomes: the item's name, then its area's.
    const std::string next = rocks->_pNameText() + " at " + rocks->_pArea()->_pNameText();
    // The two lists are of different classes, and the cast gives both sides of the choice the type
    // Component.
    const Component& list = row.isInTheList ? static_cast<const Component&>(*ScreenOverlayGoals::_pInstance())
                                            : *park.Find<HudGoalsController>();
    // Meets stands3 and nothing else, since stands4 needs one more. A single row can be claimed.
    CollectFromStands(3);
    if (row.isInTheList)
        park.TapWhenReady("HUD_GOALS_BTN");
    park.TapWhenReady(row.claim);
    park.Wait(2);
    EXPECT_TRUE(ShowsIn(list, next));
}

INSTANTIATE_TEST_SUITE_P(Lists, AClaimedRow,
                         testing::Values(ClaimedRow{false, "GOAL_CLAIM_BTN"}, ClaimedRow{true, "GOALS_CLAIM_BTN"}),
                         [](const auto& row) { return row.param.isInTheList ? "InTheList" : "InTheStrip"; });

TEST(Goals, ClosingTheListDuringAClaimUnlocksTheButtons)
{
    OpenPark park(WithStandGoals());
    CollectFromStands(1);
    park.Open<ScreenOverlayGoals>();
    park.Tap("GOALS_CLAIM_BTN");
    // Closes the list right after the tap, with no wait, so the claim is still under way. A lock
    // left on the buttons would make the next tap fail.
    ScreenHelper::EndScreenFlow(ScreenOverlayGoals::_pInstance());
    park.TapWhenReady("HUD_GOALS_BTN", 2);
    park.Wait(0.5);
    EXPECT_FALSE(park.Shows("Stands 1"));
}

TEST(Goals, OneThatIsMetBeforeItsTurnIsDoneWithoutPay)
{
    OpenPark park(WithStandGoals());
    const double gems = park.Gems();
    // Nine at once meets the targets 1, 2, 3 and 4, while stands4 is still waiting for its turn.
    CollectFromStands(9);
    const Handle<Goal> first = GoalController::GetActiveGoals().begin()->first;
    EXPECT_EQ(GoalController::GetGoalProgress(first), 1);
    // The progress stops at 1, but the text shows the full count against the target.
    EXPECT_EQ(GoalController::GetGoalProgressStr(first), "9/1");

    Handle<Goal> next;
    ASSERT_TRUE(GoalController::ClaimGoal(first, next));
    // stands4 is passed over because 9 has met it already. The gems go up by the 1 of stands1,
    // without the 4 of stands4.
    EXPECT_EQ(next->_pId(), "stands50");
    EXPECT_EQ(park.Gems(), gems + 1);
}

TEST(Goals, DivesAreMetOnceNothingIsLeftToFind)
{
    std::string goals;
    // The order 2, 1, 5 puts dives2 first, and the goal called later, with target 8, waits behind
    // these three.
    for (const int target : {2, 1, 5})
        goals += fmt::format("{{_id: dives{0}, _action: ACCUMULATE, _accumulate: RESEARCH, _target: {0}}}, ", target);
    OpenPark park(OpenPark::With(
        {"GoalData._goals=[" + goals + "{_id: later, _action: ACCUMULATE, _accumulate: " + "RESEARCH, _target: 8}]"}));
    const Handle<Goal> first = GoalController::GetActiveGoals().begin()->first;
    ASSERT_EQ(first->_pId(), "dives2");
    GoalController::UpdateAccumulativeTracking(EGoalAccumulate::RESEARCH, 1);
    EXPECT_EQ(GoalController::GetGoalProgressStr(first), "1/2");
    Handle<Goal> next;
    EXPECT_FALSE(GoalController::ClaimGoal(first, next));

    // Every species of the built areas researched to the top, as dives and daily rewards can do.
    for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
        for (const Handle<AreaItemBase>& item : area->_pAreaItems()) {
            const Handle<AreaItemData> data = item->_pRuntimeData();
            // Levels up until the species is complete. Locked areas, items without data and
            // species that cannot be researched are skipped, and the data is tested before it is
            // used.
            while (area->_pIsUnlocked() && data && data->_pIsResearchable() &&
                   !park.Research().IsResearchComplete(data))
                park.Research().LevelUpResearch(data->ID);
        }
    }
    ASSERT_TRUE(park.Research().IsAllResearchComplete());
    // Has the goals looked at again now that the research is complete.
    GoalController::UpdateGoals();
    park.Wait(0.5);

    // The goal that was refused at 1/2 now reads as met and can be claimed.
    EXPECT_EQ(GoalController::GetGoalProgressStr(first), "2/2");
    EXPECT_EQ(GoalController::GetGoalProgress(first), 1);
    EXPECT_TRUE(GoalController::ClaimGoal(first, next));
    EXPECT_EQ(next, nullptr) << "the waiting goal of dives is done as well";
    EXPECT_TRUE(park.Shows("All found"));
}

TEST(Goals, ATapLeadsToTheItem)
{
    OpenPark park(WithStandGoals(), [] {
        // With the five goals of stands done, rocks is the one left, so the tile tapped below
        // belongs to it.
        SaveDataFacade::SetString("GC_GD",
                                  R"({"_completedGoals":["stands1","stands2","stands3","stands4","stands50"]})");
    });
    const Handle<AreaItemBase> rocks = ParkManager::GetAreaItemById("ROCKPOOL_ROCK");
    park.Open<ScreenOverlayGoals>();
    EXPECT_TRUE(park.Shows(rocks->_pNameText() + " at " + rocks->_pArea()->_pNameText()));
    park.Tap("Goal/Slide/Tile");
    park.Wait(1);
    EXPECT_FALSE(park.IsShowing<ScreenOverlayGoals>());
    EXPECT_EQ(ScreenOverlayArea::_pInstance()->_pAreaItem(), rocks);
}

TEST(Goals, SavesWhileAParkLoadsKeepTheRecord)
{
    // The text is not valid JSON. The load has to fail with a message and leave the goals working
    // from an empty record.
    OpenPark park(WithStandGoals(), [] { SaveDataFacade::SetString("GC_GD", "{broken"); });
    EXPECT_TRUE(park.log.Has("[GoalController]  Load failed."));
    CollectFromStands(4);

    // Saves in the middle of loading a park, when an unready controller could write an empty
    // record over the good one.
    park.Reload([] { SaveDataFacade::Save(); });
    // Four collected meets stands1 to stands4. The first three are active and wait for a claim, so
    // stands4, met before its turn, is the one listed as completed.
    EXPECT_THAT(SaveDataFacade::GetString("GC_GD"),
                testing::AllOf(testing::HasSubstr(R"(["stands4"])"), testing::HasSubstr(R"("_numConcessions":4)")));
}

TEST(Goals, TheCompletionOverlayPaysOnce)
{
    OpenPark park;
    for (const char* button : {"GOAL_COMPLETE_OK_BTN", "GOAL_COMPLETE_VIDEO_BTN"}) {
        ScreenOverlayGoalComplete::_pInstance()->Configure(75);
        ScreenOverlayGoalComplete& overlay = park.Open<ScreenOverlayGoalComplete>();
        EXPECT_EQ(75, park.Paid([&] {
            park.Tap(button);
            park.Wait(1);
            // Presses OK once more after the button has done its work. The amount paid must stay
            // at 75, whichever button came first.
            overlay.OnOkClicked();
        }));
    }
}

TEST(Buffs, AreLoadedUpToTheDamageAndRoundHalvesToEven)
{
    // Loading stops at the x: the 0 before it is kept and the 2 after it is lost.
    OpenPark park({}, [] { SaveDataFacade::SetString("BC_AB", "0|x|2"); });
    EXPECT_TRUE(park.log.Has("[BuffController]  Error loading Active Buffs"));
    BuffController::AddBuff(EBuff::REVENUE_BOOST_70);
    BuffController::AddBuff(EBuff::REVENUE_BOOST_70);
    EXPECT_EQ(BuffController::ApplyRevenueBoost(2.25), 4);
    SaveDataFacade::Save();
    // The buff was added twice but is stored once, behind the 0 from the save.
    EXPECT_EQ(SaveDataFacade::GetString("BC_AB"), "0|1");
}

TEST(Goals, ACampaignGoalNamesItsTarget)
{
    OpenPark park;
    const Owned<CampaignGoal> goal = Asset::Create<CampaignGoal>();
    // Fills the goal from a record with no goal list around it. The name takes in the target,
    // while the description comes back with its {X} as written.
    JsonRecords::Read(Ref::To(*goal),
                      Json::Parse(R"({"_nameNode":"DAILY_REWARDS_DAY","_description":"Serve {X}","_target":4000})"));
    EXPECT_EQ(goal->GetName(), "Day 4000");
    EXPECT_EQ(goal->GetDescription(), "Serve {X}");
}

} // namespace
