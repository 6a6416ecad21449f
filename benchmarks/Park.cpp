#include "app/Launch.h"
#include "benchmarks/Walking.h"
#include "campaign/client/api/ReplyLists.h"
#include "campaign/integration/SceneComponents.h"
#include "campaign/presentation/popups/OrbiqCampaignClaimPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignHistoryList.h"
#include "campaign/presentation/popups/OrbiqCampaignHistoryPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignShowcaseList.h"
#include "campaign/presentation/popups/OrbiqCampaignShowcasePopup.h"
#include "campaign/presentation/popups/OrbiqPopups.h"
#include "campaign/presentation/popups/OrbiqQrCodePopup.h"
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/visitors/VisitorSpawner.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/screens/rewards/ScreenOverlayDailyRewards.h"
#include "platform/base/Json.h"
#include "platform/base/Random.h"
#include "platform/base/Text.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Store.h"
#include "platform/ui/Box.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;

namespace {

constexpr int NOON = 12;
/// Three game hours lie between the opening and noon, 90 seconds at the content's pace; the limit leaves room for
/// slower hours.
constexpr double LONGEST_MORNING_SECONDS = 600;

/// Has the park begin a day of its own when it loads, with no visitors to bring back, as at the boot: its record keeps
/// the time of day and the visitors that the case before left, each load runs the clock on, and a day past noon ends
/// only once a player has closed its report.
void BeginDayOnLoad()
{
    const GameController::ParkSaveData* record = nullptr;
    if (!GameController::TryGetParkSaveData(GameController::_pCurrentPark(), record))
        return;
    GameController::SaveParkData(record->_park, EParkState::BEGIN_NEW_DAY, ParkManager::PARK_OPEN_HOUR, 0,
                                 record->_zoneLevel, record->_parkRating, record->_startDayRating,
                                 record->_startDayTicketPrice, 0, record->_numDaysCompleted);
}

/// The store's values at the boot, before any case has bought anything.
std::vector<std::pair<std::string, Store::Value>>& BootSave()
{
    static std::vector<std::pair<std::string, Store::Value>> values;
    return values;
}

void Put(const std::string& key, int value)
{
    Store::SetInt(key, value);
}

void Put(const std::string& key, float value)
{
    Store::SetFloat(key, value);
}

void Put(const std::string& key, const std::string& value)
{
    Store::SetString(key, value);
}

/// Puts the store back as it was at the boot, and has the save data read it as at the app's first open, so that the
/// park loads with nothing bought. What the game holds in memory, such as the wallet, stays.
void RestoreBootSave()
{
    for (const std::string& key : Store::Keys())
        Store::Delete(key);
    for (const auto& [key, value] : BootSave())
        std::visit([&key](const auto& each) { Put(key, each); }, value);
    SaveDataFacade::Load();
}

/// A park that loads after the boot takes the load for a start of the app, and greets the player with the day's
/// reward, in an overlay that stands over the park and takes its touches. A player who does not claim it closes it.
void CloseDailyReward(Playtest::Player& player)
{
    const Handle<ScreenOverlayDailyRewards> greeting = ScreenOverlayDailyRewards::_pInstance();
    if (!ScreenHelper::IsScreenShowing(greeting))
        return;
    ScreenHelper::EndScreenFlow(greeting);
    player.WaitUntil([&] { return !ScreenHelper::IsScreenShowing(greeting); });
}

/// What the park holds when it loads.
enum class EBought {
    AS_LEFT, ///< what the cases before bought
    NOTHING, ///< as at the boot
};

/// The game, booted once with its lessons done, in the first park at the start of a day; later calls load the park
/// again, at the start of another.
Playtest::Player& OpenPark(EBought bought = EBought::AS_LEFT)
{
    static const TemporaryFolder dataFolder;
    static Playtest::Player player(Walking::FRAME_SECONDS);
    static bool hasBooted = false;
    const auto isOpen = [] { return ParkManager::_pIsInitialised() && ParkManager::_pState() == EParkState::OPEN; };

    if (!std::exchange(hasBooted, true)) {
        Clock::UseVirtual(DateTime(2030, 1, 7, 9, 0, 0));
        Random::Seed(1);
        Launch::Configure({.dataFolder = dataFolder.Path(), .language = "en"});
        // Two thousand visitors outgrow their pools, which complain.
        Log::SetTerminal(Log::Terminal::Nothing);
        Launch::Boot();
        Playtest::Shortcuts::MarkLessonsDone();
        for (const std::string& key : Store::Keys())
            BootSave().emplace_back(key, *Store::Find(key));
        player.WaitUntil(isOpen);
        return player;
    }

    // The park takes the load for a start of the app, and would pay the time since the last save as an absence, in an
    // overlay over the park. Saved first, as a switch of parks is, it has none to pay for.
    SaveDataFacade::Save();
    ParkManager::UnPauseTime();
    ParkManager::_OnSwitchPark.Raise();
    BeginDayOnLoad();
    if (bought == EBought::NOTHING)
        RestoreBootSave();
    Scenes::Load("OceanBay");
    player.Wait(3);
    player.WaitUntil(isOpen);
    CloseDailyReward(player);
    return player;
}

/// The first park with everything bought, at noon with its clock stopped.
Playtest::Player& FullPark()
{
    Playtest::Player& player = OpenPark();
    // With the clock stopped, the buying, however long, neither passes noon nor changes the morning that follows.
    ParkManager::PauseTime();
    Playtest::Shortcuts::BuyEverything(player);
    ParkManager::UnPauseTime();
    // The clock passes at most a minute a frame, so this stops it at 12:00 itself.
    if (!player.WaitUntil([] { return ParkManager::GetHour() == NOON; }, LONGEST_MORNING_SECONDS))
        throw std::runtime_error("The park did not reach noon");
    ParkManager::PauseTime();
    SaveDataFacade::Save();
    return player;
}

int VisitorCount()
{
    return static_cast<int>(std::ranges::distance(ParkManager::_pCharacterLookup()));
}

/// Replaces those who have gone home.
void KeepVisitors(int count)
{
    for (int missing = count - VisitorCount(); missing > 0; --missing)
        VisitorSpawner::_pInstance()->SpawnVisitor();
}

/// A whole frame, without drawing, with that many real visitors walking and queuing.
void Visitors(benchmark::State& state)
{
    constexpr double SPREADING_SECONDS = 30;
    Playtest::Player& player = FullPark();
    const int count = static_cast<int>(state.range());
    VisitorSpawner::SpawnRandomAmountOfVisitorsInPark(
        ParkManager::GetAllAreas(ParkManager::VISITOR_ROAMING_IGNORED_AREAS), count - VisitorCount());
    const auto step = [&] {
        KeepVisitors(count);
        player.Step();
    };
    for (const double end = player.Seconds() + SPREADING_SECONDS; player.Seconds() < end;)
        step();
    for (auto _ : state)
        step();
    Walking::ReportCostOfEach(state);
    state.counters["visitors"] = VisitorCount();
}

void DetourCrowd(benchmark::State& state)
{
    FullPark();
    Walking::TimeDetourCrowd(state, *NavMesh::Surface());
}

void Step(benchmark::State& state)
{
    Playtest::Player& player = FullPark();
    const int count = VisitorCount();
    for (auto _ : state) {
        KeepVisitors(count);
        player.Step();
    }
    state.counters["visitors"] = count;
}

void Draw(benchmark::State& state)
{
    Playtest::Player& player = FullPark();
    Renderer::DrawOffscreen();
    for (auto _ : state) {
        player.Step();
        Renderer::DrawOffscreen();
    }
    state.counters["triangles"] = Renderer::Statistics().triangles;
    state.counters["draw_calls"] = Renderer::Statistics().drawCalls;
}

/// A whole frame of a new park with a finished site, whose sign stands under the HUD's right column, where it must
/// find a place clear of the HUD in each frame as it hops.
void ReadySite(benchmark::State& state)
{
    constexpr int MOST_DRAGS = 8;
    Playtest::Player& player = OpenPark(EBought::NOTHING);
    const auto sites = ParkManager::GetAllAreas();
    const auto site = std::ranges::find_if(
        sites, [](const Handle<Area>& area) { return !area->_pIsUnlocked() && area->_pConstructionManager(); });
    if (site == sites.end())
        return state.SkipWithError("the park has no building site");
    const Handle<ConstructionManager> sign = (*site)->_pConstructionManager();
    sign->StartConstruction();
    sign->SwitchState(ConstructionManager::EState::READY);
    const Handle<SceneObject> column = ScreenHud::_pInstance()->Owner().Find("Safe/Main/Daily");
    if (!column)
        return state.SkipWithError("the HUD has no right column");
    // Dragged as a finger does until the spot over the site lies under the column.
    const Vec2 middle = Screen::Size() / 2.f;
    for (int drags = 0; drags < MOST_DRAGS; ++drags) {
        const Vec2 at(Camera::Main()->WorldToScreen(sign->Owner().Position()));
        const Vec2 way = column->GetComponent<Box>()->ScreenRect().Center() - at;
        if (Math::Length(way) < 8)
            break;
        player.Drag(middle, middle + way, 0.4);
        player.Wait(1);
    }
    const Vec2 at(Camera::Main()->WorldToScreen(sign->Owner().Position()));
    if (!column->GetComponent<Box>()->ScreenRect().Contains(at))
        return state.SkipWithError("the site did not come under the HUD's right column");
    for (auto _ : state)
        player.Step();
}

/// A whole save after the wallet has changed, flush included.
void Save(benchmark::State& state)
{
    FullPark();
    for (auto _ : state) {
        CurrencyController::AddMoney(1);
        SaveDataFacade::Save();
    }
}

/// A reply of the campaign server that lists that many entries, each a campaign with a picture and a prize claimed a
/// second before the one listed above it. `entry` adds members to each.
Json CampaignReply(int count, std::string_view entry = "")
{
    constexpr std::string_view picture = "content://campaign/parcel.png";
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) {
        const int second = 86399 - i;
        entries.push_back(
            fmt::format(R"({{"campaign_id":"c{0}","campaign_name":"Reef Week {0}","prize_name":"A plush turtle {0}",)"
                        R"("campaign_promo_image":"{5}","campaign_logo_image":"{5}","prize_image":"{5}",)"
                        R"("end_date":"2031-01-01 00:00:00","claim_timestamp":"2030-01-01 {1:02}:{2:02}:{3:02}"{4}}})",
                        i, second / 3600, second / 60 % 60, second % 60, entry, picture));
    }
    return Json::Parse(R"({"response_code":1000,"user_id":"player","data":[)" + Text::Join(entries, ",") + "]}");
}

