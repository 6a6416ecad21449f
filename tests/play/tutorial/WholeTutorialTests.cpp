/*
 * Plays the tutorial from the first lesson to the purchase of the second park, then disturbs it:
 * by quitting, by random touches, and by actions at awkward times. PlayWholeTutorial is the common
 * path, and its eachMove callback runs whenever the bot polls its condition, which lets a test act
 * in the middle of any lesson. The quitting test works in two halves: one playthrough collects
 * copies of the save folder, then each copy is started as a game of its own. Windfalls replace
 * long saving, so they come after the first park's lessons or right before a purchase.
 */
#include <fstream>

#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/investments/InvestmentManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "platform/base/Clock.h"
#include "platform/base/Text.h"
#include "platform/scene/Application.h"
#include "tests/play/tutorial/Lessons.h"
#include "tests/support/Restarts.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/bot/Hands.h"

using namespace Velmor;
using namespace Lessons;
using enum EModuleType;

namespace {

constexpr double LESSONS_SECONDS = 25 * 60;
constexpr double WINDFALL = 1e9;

bool AreFirstParkLessonsDone()
{
    return IsDone(STAR_SHOW_PERFORM) && IsDone(CONCESSION_STANDS);
}

/// Through every lesson. A windfall after the first park's lessons shortens the hours of saving for the second.
testing::AssertionResult PlayWholeTutorial(Game& game, const std::function<void()>& eachMove = [] {})
{
    // The condition is captured by value because the parameter is gone once until returns, while
    // eachMove outlives the calls and is taken by reference.
    const auto until = [&](bool (*condition)()) {
        return [&, condition] {
            eachMove();
            return condition();
        };
    };
    if (const auto played = PlayUntil(game, until(&AreFirstParkLessonsDone), LESSONS_SECONDS); !played)
        return played;
    CurrencyController::AddMoney(WINDFALL);
    return PlayUntil(game, until([] { return IsDone(NEW_PARK_PURCHASED); }), 600);
}

} // namespace

TEST(WholeTutorial, LeadsToTheSecondParkAndItsInvestment)
{
    Game game;
    std::vector<EModuleType> taught;
    // The second park's rating must not call the player away from a lesson of the first.
    bool isRatingReachedEarly = false;
    const Subscription lessons = FtueModuleBase::_OnFtueModuleFinish.Subscribe([&](EModuleType lesson) {
        taught.push_back(lesson);
        // The |= keeps an early finish on record even if later lessons end in the right order,
        // which the unordered comparison below would not notice.
        isRatingReachedEarly |= lesson == NEW_PARK_RATING_REACHED && !AreFirstParkLessonsDone();
    });

    ASSERT_TRUE(PlayWholeTutorial(game));

    // The order is free, but each lesson has to finish exactly once; a repeated one would make the
    // list too long.
    EXPECT_THAT(taught, testing::UnorderedElementsAre(INITIAL, BUILDING, UPGRADE, FEEDING, RESEARCH, REPORTS,
                                                      STAR_SHOW_BUILD, STAR_SHOW_HOOP, STAR_SHOW_PERFORM,
                                                      CONCESSION_STANDS, NEW_PARK_RATING_REACHED, NEW_PARK_PURCHASED));
    EXPECT_FALSE(isRatingReachedEarly);
    EXPECT_TRUE(FtueController::_pIsAllModulesComplete());
    EXPECT_EQ(GameController::_pCurrentPark(), EPark::RAINFOREST);
    EXPECT_FALSE(InvestmentManager::_pInstance()->_pHasInvestment());
    EXPECT_GE(CurrencyController::GetMoney(), 8000);
    EXPECT_TRUE(PlayUntil(game, [&] { return IsGameFree(game); }, 60));
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST(WholeTutorial, QuittingAtAnyPointOfALessonNeverLocksTheGame)
{
    constexpr double SECONDS_BETWEEN_QUITS = 4;
    Restarts restarts;
    // What the playthrough finds leaves it as files: saves gets one copy of the data folder per
    // quit, started one empty file per lesson that began. The second half reads both back.
    const TemporaryFolder saves;
    const TemporaryFolder started;

    // What the app has saved when it is sent to the background is what a quit there leaves.
    restarts.Run([&] {
        Game game(Restarted(restarts.Folder(), 0));
        // A lesson may be skipped, as when the player buys the next park before being led to it.
        const Subscription starts = FtueModuleBase::_OnFtueModuleStart.Subscribe(
            [&](EModuleType lesson) { std::ofstream(started / EnumName(lesson)); });
        double nextQuit = 0;
        std::string lastLesson;
        EXPECT_TRUE(PlayWholeTutorial(game, [&] {
            if (!FtueController::_pIsFtueActive())
                return;
            // Each lesson is also left in its first frame, as a short one may end before the next regular quit.
            const std::string lesson = EnumName(FtueController::_pActiveModuleType());
            // After a quit at 10 s the next regular one is due at 14 s. At 12 s in the same lesson
            // nothing happens, but a new lesson at 12 s is left at once and moves the next quit to
            // 16 s.
            if (game.Seconds() < nextQuit && lesson == lastLesson)
                return;
            nextQuit = game.Seconds() + SECONDS_BETWEEN_QUITS;
            lastLesson = lesson;
            // The copy has to lie between Suspend and Resume: earlier, the state would not be
            // written yet, and later, the game would be running on. Resuming lets one playthrough
            // supply all the saves.
            Application::Suspend();
            // A quit at 123.4 s in INITIAL becomes the folder 123.INITIAL, from which the second
            // half takes back both the time and the lesson.
            std::filesystem::copy(restarts.Folder(), saves / fmt::format("{:.0f}.{}", game.Seconds(), lesson),
                                  std::filesystem::copy_options::recursive);
            Application::Resume();
        }));
    });

    std::set<std::string> interrupted;
    for (const std::filesystem::path& save : std::filesystem::directory_iterator(saves.Path())) {
        SCOPED_TRACE(save.filename().string());
        interrupted.insert(save.extension().string().substr(1));
        restarts.Run([&] {
            // For 123.INITIAL the stem gives 123, so the game starts at 153 s, thirty seconds
            // after the quit.
            Game game(Restarted(save, Text::ParseInt(save.stem().string()).value() + 30));
            double freeSince = 0;
            // A lesson that begins again does so within a few frames of the one before it.
            EXPECT_TRUE(PlayUntil(
                game,
                [&] {
                    // An active lesson keeps pushing freeSince forward. If the last one ends at 40
                    // s, the game has to be free at some moment after 42 s.
                    if (FtueController::_pIsFtueActive())
                        freeSince = game.Seconds();
                    return game.Seconds() > freeSince + 2 && IsGameFree(game);
                },
                300));
            EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
        });
    }
    std::set<std::string> lessons;
    for (const std::filesystem::path& lesson : std::filesystem::directory_iterator(started.Path()))
        lessons.insert(lesson.filename().string());
    // Twelve lessons lead to the second park, and one of them may be skipped.
    EXPECT_GE(lessons.size(), 11u);
    // Equal sets mean that every lesson that began was also quit at least once.
    EXPECT_EQ(interrupted, lessons);
}

TEST(WholeTutorial, SurvivesAPlayerWhoTouchesEverything)
{
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Restarts().Run([&] {
            Game game({.seed = seed});
            const auto blunderUntil = [&](bool (*isOver)()) {
                for (const double end = game.Seconds() + LESSONS_SECONDS; !isOver() && game.Seconds() < end;) {
                    // Four seconds of random touches alternate with up to two of sensible play,
                    // without which the lessons would hardly advance. Missing the goal within
                    // those two seconds is normal, so that result is dropped.
                    Playtest::PlayLikeAMonkey(game, 4);
                    (void)PlayUntil(game, isOver, 2);
                }
                // Running out of time in the loop is no failure yet: the bot gets 300 s alone to
                // reach the goal and free the game from whatever the touches left open.
                return PlayUntil(game, [&] { return isOver() && IsGameFree(game); }, 300);
            };

            ASSERT_TRUE(blunderUntil(&AreFirstParkLessonsDone));
            CurrencyController::AddMoney(WINDFALL);
            EXPECT_TRUE(blunderUntil([] { return IsDone(NEW_PARK_PURCHASED); }));
        });
    }
}

