/*
 * Starts the game against a loopback server and checks how served configuration is taken over,
 * kept for later starts, or refused. Good values must replace the built-in ones, while a missing,
 * endless, malformed or out-of-range answer must leave them in place and the park running. Two
 * tables, one of single values and one of whole files, pair what is served with what the game must
 * then use or log. Routes are set on the server before the game is created, since the game is
 * given the address at its start.
 */
#include "engine/boot/RemoteConfigFacade.h"
#include "engine/ui/screens/ScreenLoading.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/data/AreaData.h"
#include "game/park/data/GameData.h"
#include "game/park/data/GlobalData.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchData.h"
#include "game/services/products/IAPData.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/device/Journal.h"
#include "platform/scene/Application.h"
#include "services/ads/AdFacade.h"
#include "tests/support/Game.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Restarts.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;
using Reply = LoopbackServer::Reply;

namespace {

// Used by the start with the server and by the one after it, so both are held to the same figures.
// They differ from the built-in ones, 25 gems and a pack of 200, so a start that fell back would
// be noticed. A failed `ASSERT` in here leaves this function but not the calling lambda.
void ExpectServedValues(Game& game)
{
    Playtest::Shortcuts::MarkLessonsDone();
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsInitialised(); }));
    game.Wait(1);
    EXPECT_EQ(game.State()["gems"].AsDouble(), 77);
    EXPECT_TRUE(game.Shows("Rockets"));

    Handle<IAPBase> pack;
    ASSERT_TRUE(GameData::_pIapData()->TryGetIAP(EIAPInternalID::GEMS_2, pack));
    EXPECT_EQ(pack->_pAmount(), 333);
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

/// Out of range, not finite where only a double can hold it, or asking for more visitors than any vehicle carries.
constexpr std::string_view BREAKING_BALANCING = R"({
    "Parks": [{"Park": "OCEAN_BAY", "StartMoney": 1000, "TicketPriceBase": 1e308, "TicketPriceIncrease": -1,
               "VisitorFrequencyLevels": ["0|2000000000"]},
              {"Park": "RAINFOREST", "PurchaseCost": -180000, "StartMoney": -5, "RequiredParkRating": -750,
               "TicketPriceRatingStep": -2}],
    "GlobalData": [{"Key": "GD_SG", "Value": -25}, {"Key": "GD_OEHC", "Value": 1e308},
                   {"Key": "GD_GUDRM", "Value": [1e300]}, {"Key": "GD_GGUDRG", "Value": -5},
                   {"Key": "TIP_AMT", "Value": 1e39}],
    "ResearchData": [{"Key": "RD_SRGC", "Value": -4}, {"Key": "RD_FLRLUP", "Value": [-1]}],
    "ResearchCurrencyRewards": [{"Chance": 2}],
    "Areas": [{"AreaID": "ROCKPOOL", "PurchaseCostMoney": -100, "ConstructionTime": 1e300}],
    "IAPProducts": [{"InternalID": "GEMS_2", "_amount": 1e300}],
    "InterstitialAdverts": {"ADF_IDASS": -60, "ADF_IPDM": -2}})";

/// A served value that the game must refuse: what the log calls it, what was served, the value in use, and the shipped
/// value, which it must still be.
struct Refusal {
    // The beginning of the name in the log line, which need not be the served key: `ADF_IPDM` is
    // logged as `InterstitialPerDayMax`.
    std::string var;
    std::string served;
    // A function and not a value, so that it is read when the check runs, after the park has
    // loaded.
    std::function<double()> inUse;
    double shipped;
};

