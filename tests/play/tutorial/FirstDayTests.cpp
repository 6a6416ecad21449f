/*
 * Plays the first day's lessons through the bot and checks what they leave behind: completed
 * lessons, money, item levels and a game the player can use again. A test usually lets PlayUntil
 * bring the game to a chosen moment, then steps in itself by skipping, tapping early, staying idle
 * or leaving the app. It ends by asking for the lesson to be done or for IsGameFree to hold. The
 * helpers read static managers, so a Game has to be running when they are called.
 */
#include "campaign/presentation/popups/OrbiqPopups.h"
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/tutorial/FtueStartWhenPressed.h"
#include "game/tutorial/ScreenOverlayFtue.h"
#include "game/tutorial/ScreenOverlayFtueHand.h"
#include "game/tutorial/lessons/FtueModuleTips.h"
#include "game/ui/area/PurchaseOrUpgradeButton.h"
#include "game/ui/world/TipEmojiPopup.h"
#include "tests/play/tutorial/Lessons.h"
#include "tests/support/Restarts.h"
#include "tools/playtest/bot/Hands.h"

using namespace Velmor;
using namespace Lessons;
using enum EModuleType;
using testing::IsEmpty;

namespace {

bool IsHandShowing()
{
    return ScreenOverlayFtueHand::_pInstance()->_pIsShowing();
}

// Inactive buttons are searched too, so a free offer left on a closed panel still counts.
bool IsAnyButtonFree()
{
    return std::ranges::any_of(Scenes::FindComponents<PurchaseOrUpgradeButton>(EInactive::INCLUDE),
                               [](auto button) { return button->_pIsFree(); });
}

int LevelOf(std::string_view itemId)
{
    return ParkManager::GetAreaItemById(itemId)->_pLevel();
}

bool IsDiving()
{
    // The existence check has to come first: the condition is polled from the start of the game,
    // when there may be no manager to ask for its state.
    return ResearchManager::_pExists() &&
           ResearchManager::_pInstance()->_pState() == ResearchManager::EState::SUB_OUT_GATHERING_RESEARCH;
}

} // namespace

TEST(Tutorial, TeachesTheFirstDayInOrderAndChargesNothing)
{
    Game game;
    ASSERT_TRUE(PlayUntil(game, [] { return IsRunning(INITIAL) && ParkManager::_pIsInitialised(); }));
    double money = CurrencyController::GetMoney(), charged = 0;
    // Declared after the two locals it captures by reference, so it goes out of scope before them.
    const Subscription watch = CurrencyController::_OnMoneyValueChanged.Subscribe([&] {
        // The stored balance is renewed on each change, also outside lessons, or the next
        // comparison would start from a stale one. In a lesson, a fall from 100 to 70 adds 30, and
        // a rise from 70 to 120 adds max(-50, 0) = 0, so income cannot hide a charge.
        const double before = std::exchange(money, CurrencyController::GetMoney());
        if (FtueController::_pIsFtueActive())
            charged += std::max(before - money, 0.0);
    });

    ASSERT_TRUE(PlayUntil(game, [] { return IsDone(REPORTS); }));

    // The text is compared whole, so the order of the numbers, a duplicate and an extra lesson all
    // matter.
    EXPECT_EQ(SaveDataFacade::GetString("CFM"), R"({"_completedModules":[0,2,3,4,5,6]})");
    EXPECT_EQ(charged, 0);
    // Lower bounds, as the bot may buy more levels than the lessons ask for.
    EXPECT_GE(LevelOf("ROCKPOOL_ROCK"), 1);
    EXPECT_GE(LevelOf("ROCKPOOL_CRAB"), 2);
    EXPECT_FALSE(IsAnyButtonFree());
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST(Tutorial, LetsOnlyThePointedButtonThroughAndTakesItsOfferBackWhenSkipped)
{
    Game game;
    ASSERT_TRUE(PlayUntil(game, &IsAnyButtonFree));
    // The condition above also accepts an inactive button, so it can hold before the button is
    // ready to be tapped.
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("AREA_BUILD_BTN"));
    EXPECT_EQ(game.State()["buttons"].Size(), 1u);

    FtueController::SkipAll();
    game.Wait(1);

    EXPECT_FALSE(IsAnyButtonFree());
    EXPECT_FALSE(IsHandShowing());
    // Lessons that were never played are recorded as completed by the skip as well.
    EXPECT_EQ(FtueController::_pCompletedModules().Count(), 14);
    // Skipping leaves the area's panel open, and the test closes it itself before it expects the
    // HUD to be reachable.
    game.Tap("AREA_CLOSE_BTN");
    EXPECT_TRUE(game.WaitUntil([&] { return IsGameFree(game); }, 5));
}

