#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/screens/ScreenLoading.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/cutscenes/Cutscene.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/toolkit/ScreenLoadingParkTransition.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/device/AdCard.h"
#include "platform/scene/Application.h"
#include "tests/play/saves/Saves.h"
#include "tests/support/Restarts.h"
#include "tools/playtest/Shortcuts.h"
#include "tools/playtest/bot/Bot.h"

#include <random>

using namespace Velmor;
using namespace Saves;
namespace fs = std::filesystem;
using EResearch = ResearchManager::EState;
using EConstruction = ConstructionManager::EState;

namespace {

/// Where in the game the quit comes.
enum class EMoment { LOADING, PLAY, LESSON, CUTSCENE, VIDEO, PARK_SWITCH };
constexpr std::array MOMENTS = {EMoment::LOADING,  EMoment::PLAY,  EMoment::LESSON,
                                EMoment::CUTSCENE, EMoment::VIDEO, EMoment::PARK_SWITCH};

/// What the player owns, as the live game shows it: park, wallet, levels, constructions, the dive and the lessons.
Json Holdings()
{
    const Json held = Json::Object({{"park", static_cast<int>(GameController::_pCurrentPark())},
                                    {"gems", CurrencyController::_pGems()},
                                    {"money", CurrencyController::GetMoney()}});
    const Json levels = Json::Object();
    const Json constructions = Json::Object();
    for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
        levels.Set(area->_pRuntimeData()->ID, area->_pLevel());
        for (const Handle<AreaItemBase>& item : area->_pAreaItems())
            levels.Set(item->_pRuntimeData()->ID, item->_pLevel());
        if (const Handle<ConstructionManager> sign = area->_pConstructionManager())
            constructions.Set(area->_pRuntimeData()->ID, static_cast<int>(sign->_pState()));
    }
    held.Set("levels", levels);
    held.Set("constructions", constructions);
    const Handle<ResearchManager> research = ResearchManager::_pInstance();
    held.Set("dive", research && research->_pIsInitialised() ? static_cast<int>(research->_pState()) : -1);
    const Json lessons = Json::Array();
    for (const int lesson : FtueController::_pCompletedModules()._completedModules)
        lessons.Add(lesson);
    held.Set("lessons", lessons);
    // The other parks' money stands as last saved while they are not played.
    const Json otherMoney = Json::Object();
    if (const Store::Value* stored = Store::Find("CC_MnJson"); stored && std::holds_alternative<std::string>(*stored)) {
        const Json money = Json::Parse(std::get<std::string>(*stored));
        for (const Json& park : money["_parkMoney"].Elements())
            otherMoney.Set(park["_park"].ToText(), park["_money"]);
    }
    held.Set("otherMoney", otherMoney);
    return held;
}

bool IsDiving(int state)
{
    return state == static_cast<int>(EResearch::SUB_OUT_SEQUENCE) ||
           state == static_cast<int>(EResearch::SUB_OUT_GATHERING_RESEARCH) ||
           state == static_cast<int>(EResearch::SUB_READY_TO_RETURN);
}

/// A construction goes on while the game is closed, up to being ready to open; nothing else changes it.
void ExpectConstructionsKept(const Json& before, const Json& after)
{
    for (const auto& [area, state] : before.Members()) {
        const int now = after[area].AsInt();
        const int ready = static_cast<int>(EConstruction::READY);
        if (state.AsInt() < ready)
            EXPECT_TRUE(now >= state.AsInt() && now <= ready) << area << " from " << state.AsInt() << " to " << now;
        else
            EXPECT_EQ(now, state.AsInt()) << area;
    }
}

/// Whether the live game shows the park that it stores: not while a park loads, nor in the frame in which a switch
/// begins.
bool IsParkSettled()
{
    const Handle<ResearchManager> research = ResearchManager::_pInstance();
    return ParkManager::_pIsInitialised() && research && research->_pIsInitialised() &&
           !ScreenHelper::IsScreenShowing(ScreenLoading::_pInstance()) &&
           !ScreenHelper::IsScreenShowing(ScreenLoadingParkTransition::_pInstance());
}

/// A dive that was out is still out, or back with its finds waiting; one that was docked stays docked.
void ExpectDiveKept(int before, int after)
{
    if (IsDiving(before))
        EXPECT_TRUE(IsDiving(after)) << "the dive was " << before << " and is " << after;
    else if (before == static_cast<int>(EResearch::SUB_DOCKED))
        EXPECT_EQ(after, before) << "dive";
}

