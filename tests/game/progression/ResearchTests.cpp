/*
 * Sends the research submarine out, brings it home and collects what it found, checking that a
 * dive is charged once and rewarded once. Dive goes through the buttons as a player does, while
 * Recall sets the state directly and stops where the player chooses between plain and multiplied
 * rewards. From there TakeRewards pages through the overlay and counts. Other tests quit and
 * restart in the middle of a dive, damage the save data or change the configuration, and look at
 * the state that results.
 */
#include "game/park/cutscenes/Submarine.h"
#include "game/progression/research/ResearchData.h"
#include "game/ui/hud/HudResearch.h"
#include "game/ui/screens/research/ScreenOverlayResearchRewards.h"
#include "game/ui/screens/research/ScreenOverlaySpeedUpResearch.h"
#include "platform/base/Files.h"
#include "platform/content/ContentPack.h"
#include "tests/game/progression/OpenPark.h"
#include "tests/support/Restarts.h"

namespace {

using enum ResearchManager::EState;

// Answers false when the wait runs out, so that the caller decides whether that ends the test.
bool Reaches(OpenPark& park, ResearchManager::EState state)
{
    return park.WaitUntil([state] { return OpenPark::Research()._pState() == state; });
}

// Returns once the cutscene is skipped and the submarine is gathering. A failed ASSERT here leaves
// this helper, not the test that called it.
void Dive(OpenPark& park)
{
    park.TapWhenReady("HUD_RESEARCH_BTN");
    park.TapWhenReady("RESEARCH_DIVE_FREE");
    park.TapWhenReady("CUTSCENE_SKIP_BTN");
    ASSERT_TRUE(Reaches(park, SUB_OUT_GATHERING_RESEARCH));
}

// Needs no dive before it, as the state is set by hand. It leaves the rewards overlay open with
// nothing chosen yet.
void Recall(OpenPark& park)
{
    park.Research().SwitchState(SUB_READY_TO_RETURN);
    park.TapWhenReady("HUD_RESEARCH_BTN");
    ASSERT_TRUE(park.WaitUntil([&] { return park.CanTap("RESEARCH_NO_THANKS_BTN"); }));
}

TEST(Research, ADiveIsSentSpedUpChargedOnceAndCollected)
{
    OpenPark park(OpenPark::With({"ResearchData._currencyRewards=[]"}));
    const ResearchData& data = *GameData::_pResearchData();
    Dive(park);

    TimeSpan remaining;
    park.TapWhenReady("HUD_RESEARCH_BTN");
    park.TapWhenReady("SPEED_UP_VIDEO_BTN");
    park.Wait(1);
    ASSERT_TRUE(park.Research().TryGetRemainingResearchTime(remaining));
    // Strictly less, because time also ran during the waits. Were a dive 600 seconds and the
    // reduction 120, fewer than 480 would be left.
    EXPECT_LT(remaining.TotalSeconds(), data._subTimeFree - data._timeReduction);

    const double gems = park.Gems();
    park.Tap("SPEED_UP_FINISH_BTN");
    // A second press, made through the handler as the button may no longer take a tap. The gems
    // must fall by one cost, not two.
    ScreenOverlaySpeedUpResearch::_pInstance()->BtnOnFinishBtn();
    EXPECT_EQ(park.Gems(), gems - data._gemCost);

    park.TapWhenReady("HUD_RESEARCH_BTN");
    park.TapWhenReady("RESEARCH_NO_THANKS_BTN");
    // Again a second press by the handler. If it counted, the number of rewards below would be
    // off.
    ScreenOverlayResearchRewards::_pInstance()->BtnOnMultiplyRewardsNoThanks();
    EXPECT_EQ(park.TakeRewards(), data._numRewards);

    // The end of the whole round: the submarine is back, the HUD takes taps again and the park's
    // time runs.
    EXPECT_TRUE(Reaches(park, SUB_DOCKED));
    EXPECT_TRUE(park.WaitUntil([&] { return park.CanTap("HUD_SHOP_BTN"); }));
    EXPECT_FALSE(ParkManager::IsTimePaused());
    EXPECT_THAT(park.log.Errors(), testing::IsEmpty());
}

TEST(Research, AVideoMultipliesTheRewardsOfWhichOneAtMostIsCurrency)
{
    OpenPark park(OpenPark::With({"ResearchData._numRewards=3", "ResearchData._rewardAdMultiplier=1.5",
                                  "ResearchData._currencyRewards=[{_currencyType: GEMS, _chance: 1, _gemAmount: 7}]"}));
    const double gems = park.Gems();
    Recall(park);
    park.Tap("RESEARCH_MULTIPLY_BTN");
    // Three rewards times 1.5 make 4.5, and five are expected, so the half counts as a whole
    // reward.
    EXPECT_EQ(park.TakeRewards(), 5);
    // The gem reward has a chance of 1, yet among five rewards it may come once: 7 gems, not 35.
    EXPECT_EQ(park.Gems(), gems + 7);
}

TEST(Research, ARefusedVideoStillGivesThePlainRewards)
{
    OpenPark park;
    Recall(park);
    // Broken only after the overlay is up, so that the refusal meets a player who already has
    // rewards waiting.
    park.BreakAds();
    ScreenOverlayResearchRewards::_pInstance()->BtnOnMultiplyRewards();
    EXPECT_TRUE(park.log.Has("[ScreenOverlayResearchRewards]  BtnOnWatchAdPressed: Failed to show ad"));
    EXPECT_EQ(park.TakeRewards(), GameData::_pResearchData()->_numRewards);
}

TEST(Research, TheDailyRewardWaitsForADiveThatIsComingHome)
{
    // At index 6 the daily reward is a new creature, which is shown in the same overlay as the
    // dive's rewards. That is why the two could get in each other's way.
    OpenPark park({}, [] { SaveDataFacade::SetInt("DRID_I", 6); });
    park.Research().SwitchState(SUB_READY_TO_RETURN);
    park.TapWhenReady("HUD_RESEARCH_BTN");
    // Leaving and coming back is what could bring up the daily reward while the submarine is on
    // its way in.
    park.Away(1);
    // Waits for either button, so that the wrong one is caught by the next check instead of
    // running out the wait.
    ASSERT_TRUE(
        park.WaitUntil([&] { return park.CanTap("RESEARCH_NO_THANKS_BTN") || park.CanTap("DAILY_CLAIM_BTN"); }));
    ASSERT_FALSE(park.CanTap("DAILY_CLAIM_BTN")) << "its creature would be shown in place of the dive's rewards";

    park.Tap("RESEARCH_NO_THANKS_BTN");
    EXPECT_EQ(park.TakeRewards(), GameData::_pResearchData()->_numRewards);
    // The daily reward was put off, not lost: it comes up by itself after the dive's rewards, and
    // brings its one creature.
    park.TapWhenReady("DAILY_CLAIM_BTN");
    EXPECT_EQ(park.TakeRewards(), 1);
}

TEST(Research, AReturnWithoutASubmarineStillShowsItsRewards)
{
    OpenPark park;
    // Removed before the return begins, so that no submarine is there to sail in and finish the
    // sequence.
    Destroy(Handle<Component>(park.Find<Submarine>()));
    park.Step();
    Recall(park);
    // The state still stands at the return sequence while the overlay waits, and moves to docked
    // after the rewards are taken.
    EXPECT_EQ(park.Research()._pState(), SUB_IN_SEQUENCE);

    park.Tap("RESEARCH_NO_THANKS_BTN");
    EXPECT_EQ(park.TakeRewards(), GameData::_pResearchData()->_numRewards);
    EXPECT_TRUE(Reaches(park, SUB_DOCKED));
    EXPECT_TRUE(park.WaitUntil([&] { return park.CanTap("HUD_SHOP_BTN"); }));
    EXPECT_FALSE(ParkManager::IsTimePaused());
}

TEST(Research, TheHudButtonFollowsADive)
{
    OpenPark park;
    const SceneObject& button = park.Find<HudResearch>()->Owner();
    // Inactive objects are included because the bar is hidden until a dive is under way.
    const Handle<Slider> bar = button.GetComponentInChildren<Slider>(EInactive::INCLUDE);
    const Handle<SceneObject> mark = button.Find("Contents/Wobble/Shake/Button/Badge");
    EXPECT_FALSE(bar->IsActiveAndEnabled());

    Dive(park);
    park.Wait(ResearchManager::GetFreeDiveTime() / 4);
    EXPECT_TRUE(bar->IsActiveAndEnabled());
    // A quarter of the dive's time fills a quarter of the bar. The tolerance leaves room for the
    // time that passed around the wait.
    EXPECT_NEAR(bar->Value(), 0.25, 0.05);
    EXPECT_FALSE(mark->IsActive());

    park.Research().SwitchState(SUB_READY_TO_RETURN);
    // No frame is stepped in between, so the button must follow the change of state at once.
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_TRUE(mark->IsActive());
}

// Five starts share one save folder, and their times rise from 0 to 1100 seconds so that the clock
// moves forward. The first quits in the outward cutscene, the third with the rewards on show but
// not chosen, the fourth right after the choice.
TEST(Research, QuittingInACutsceneNeitherLosesNorRepeatsTheDive)
{
    Restarts restarts;
    restarts.Run([&] {
        OpenPark park(OpenPark::In(restarts.Folder()));
        park.Research().SendSub(false);
        SaveDataFacade::Save();
        EXPECT_EQ(park.Research()._pState(), SUB_OUT_SEQUENCE);
    });
    restarts.Run([&] {
        OpenPark park(OpenPark::In(restarts.Folder(), 20));
        // The cutscene is not played again; the dive goes on as if it had been seen to its end.
        EXPECT_EQ(park.Research()._pState(), SUB_OUT_GATHERING_RESEARCH);
    });
    restarts.Run([&] {
        OpenPark park(OpenPark::In(restarts.Folder(), 1000));
        ASSERT_EQ(park.Research()._pState(), SUB_READY_TO_RETURN);
        park.Research().OnCTAButtonPressed();
        ASSERT_TRUE(park.WaitUntil(OpenPark::IsShowing<ScreenOverlayResearchRewards>));
    });
    restarts.Run([&] {
        GameSetup setup = OpenPark::In(restarts.Folder(), 1050);
        setup.options.overrides = {"ResearchData._currencyRewards=[]"};
        OpenPark park(setup);
        // The rewards were shown in the run before but not accepted, so they must still be
        // waiting.
        ASSERT_EQ(park.Research()._pState(), SUB_READY_TO_RETURN);
        park.Research().OnCTAButtonPressed();
        park.TapWhenReady("RESEARCH_NO_THANKS_BTN");
    });
    restarts.Run([&] {
        OpenPark park(OpenPark::In(restarts.Folder(), 1100));
        // Accepting was enough to end the dive, although no reward was paged through before the
        // quit.
        EXPECT_EQ(park.Research()._pState(), SUB_DOCKED);
    });
}

TEST(Research, ACreatureDiscoveredJustBeforeAQuitIsInItsTankAtTheNextStart)
{
    Restarts restarts;
    const auto discovered = restarts.Folder() / "discovered.txt";
    restarts.Run([&] {
        OpenPark park(OpenPark::In(restarts.Folder()));
        Handle<AreaItemData> creature;
        ASSERT_TRUE(park.Research().TryGetNewDiscoveredFishReward(creature));
        ASSERT_EQ(ParkManager::GetAreaItemById(creature->ID)->_pLevel(), 0);
        // The next start knows the creature only by its ID, which it reads back from this file.
        Files::Write(discovered, creature->ID);
        ScreenOverlayResearchRewards::OnGiveDailyRewardNewDiscovery(creature);
        park.Open<ScreenOverlayResearchRewards>();
        // The "Next" button is awaited but not pressed, so the discovery must already count while
        // its card is on show.
        ASSERT_TRUE(park.WaitUntil([&] { return park.CanTap("RESEARCH_NEXT_BTN"); }));
        EXPECT_TRUE(park.Research().IsResearched(creature->ID));
    });
    restarts.Run([&] {
        OpenPark park(OpenPark::In(restarts.Folder(), 60));
        const Handle<AreaItemBase> item = ParkManager::GetAreaItemById(Files::Read(discovered));
        EXPECT_TRUE(park.Research().IsResearched(item->_pRuntimeData()->ID));
        // It was at level 0 before the quit. Now it is unlocked and its creature is in the park,
        // without the player having done more.
        EXPECT_EQ(item->_pLevel(), 1);
        EXPECT_TRUE(item->_pSpawnedCreature());
    });
}

TEST(Research, DamagedSaveDataLosesOnlyWhatIsDamaged)
{
    OpenPark park({}, [] {
        SaveDataFacade::SetInt("OCEAN_BAYRmSb_S", 9);
        // Entries are parted by "~" and hold an ID and its points. Here "b" has no number, "c" has
        // no points and "a" comes twice; the first "a" and "d" survive.
        SaveDataFacade::SetString("RM_RP", "a|3~b|x~c~a|4~d|0");
    });
    EXPECT_EQ(park.Research()._pState(), SUB_DOCKED);
    EXPECT_EQ(park.log.Count("[ResearchManager]  "), 2);
    SaveDataFacade::Save();
    // Compares the start alone, so that further entries may follow those kept.
    EXPECT_THAT(SaveDataFacade::GetString("RM_RP"), testing::StartsWith("a|3~d|0"));
}

TEST(Research, PointsLevelUpEvenWhenTheTableAsksForNoMore)
{
    OpenPark park;
    const Handle<AreaItemData> crab = ParkManager::GetAreaItemById("ROCKPOOL_CRAB")->_pRuntimeData();
    int level = park.Research().GetResearchLevelById(crab->ID);
    // The first table holds a single step and the second none. In both rounds one point must raise
    // the level by exactly one, though the level may lie past the table's end.
    for (const std::vector<int>& table : {std::vector<int>{1}, {}}) {
        GameData::_pResearchData()->_researchLevelUpPoints = table;
        park.Research().IncreaseResearchPoints(crab->ID);
        ScreenOverlayResearchRewards::OnGiveShopResearchPoints(crab, 1);
        park.Open<ScreenOverlayResearchRewards>();
        park.TakeRewards();
        EXPECT_EQ(park.Research().GetResearchLevelById(crab->ID), ++level);
    }
    // The empty table of the last round is still in force here.
    EXPECT_FALSE(park.Research().CanGiveResearchPoints(1));
}

TEST(Research, TheOverlayOpensAgainAfterItHadNothingToGive)
{
    OpenPark park;
    // Queues a discovery without a creature, so the overlay has nothing to show and closes itself.
    // The second opening must not be held up by what the first left behind.
    ScreenOverlayResearchRewards::OnGiveDailyRewardNewDiscovery({});
    park.Open<ScreenOverlayResearchRewards>();
    EXPECT_FALSE(park.IsShowing<ScreenOverlayResearchRewards>());
    park.Open<ScreenOverlayResearchRewards>();
    EXPECT_TRUE(park.CanTap("RESEARCH_NO_THANKS_BTN"));
}

TEST(Research, TheRemoteConfigurationTunesDivesAndTreasure)
{
    // Provided before the park is created, since the configuration is taken in as the game starts.
    // The override below names the same file without its ending.
    ContentPack::Provide("data/tuned.json", R"({"Parks": [], "ResearchData": [{"Key": "RD_SUSTF", "Value": 77}],
        "ResearchCurrencyRewards": [{"CurrencyType": "GEMS", "GemAmount": 9}]})");
    OpenPark park(OpenPark::With({"RemoteConfigFacade._staticConfigJson=data/tuned"}));
    EXPECT_EQ(ResearchManager::GetFreeDiveTime(), 77);
    EXPECT_EQ(GameData::_pResearchData()->_currencyRewards[0]._currencyType, ECurrencyType::GEMS);
    EXPECT_EQ(GameData::_pResearchData()->_currencyRewards[0]._gemAmount, 9);
}

} // namespace