TEST(WholeTutorial, ABuildingLessonGivesWayToAPlayerWhoBuildsFirst)
{
    Game game;
    ASSERT_TRUE(PlayUntil(game, [] { return IsDone(RESEARCH); }));
    ASSERT_TRUE(PlayUntil(game, [&] { return IsGameFree(game); }));
    CurrencyController::AddMoney(WINDFALL);
    ASSERT_TRUE(Playtest::Hands(game).OpenPanelOf(ParkManager::GetArea("STAR_SHOW")));

    // The lesson starts on a panel that is already open, and the player builds without waiting to
    // be led there.
    FtueController::ForceStartModule(STAR_SHOW_BUILD);
    game.TapWhenReady("AREA_BUILD_BTN");

    EXPECT_TRUE(game.WaitUntil([&] { return IsDone(STAR_SHOW_BUILD) && IsGameFree(game); }, 5));
}

TEST(WholeTutorial, AnArenaThatIsReadyAtNightWaitsForTheMorning)
{
    Game game;
    ASSERT_TRUE(PlayUntil(game, [] { return IsDone(STAR_SHOW_BUILD); }));
    // Closing comes first, so the arena becomes ready in a closed park; the 90 s below leave time
    // for it to open again.
    ParkManager::SwitchState(EParkState::CLOSED);

    ParkManager::GetArea("STAR_SHOW")->_pConstructionManager()->SwitchState(ConstructionManager::EState::READY);

    EXPECT_TRUE(PlayUntil(game, [] { return IsDone(STAR_SHOW_HOOP); }, 90));
}

TEST(WholeTutorial, TheSecondParkCanBeBoughtAtClosingTime)
{
    Game game;
    ASSERT_TRUE(PlayUntil(game, &AreFirstParkLessonsDone, LESSONS_SECONDS));
    CurrencyController::AddMoney(WINDFALL);
    ASSERT_TRUE(PlayUntil(game, [] { return IsDone(NEW_PARK_RATING_REACHED); }));
    // The map is closed to let the day run on, and opened again only at closing time, so that the
    // purchase falls into that state.
    game.Tap("MAP_CLOSE_BTN");
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pState() == EParkState::CLOSING_TIME; }, 600));
    game.TapWhenReady("MAP_HUD_BTN");

    EXPECT_TRUE(PlayUntil(game, [] { return IsDone(NEW_PARK_PURCHASED); }, 90));
    EXPECT_GE(CurrencyController::GetMoney(), 8000);
}