/// Nothing is lost or doubled between the moment of the quit and the next start, before anything is touched.
void ExpectKept(const Json& before, const Json& after)
{
    EXPECT_EQ(after["gems"].Dump(), before["gems"].Dump()) << "gems";
    if (after["park"] != before["park"]) {
        // A quit during a park switch may land in either park; the new one has the money that it was left with, and
        // may have finished the lesson of arriving there.
        for (const Json& lesson : before["lessons"].Elements())
            EXPECT_THAT(after["lessons"].Elements(), testing::Contains(lesson)) << "lessons";
        EXPECT_EQ(after["money"].Dump(), before["otherMoney"][after["park"].ToText()].Dump())
            << "money of the park switched to";
        return;
    }
    EXPECT_EQ(after["lessons"].Dump(), before["lessons"].Dump()) << "lessons";
    EXPECT_EQ(after["money"].Dump(), before["money"].Dump()) << "money";
    EXPECT_EQ(after["levels"].Dump(), before["levels"].Dump()) << "levels";
    ExpectConstructionsKept(before["constructions"], after["constructions"]);
    ExpectDiveKept(before["dive"].AsInt(), after["dive"].AsInt());
}

class QuitRun {
public:
    QuitRun(Game& game, std::mt19937_64& random) : _game(game), _random(random) {}

    /// What the player held at the quit: as the game shows it, or as it last showed it before a park began to load.
    Json HoldingsAtQuit() const
    {
        if (_quitHoldings)
            return *_quitHoldings;
        return IsParkSettled() || !_settledHoldings ? Holdings() : *_settledHoldings;
    }

    void NoteSettledHoldings()
    {
        if (IsParkSettled())
            _settledHoldings = Holdings();
    }

    /// Plays up to the moment, and answers whether the game reached it; it quits there in any case.
    bool ReachMoment(EMoment moment)
    {
        switch (moment) {
        case EMoment::LOADING: return true;
        case EMoment::PLAY: Play(Between(1, 120), [] { return false; }); return true;
        case EMoment::LESSON: return Play(600, &FtueController::_pIsFtueActive) && PlayOnInTheLesson();
        case EMoment::CUTSCENE: return Play(300, &Cutscene::_pIsAnyCutscenePlaying) && Stay(2);
        case EMoment::VIDEO: return WatchVideo();
        case EMoment::PARK_SWITCH: return true;
        }
        return false;
    }

    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(_random); }

private:
    bool Play(double seconds, const std::function<bool()>& until)
    {
        NoteSettledHoldings();
        return Playtest::PlayLikeAPlayer(_game, seconds, [&] {
            NoteSettledHoldings();
            return until();
        });
    }

    /// Somewhere in the lesson, which may be its end.
    bool PlayOnInTheLesson()
    {
        Play(Between(0, 30), [] { return !FtueController::_pIsFtueActive(); });
        return true;
    }

    /// A moment longer, up to that many seconds.
    bool Stay(double seconds)
    {
        _game.Wait(Between(0, seconds));
        return true;
    }

    /// The doubled earnings of the time away are offered for a video on most starts. The window is closed while the
    /// video shows, which on a virtual clock is while the application is paused for it.
    bool WatchVideo()
    {
        if (!_game.WaitUntil([&] { return _game.CanTap("OFFLINE_VIDEO_BTN"); }, 5))
            return false;
        bool hasQuit = false;
        const Subscription quitDuringTheVideo = Application::OnPauseChanged.Subscribe([&](bool paused) {
            if (!paused || !AdCard::IsOpen() || std::exchange(hasQuit, true))
                return;
            _quitHoldings = Holdings();
            Application::Quit();
        });
        _game.Tap("OFFLINE_VIDEO_BTN");
        return hasQuit;
    }

    Game& _game;
    std::mt19937_64& _random;
    /// When the quit came in the middle of an action.
    std::optional<Json> _quitHoldings;
    std::optional<Json> _settledHoldings;
};

void SwitchParkAndQuitMidway(Game& game, QuitRun& run, const fs::path& holdings)
{
    const EPark to = GameController::_pCurrentPark() == EPark::OCEAN_BAY ? EPark::RAINFOREST : EPark::OCEAN_BAY;
    if (!GameController::IsParkUnlocked(to))
        GameController::UnlockPark(to);
    run.NoteSettledHoldings();
    ParkManager::SwitchPark(to);
    game.Wait(run.Between(0, 4));
    Files::Write(holdings, run.HoldingsAtQuit().Dump());
}