// There is a row for each bad value in `BREAKING_BALANCING`, twenty in all, and the test compares
// that number with the errors logged. A bad value added there needs a row here. The good
// `StartMoney` of 1000 has none.
std::vector<Refusal> Refusals()
{
    const auto park = [](EPark park) { return *GameData::_pParkData()->GetParkInfo(park); };
    // These two hold the accessor functions, not their results, so the data is looked up anew at
    // each read.
    const auto global = GameData::_pGlobalData;
    const auto research = GameData::_pResearchData;
    const auto rockPool = [] { return ParkManager::GetArea("ROCKPOOL")->_pRuntimeData(); };
    const auto gate = [] { return AdFacade::_pSettings()->_interstitialSettings; };
    // A pack that cannot be found gives -1, which can never equal the 200 expected, so its absence
    // fails the check without reading an empty handle.
    const auto gemPack = [] {
        Handle<IAPBase> pack;
        return GameData::_pIapData()->TryGetIAP(EIAPInternalID::GEMS_2, pack) ? pack->_pAmount() : -1;
    };
    using enum EPark;
    // The comparison is exact, which is why the chance is written `0.15f`: a float widened to
    // double is not the same number as the double 0.15.
    return {
        {"Parks.OCEAN_BAY.TicketPriceBase", "1e308", [=] { return park(OCEAN_BAY)._ticketPriceBase; }, 10},
        {"Parks.OCEAN_BAY.TicketPriceIncrease", "-1", [=] { return park(OCEAN_BAY)._ticketPriceIncrease; }, 1},
        {"Parks.OCEAN_BAY.VisitorFrequencyLevels", R"(["0|2000000000"])",
         [=] { return park(OCEAN_BAY)._visitorFrequencyLevels.at(0)._visitorsPerHour; }, 6},
        {"Parks.RAINFOREST.PurchaseCost", "-180000", [=] { return park(RAINFOREST)._cost; }, 180000},
        {"Parks.RAINFOREST.StartMoney", "-5", [=] { return park(RAINFOREST)._startMoney; }, 2000},
        {"Parks.RAINFOREST.RequiredParkRating", "-750", [=] { return park(RAINFOREST)._requiredParkRating; }, 750},
        {"Parks.RAINFOREST.TicketPriceRatingStep", "-2", [=] { return park(RAINFOREST)._ticketPriceRatingStep; }, 2},
        {"GlobalData.GD_SG", "-25", [=] { return global()->_pStartGems(); }, 25},
        {"GlobalData.GD_OEHC", "1e308", [=] { return global()->_pOfflineEarningsCapHrs(); }, 2},
        {"GlobalData.GD_GUDRM", "1e300", [=] { return global()->_pGullyRewardMultipliers().at(0); }, 1},
        {"GlobalData.GD_GGUDRG", "-5", [=] { return global()->_pGoldenGullyGemsJackpot(); }, 5},
        {"GlobalData.TIP_AMT", "1e39", [=] { return global()->_pTipAmount(); }, 2},
        {"ResearchData.RD_SRGC", "-4", [=] { return research()->_gemCost; }, 4},
        {"ResearchData.RD_FLRLUP", "-1", [=] { return research()->_researchLevelUpPoints.at(0); }, 1},
        {"ResearchCurrencyRewards", "2", [=] { return research()->_currencyRewards.at(0)._chance; }, 0.15f},
        {"Areas.ROCKPOOL.PurchaseCostMoney", "-100", [=] { return rockPool()->_pPurchaseCostMoney(); }, 100},
        {"Areas.ROCKPOOL.ConstructionTime", "1e300", [=] { return rockPool()->_pConstructionTime(); }, 5},
        {"IAPProducts", "1e300", gemPack, 200},
        {"InterstitialDelayAfterSessionStart", "-60", [=] { return gate()._delayAfterSessionStart; }, 180},
        {"InterstitialPerDayMax", "-2", [=] { return gate()._perDayMax; }, 6},
    };
}

/// A file of the configuration that the game cannot use, and the reason that its warning gives.
struct RefusedFile {
    std::string name;
    std::string body;
    // Matched as a part of the line, so a reason may stop short of details such as the column.
    std::string reason;
};