TEST(Tutorial, SkippingTheWelcomeOpensThePark)
{
    Game game;
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("FTUE_CLOSE_BTN"); }));

    FtueController::SkipAll();

    // Checked without any waiting, so the park has to open within SkipAll itself; only the rest of
    // the game gets five seconds to settle.
    EXPECT_EQ(ParkManager::_pState(), EParkState::OPEN);
    EXPECT_TRUE(game.WaitUntil([&] { return IsGameFree(game); }, 5));
}

TEST(Tutorial, StartsOverFromADamagedRecord)
{
    for (const char* record : {"", "null", "{}", R"({"_completedModules":[0,)"}) {
        SCOPED_TRACE(record);
        Restarts restarts;
        restarts.Run([&] {
            Game game(Restarted(restarts.Folder(), 0));
            game.Wait(2);
            // Replaces the record after two seconds of play, as the last step of this run, so that
            // the next start on the same folder finds it.
            SaveDataFacade::SetString("CFM", record);
        });
        restarts.Run([&] {
            Game game(Restarted(restarts.Folder(), 10));
            EXPECT_TRUE(PlayUntil(game, [] { return IsDone(INITIAL); }, 60));
            // Just the truncated record ends with a comma, so ends_with picks the one case in
            // which a failed load has to be logged. The others must start over without that
            // message.
            EXPECT_EQ(game.log.Has("[FtueController]  Load failed."), std::string_view(record).ends_with(','));
        });
    }
}

TEST(Tutorial, CountsATapOnTheItemBeforeTheHandShows)
{
    Game game;
    // The lesson is caught while its arrow is up and the area can already be tapped, which is
    // before the hand points at the item.
    ASSERT_TRUE(PlayUntil(game, [&] {
        return IsRunning(UPGRADE) && game.CanTap("ROCKPOOL") && !game.CanTap("FTUE_CLOSE_BTN") &&
               FtueController::_pInstance()->_pArrow()->IsActive();
    }));
    game.Tap("ROCKPOOL");
    game.TapWhenReady("AREA_ITEM_BUTTON_1");
    // Guards the premise: if the hand already pointed at a button that can be tapped, the tap
    // above was not early and the test would prove nothing.
    ASSERT_FALSE(IsHandShowing() && game.CanTap("AREA_ITEM_BUTTON_1"));

    game.TapWhenReady("AREA_ITEM_PURCHASE_BTN", 2);
    game.Wait(0.5);
    game.TapWhenReady("AREA_CLOSE_BTN", 3);

    EXPECT_TRUE(PlayUntil(game, [] { return IsDone(UPGRADE); }, 30));
    // Exactly one level, so the early purchase counted and the lesson did not ask for a second.
    EXPECT_EQ(LevelOf("ROCKPOOL_ROCK"), 1);
}

TEST(ResearchLesson, RecallsTheSubmarineForAPlayerWhoIgnoresTheHand)
{
    Game game;
    ASSERT_TRUE(PlayUntil(game, &IsDiving));

    // WaitUntil lets time pass without the bot, which would otherwise follow the hand and end the
    // dive itself.
    EXPECT_TRUE(game.WaitUntil(
        [] { return ResearchManager::_pInstance()->_pState() == ResearchManager::EState::SUB_IN_SEQUENCE; }, 55));

    EXPECT_TRUE(PlayUntil(game, [] { return IsDone(RESEARCH); }, 120));
    EXPECT_EQ(LevelOf("ROCKPOOL_CRAB"), 2);
}