/// A frame without drawing in the full park, with the campaign popup that `open` shows left at rest over it, with the
/// rows of its list counted. The bench runs without the campaign service, which leaves the park's popups asleep, so
/// they are woken where the service would have them.
template <class Row>
void AtRestOver(benchmark::State& state, std::string_view popup, const std::function<void()>& open)
{
    constexpr double OPENING_SECONDS = 2;
    Playtest::Player& player = FullPark();
    const Handle<SceneObject> campaigns = &Scenes::FindComponent<CampaignSwitch>()->Owner();
    campaigns->Find("Prizes/CampaignPopups")->SetParent(campaigns, EKeep::LOCAL_POSE);
    open();
    player.Wait(OPENING_SECONDS);
    const std::vector<std::string> shown = VantrixOrbiqSDK::OrbiqPopups::GetPopupNames();
    if (shown.empty() || shown.back() != popup)
        return state.SkipWithError("the popup did not open");
    for (auto _ : state)
        player.Step();
    state.counters["rows"] = static_cast<double>(Scenes::FindComponents<Row>().size());
}

/// The showcase of a reply that lists that many campaigns, as it greets a player.
void Showcase(benchmark::State& state)
{
    using namespace VantrixOrbiqSDK;
    const ShowcaseList showcase = ReplyLists::ReadShowcase(CampaignReply(static_cast<int>(state.range())));
    AtRestOver<OrbiqCampaignShowcaseItem>(state, "OrbiqCampaignShowcasePopup", [&] {
        Scenes::FindComponent<OrbiqCampaignShowcasePopup>(EInactive::INCLUDE)->Show(showcase);
    });
}