std::vector<RefusedFile> RefusedFiles()
{
    constexpr size_t Depth = 5000;
    // A padding of this many spaces takes the body past the limit, because the text around it
    // comes on top.
    constexpr size_t Limit = BrellowEngine::RemoteConfigFacade::LARGEST_FILE_BYTES;
    // A valid beginning with the object left open for each row to finish. Its 77 gems would show
    // up in the game if any part of a refused file were used.
    const std::string gems = R"({"GlobalData": [{"Key": "GD_SG", "Value": 77}], )";
    // The first row closes all its brackets, so depth is its sole fault; the last is valid JSON of
    // the wrong type, an array where an object is expected.
    return {
        {"balancing.json", gems + R"("Parks": )" + std::string(Depth, '[') + std::string(Depth, ']') + "}",
         "Nested too deeply at line 1, column "},
        {"balancing.json", gems + R"("Padding": 1e400})", "Number out of range at line 1, column "},
        {"balancing.json", "<html><body>Sign in to use this network</body></html>",
         "Expected a value at line 1, column 1 of the JSON text"},
        {"balancing.json", gems + R"("Padding": ")" + std::string(Limit, ' ') + R"("})",
         fmt::format("/balancing.json passed its limit of {} bytes", Limit)},
        {"localisation.txt", R"(["HUD_BOOSTERS", "Rockets"])", "Expected a JSON Object, but found Array"},
    };
}

/// The served value as the log writes it.
std::string Logged(const std::string& served)
{
    // A number is parsed and written again so that its spelling matches the log's; text that is
    // not a number, such as `["0|2000000000"]`, is returned as it was served.
    const std::optional<double> number = Text::ParseDouble(served);
    return number ? Text::From(*number) : served;
}

} // namespace

TEST(StartUp, TheLoadingScreenCoversItAllAndItsBarMoves)
{
    Game game;
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Filling the tanks"); }, 0.15));
    const Handle<Slider> bar = ScreenLoading::_pInstance()->GetComponentInChildren<Slider>();

    float shown = 0;
    while (!ParkManager::_pIsInitialised()) {
        ASSERT_TRUE(game.Shows("Filling the tanks"));
        // `exchange` stores the bar's value and hands back that of the step before. After 0.1, a
        // bar at 0.3 is checked as 0.3 >= 0.1 and 0.3 is kept; standing still passes, going back
        // fails.
        ASSERT_GE(bar->Value(), std::exchange(shown, bar->Value()));
        // Without this limit a game that never initialises would keep the loop running for ever.
        ASSERT_LT(game.Seconds(), 30);
        game.Step();
    }
    // A bar that stayed at zero would pass every check in the loop, so this is what proves that it
    // moved.
    EXPECT_GT(shown, 0.2f);
    EXPECT_TRUE(game.WaitUntil([&] { return !game.Shows("Filling the tanks"); }));
}

TEST(StartUp, ServedValuesAndTextsReachTheGameAndOutliveTheServer)
{
    Restarts restarts;
    // A file in the shared folder hands the address on to the second run, because the server lives
    // only inside the first.
    const std::filesystem::path address = restarts.Folder() / "address.txt";

    restarts.Run([&] {
        LoopbackServer server;
        server.On("/streams.json", Reply{.body = R"({"Streams": []})"});
        // The answers lead from one to the next: version 2 gives the path `/versions/v2`, and
        // segment `rich` gives `/segments/rich` beneath it. The values are served nowhere else, so
        // seeing them proves that both steps were followed.
        server.On("/versions.json", Reply{.body = R"({"Versions": [{"VersionID": 2}]})"});
        server.On("/versions/v2/segments.json", Reply{.body = R"({"Segments": [{"SegmentID": "rich"}]})"});
        server.On("/versions/v2/segments/rich/balancing.json",
                  Reply{.body = R"({"Parks": [], "GlobalData": [{"Key": "GD_SG", "Value": 77}],
                                    "IAPProducts": [{"InternalID": "GEMS_2", "_amount": 333}]})"});
        server.On("/versions/v2/segments/rich/localisation.txt",
                  Reply{.body = R"({"localisation": {"HUD_BOOSTERS": {"EN": "Rockets"}}})"});
        Files::Write(address, server.Url());

        Game game({.options = {.dataFolder = restarts.Folder(), .configUrl = server.Url()}});
        ExpectServedValues(game);
    });
    // The server went with the first run, so the values must now come from what that run left in
    // the data folder.
    restarts.Run([&] {
        Game game(
            {.options = {.dataFolder = restarts.Folder(), .configUrl = Files::Read(address)}, .laterSeconds = 30});
        ExpectServedValues(game);
    });
}