TEST(ResearchLesson, GoesOnWhenTheDiveEndsInTheBackground)
{
    Game game;
    ASSERT_TRUE(PlayUntil(game, [] { return IsDiving() && IsHandShowing(); }));

    // An hour away outlasts the dive, so it ends while the app is in the background.
    game.Away(3600);
    game.Wait(12);

    EXPECT_TRUE(PlayUntil(game, [] { return IsDone(RESEARCH); }, 120));
    EXPECT_EQ(LevelOf("ROCKPOOL_CRAB"), 2);
}

TEST(Tutorial, AnAreaCanStartItsLessonEarly)
{
    Game game;
    ASSERT_TRUE(PlayUntil(game, [&] { return IsDone(UPGRADE) && IsGameFree(game); }));
    const Handle<Area> stand = ParkManager::GetArea("BURGERS");
    stand->Owner().AddComponent<FtueStartWhenPressed>(CONCESSION_STANDS);

    // The press starts the lesson instead of opening the panel, hence the expected false.
    EXPECT_FALSE(Playtest::Hands(game).OpenPanelOf(stand));

    EXPECT_TRUE(IsRunning(CONCESSION_STANDS));
    EXPECT_TRUE(PlayUntil(game, [] { return IsDone(CONCESSION_STANDS); }, 120));
    EXPECT_TRUE(stand->_pIsUnlocked());
    EXPECT_EQ(ParkManager::_pNumDaysCompleted(), 0);
}

TEST(TipsLesson, FollowsATipUntilItIsTaken)
{
    Game game;
    // A module of the test's own, started by hand below. It is declared after the game and so
    // destroyed before it.
    FtueModuleTips lesson;
    ASSERT_TRUE(PlayUntil(game, [] { return IsDone(RESEARCH); }));
    // Ends the controller's lessons, so that none of them competes with the one under test.
    FtueController::SkipAll();
    ASSERT_TRUE(PlayUntil(game, [&] { return lesson.CanStart() && IsGameFree(game); }));

    lesson.Start();
    ASSERT_TRUE(PlayUntil(game, &IsHandShowing, 120));
    EXPECT_TRUE(FtueModuleTips::_pTipsFtueShowing());
    const double money = CurrencyController::GetMoney();

    // Clicks each tip on show, as the test does not know which one the hand follows.
    for (const auto& tip : Scenes::FindComponents<TipEmojiPopup>())
        tip->OnClicked();

    EXPECT_TRUE(game.WaitUntil([] { return !FtueModuleTips::_pTipsFtueShowing(); }, 5));
    EXPECT_GT(CurrencyController::GetMoney(), money);
    EXPECT_TRUE(game.WaitUntil([&] { return IsGameFree(game); }, 5));
}

// A campaign popup sorts above every screen of the game, so the investor waits for it to close before he speaks.
TEST(FirstDay, TheInvestorWaitsForACampaignPopupToClose)
{
    GameSetup setup;
    setup.options.campaigns = "simulated";
    Game game(setup);
    ASSERT_TRUE(game.WaitUntil(VantrixOrbiqSDK::OrbiqPopups::IsAPopupActive));
    // Gives the investor time to speak too early; a check right after the popup appeared could
    // pass merely because he had not come yet.
    game.Wait(5);
    EXPECT_FALSE(ScreenHelper::IsScreenShowing(ScreenOverlayFtue::_pInstance()));

    const Handle<Component> popup = VantrixOrbiqSDK::OrbiqPopups::Popups().back();
    ASSERT_TRUE(Playtest::Hands(game).PressWithin(popup->Owner(), "Close"));
    EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("FTUE_CLOSE_BTN"); }, 10));
}