/// Whatever the moment was meant to be, the quit may come during a lesson, a cutscene or a load.
void NoteWhatTheQuitInterrupts(const fs::path& tally)
{
    if (FtueController::_pIsFtueActive())
        Files::Append(tally, "a lesson\n");
    if (Cutscene::_pIsAnyCutscenePlaying())
        Files::Append(tally, "a cutscene\n");
    if (!IsParkSettled())
        Files::Append(tally, "a load\n");
}

/// A chain of runs on one folder, each ended by a quit at one of the moments in turn.
void PlayAndQuit(int runs, bool isNewPlayer, Figures& figures, std::map<std::string, int>& reached)
{
    Restarts restarts;
    const TemporaryFolder records;
    const fs::path holdings = records / "holdings.json";
    const fs::path clock = records / "clock.txt";
    for (int number = 0; number < runs; ++number) {
        // While there are lessons to interrupt, every other quit comes in one.
        const fs::path noLessonsLeft = records / "no lessons left";
        const EMoment moment = isNewPlayer && number % 2 == 1 && !fs::exists(noLessonsLeft)
                                   ? EMoment::LESSON
                                   : MOMENTS[number % MOMENTS.size()];
        SCOPED_TRACE(fmt::format("{} run {} of {}, a quit at {}", isNewPlayer ? "new player's" : "later player's",
                                 number + 1, runs, EnumName(moment)));
        std::mt19937_64 random(number);
        const std::optional<std::string> lastQuit = Files::TryRead(clock);
        const double laterSeconds =
            (lastQuit ? (DateTime(*Platform::Text::ParseLong(*lastQuit)) - GameSetup::FIRST_START).TotalSeconds() : 0) +
            std::uniform_real_distribution(60.0, 3 * 3600.0)(random);
        restarts.Run([&] {
            Game game(
                {.options = {.dataFolder = restarts.Folder()}, .laterSeconds = laterSeconds, .seed = 1u + number});
            if (number == 0 && !isNewPlayer)
                Playtest::Shortcuts::MarkLessonsDone();
            QuitRun run(game, random);
            if (moment == EMoment::LOADING) {
                game.Wait(run.Between(0, 1.5));
                if (!ParkManager::_pIsInitialised()) {
                    NoteWhatTheQuitInterrupts(records / "interrupted");
                    Files::Write(records / "reached", "");
                    Files::Write(clock, fmt::format("{}", Clock::Now().Ticks()));
                    return;
                }
            }
            ASSERT_TRUE(WaitForPark(game));
            if (const std::optional<std::string> earlier = Files::TryRead(holdings))
                ExpectKept(Json::Parse(*earlier), Holdings());
            if (moment == EMoment::PARK_SWITCH) {
                SwitchParkAndQuitMidway(game, run, holdings);
                Files::Write(records / "reached", "");
            } else {
                if (run.ReachMoment(moment))
                    Files::Write(records / "reached", "");
                else if (moment == EMoment::LESSON)
                    Files::Write(noLessonsLeft, "");
                Files::Write(holdings, run.HoldingsAtQuit().Dump());
            }
            Files::Write(clock, fmt::format("{}", Clock::Now().Ticks()));
            NoteWhatTheQuitInterrupts(records / "interrupted");
            EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
        });
        reached[fmt::format("{} reached", EnumName(moment))] += fs::remove(records / "reached");
        figures.Count();
    }
    for (const std::string& line : Platform::Text::Lines(Files::TryRead(records / "interrupted").value_or("")))
        ++reached["during " + line];
}

} // namespace

/// Half of the runs begin as a new player, through the lessons; the other half in a park whose lessons are done, where
/// videos are watched and not skipped.
TEST(Quits, AQuitAtAnyMomentLosesAndDoublesNothing)
{
    Figures figures("Quits");
    std::map<std::string, int> reached;
    const int runs = RunCount(2 * static_cast<int>(MOMENTS.size()));
    for (const bool isNewPlayer : {true, false})
        PlayAndQuit(isNewPlayer ? runs / 2 : runs - runs / 2, isNewPlayer, figures, reached);
    for (const auto& [moment, count] : reached)
        fmt::print("Quits, {}: {}\n", moment, count);
}