/// The prize history of a reply that lists that many prizes.
void History(benchmark::State& state)
{
    using namespace VantrixOrbiqSDK;
    const HistoryList history = ReplyLists::ReadHistory(
        CampaignReply(static_cast<int>(state.range()), R"(,"redemption_method":"CODE","redemption_code":"REEF-WEEK")"));
    AtRestOver<OrbiqCampaignHistoryItemBase>(state, "OrbiqCampaignHistoryPopup", [&] {
        Scenes::FindComponent<OrbiqCampaignHistoryPopup>(EInactive::INCLUDE)
            ->Show("player", history, Scenes::FindComponent<OrbiqCampaignClaimPopup>(EInactive::INCLUDE),
                   Scenes::FindComponent<OrbiqTermsAndConditionsPopup>(EInactive::INCLUDE),
                   Scenes::FindComponent<OrbiqQrCodePopup>(EInactive::INCLUDE));
    });
}

// With fixed counts each case sets its park up once.
BENCHMARK(ReadySite)->Name("ReadySite/Step")->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(Visitors)->Arg(200)->Arg(2000)->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(DetourCrowd)->Arg(200)->Arg(2000)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(Step)->Name("FullPark/Step")->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(Draw)->Name("FullPark/Draw")->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Save)->Name("FullPark/Save")->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();
// As many as a reply keeps, and a longer reply.
BENCHMARK(Showcase)
    ->Arg(static_cast<int64_t>(VantrixOrbiqSDK::ReplyLists::MostShowcaseItems))
    ->Arg(2000)
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(History)
    ->Arg(static_cast<int64_t>(VantrixOrbiqSDK::ReplyLists::MostHistoryEntries))
    ->Arg(2000)
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);

} // namespace
