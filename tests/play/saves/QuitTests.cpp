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

/// No lesson is lost, and none is gained but the one of arriving in a new park: the map starts it, and it passes itself
/// over once it sees a park unlocked without the map, which may be at the next start.
void ExpectLessonsKept(const Json& before, const Json& after)
{
    for (const Json& lesson : before.Elements())
        EXPECT_THAT(after.Elements(), testing::Contains(lesson)) << "lessons";
    const Json arriving(static_cast<int>(EModuleType::NEW_PARK_PURCHASED));
    for (const Json& lesson : after.Elements())
        if (lesson != arriving)
            EXPECT_THAT(before.Elements(), testing::Contains(lesson)) << "lessons";
}

/// Nothing is lost or doubled between the moment of the quit and the next start, before anything is touched.
void ExpectKept(const Json& before, const Json& after)
{
    EXPECT_EQ(after["gems"].Dump(), before["gems"].Dump()) << "gems";
    if (after["park"] != before["park"]) {
        // A quit during a park switch may land in either park; the new one has the money that it was left with, and
        // may have finished the lesson of arriving there.
        ExpectLessonsKept(before["lessons"], after["lessons"]);
        EXPECT_EQ(after["money"].Dump(), before["otherMoney"][after["park"].ToText()].Dump())
            << "money of the park switched to";
        return;
    }
    ExpectLessonsKept(before["lessons"], after["lessons"]);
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

    /// Somewhere in a lesson: when this one ends first, the quit comes as the next one begins, if it does soon.
    bool PlayOnInTheLesson()
    {
        Play(Between(0, 30), [] { return !FtueController::_pIsFtueActive(); });
        if (!FtueController::_pIsFtueActive())
            Play(120, &FtueController::_pIsFtueActive);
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

/// One player's game, on a folder of its own, quit again and again.
class Player {
public:
    explicit Player(bool isNew) : _isNew(isNew) {}

    const fs::path& Folder() const { return _restarts->Folder(); }
    Restarts& Runs() { return *_restarts; }
    fs::path HoldingsFile() const { return *_records / "holdings.json"; }
    fs::path ClockFile() const { return *_records / "clock.txt"; }
    bool IsNew() const { return _isNew; }
    bool IsFirstRun() const { return _runs == 0; }
    void Count() { ++_runs; }

    /// A new player takes the place of one who has no lessons left.
    void BeginAgain()
    {
        _restarts.emplace();
        _records.emplace();
        _runs = 0;
    }

private:
    bool _isNew;
    int _runs = 0;
    std::optional<Restarts> _restarts{std::in_place};
    std::optional<TemporaryFolder> _records{std::in_place};
};

/// One run of a player's game, ended by a quit at that moment. The tallies are files in `records`.
void PlayAndQuit(Player& player, EMoment moment, int number, const TemporaryFolder& records)
{
    std::mt19937_64 random(number);
    const fs::path holdings = player.HoldingsFile();
    const fs::path clock = player.ClockFile();
    const std::optional<std::string> lastQuit = Files::TryRead(clock);
    const double laterSeconds =
        (lastQuit ? (DateTime(*Platform::Text::ParseLong(*lastQuit)) - GameSetup::FIRST_START).TotalSeconds() : 0) +
        std::uniform_real_distribution(60.0, 3 * 3600.0)(random);
    player.Runs().Run([&] {
        Game game({.options = {.dataFolder = player.Folder()}, .laterSeconds = laterSeconds, .seed = 1u + number});
        if (player.IsFirstRun() && !player.IsNew())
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
            Files::Write(holdings, run.HoldingsAtQuit().Dump());
        }
        Files::Write(clock, fmt::format("{}", Clock::Now().Ticks()));
        NoteWhatTheQuitInterrupts(records / "interrupted");
        EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
    });
    player.Count();
}

} // namespace

/// The moments take turns. Lessons are met by a new player, who makes way for another once the lessons are done; videos
/// by a player whose lessons are done, who watches them and does not skip; the other moments come to both in turn.
TEST(Quits, AQuitAtAnyMomentLosesAndDoublesNothing)
{
    Figures figures("Quits");
    std::map<std::string, int> reached;
    const TemporaryFolder records;
    Player learner(true);
    Player veteran(false);
    int shared = 0;
    for (int number = 0; number < RunCount(2 * static_cast<int>(MOMENTS.size())); ++number) {
        const EMoment moment = MOMENTS[number % MOMENTS.size()];
        Player& player = moment == EMoment::LESSON  ? learner
                         : moment == EMoment::VIDEO ? veteran
                         : shared++ % 2 == 0        ? learner
                                                    : veteran;
        SCOPED_TRACE(fmt::format("{} run {}, a quit at {}", player.IsNew() ? "new player's" : "later player's",
                                 number + 1, EnumName(moment)));
        PlayAndQuit(player, moment, number, records);
        const bool isReached = fs::remove(records / "reached");
        reached[fmt::format("{} reached", EnumName(moment))] += isReached;
        if (moment == EMoment::LESSON && !isReached)
            learner.BeginAgain();
        figures.Count();
    }
    for (const std::string& line : Platform::Text::Lines(Files::TryRead(records / "interrupted").value_or("")))
        ++reached["during " + line];
    for (const auto& [moment, count] : reached)
        fmt::print("Quits, {}: {}\n", moment, count);
}