TEST(StartUp, AServerCanSwitchOnInterstitialsAndTheBanner)
{
    LoopbackServer server;
    // `ADF_IDASS` is the delay after the start of a session. It is 180 as shipped, which would
    // hold back an interstitial asked for this early, so 0 is served.
    server.On("/balancing.json", Reply{.body = R"({"Parks": [],
        "GlobalData": [{"Key": "ADF_IAO", "Value": true}, {"Key": "ADF_BAO", "Value": true}],
        "InterstitialAdverts": {"ADF_AFS": true, "ADF_IDASS": 0}})"});
    Game game({.options = {.configUrl = server.Url()}});
    Playtest::Shortcuts::MarkLessonsDone();
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsInitialised(); }));

    GameController::TriggerInterstial(0);
    game.Wait(1);
    EXPECT_EQ(Journal::Entries("ads", "ShowInterstitial").size(), 1u);
    // The test never asks for a banner itself; the served switch alone has to bring it.
    EXPECT_EQ(Journal::Entries("ads", "LoadBanner").size(), 1u);
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST(StartUp, AServerWithoutFilesLeavesTheBuiltInValues)
{
    LoopbackServer server;
    Game game({.options = {.configUrl = server.Url()}});
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsInitialised(); }));
    // Shows that the game did ask, so the 25 gems below are a fallback and not the result of an
    // ignored address.
    EXPECT_FALSE(server.Requests().empty());
    EXPECT_EQ(game.State()["gems"].AsDouble(), 25);
}

TEST(StartUp, AFileWithoutEndIsDroppedAtItsLimitAndTheBuiltInValuesStay)
{
    constexpr size_t Limit = BrellowEngine::RemoteConfigFacade::LARGEST_FILE_BYTES;
    LoopbackServer server;
    // The body starts with a usable 77 gems and then goes on without an end, so the check for 25
    // also proves that nothing is taken from a partial download.
    server.On("/balancing.json", Reply{.body = R"({"GlobalData": [{"Key": "GD_SG", "Value": 77}], )",
                                       .delivery = LoopbackServer::EDelivery::ENDLESS});
    Game game({.options = {.configUrl = server.Url()}});
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsInitialised(); }));
    EXPECT_EQ(game.State()["gems"].AsDouble(), 25);
    EXPECT_EQ(game.log.Count(fmt::format("{} passed its limit of {} bytes", server.Url("/balancing.json"), Limit)), 1);
    // Less than the server's whole supply was sent, so the game broke off the download and did not
    // merely wait for it to run dry.
    EXPECT_LT(server.EndlessBytesSent(), LoopbackServer::ENDLESS_BYTES);
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST(StartUp, ABuildThatIsTooOldIsAskedToUpdateAndCanOnlyQuit)
{
    LoopbackServer server;
    // A version far above the build's own that still fits a signed 32-bit integer, whose largest
    // value is 2147483647.
    server.On("/balancing.json", Reply{.body = R"({"AndroidMinVersion": 2000000000})"});
    Game game({.options = {.configUrl = server.Url()}});
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Time to update"); }));
    // Time enough to start if the notice did not hold the game back; it must neither load the park
    // nor quit by itself.
    game.Wait(10);
    EXPECT_FALSE(ParkManager::_pIsInitialised());
    EXPECT_FALSE(Application::IsQuitRequested());

    game.Tap("FORCE_UPDATE_QUIT_BTN");
    EXPECT_TRUE(game.WaitUntil(&Application::IsQuitRequested, 2));
}

TEST(StartUp, ServedValuesThatWouldBreakTheGameAreRefusedOneByOneAndTheFirstBusStillComes)
{
    LoopbackServer server;
    server.On("/balancing.json", Reply{.body = std::string(BREAKING_BALANCING)});
    Game game({.options = {.configUrl = server.Url()}});
    EXPECT_TRUE(game.WaitUntil([&] { return game.State()["visitors"].AsInt() > 0; }, 120));
    // The table below reads a live area and the loaded data, so the test stops here without a
    // park. The missing bus above is only an `EXPECT`, and the table is still checked after it.
    ASSERT_TRUE(ParkManager::_pIsInitialised());

    for (const Refusal& refusal : Refusals()) {
        SCOPED_TRACE(refusal.var);
        EXPECT_EQ(refusal.inUse(), refusal.shipped);
        // The closing quote is left out, so the logged name may go on after this text.
        const std::string var = fmt::format("var='{}", refusal.var);
        EXPECT_EQ(game.log.Count(var), 1);
        const auto line = std::ranges::find_if(
            game.log.Errors(), [&](const std::string& each) { return each.find(var) != std::string::npos; });
        // A missing line has already failed the count above; the guard only keeps the end iterator
        // from being read.
        if (line != game.log.Errors().end())
            EXPECT_THAT(*line, testing::HasSubstr("new=" + Logged(refusal.served)));
    }
    // With one line found for each row, equal totals mean that no other error was logged.
    EXPECT_EQ(game.log.Errors().size(), Refusals().size());
    // This value was served in the same row as three refused ones and is still applied, so refusal
    // goes by value and not by row.
    EXPECT_EQ(GameData::_pParkData()->GetStartMoney(EPark::OCEAN_BAY), 1000);
}

TEST(StartUp, ARefusedFileIsFetchedAndNamedOnceAStartWithItsReasonAndTheGameGoesOnWithout)
{
    for (const RefusedFile& refused : RefusedFiles()) {
        SCOPED_TRACE(refused.reason);
        LoopbackServer server;
        server.On("/" + refused.name, Reply{.body = refused.body});
        // Counts from the server's creation over both starts, so the count before each run has to
        // be subtracted.
        const auto fetches = [&] {
            return std::ranges::count(server.Requests(), "/" + refused.name, &LoopbackServer::Request::path);
        };
        Restarts restarts;
        for (int start = 0; start < 2; ++start) {
            const auto fetchedBefore = fetches();
            restarts.Run([&] {
                {
                    // The inner block destroys the game before its log file is read below. The
                    // second start is set 60 seconds later than the first.
                    Game game({.options = {.dataFolder = restarts.Folder(), .configUrl = server.Url()},
                               .laterSeconds = 60.0 * start});
                    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsInitialised(); }));
                    EXPECT_EQ(game.State()["gems"].AsDouble(), 25);
                    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
                    EXPECT_EQ(std::ranges::count_if(game.log.Warnings(),
                                                    [&](const std::string& line) {
                                                        return line.find(refused.name) != std::string::npos;
                                                    }),
                              1);
                }
                std::vector<std::string> named;
                for (const std::string& line : Text::Split(Files::Read(restarts.Folder() / "log.txt"), '\n'))
                    if (line.find(refused.name) != std::string::npos)
                        named.push_back(Text::TrimEnd(line, "\r"));
                // The same single line is expected after the second start in the same folder, so
                // the file must hold the latest start alone. It has to be an `ASSERT`, because
                // `named[0]` is read next.
                ASSERT_EQ(named.size(), 1u) << testing::PrintToString(named);
                EXPECT_THAT(named[0], testing::StartsWith("[RemoteConfigFacade] Refused " + refused.name + ": "));
                EXPECT_THAT(named[0], testing::HasSubstr(refused.reason));
            });
            // What is refused would be the same the next time, until a later start asks again.
            EXPECT_EQ(fetches(), fetchedBefore + 1);
        }
    }
}
