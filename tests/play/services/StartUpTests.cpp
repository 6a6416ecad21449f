#include "engine/boot/RemoteConfigFacade.h"
#include "engine/ui/screens/ScreenLoading.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/services/products/IAPData.h"
#include "platform/base/Files.h"
#include "platform/device/Journal.h"
#include "platform/scene/Application.h"
#include "tests/support/Game.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Restarts.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;
using Reply = LoopbackServer::Reply;

namespace {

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

} // namespace

TEST(StartUp, TheLoadingScreenCoversItAllAndItsBarMoves)
{
    Game game;
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Filling the tanks"); }, 0.15));
    const Handle<Slider> bar = ScreenLoading::_pInstance()->GetComponentInChildren<Slider>();

    float shown = 0;
    while (!ParkManager::_pIsInitialised()) {
        ASSERT_TRUE(game.Shows("Filling the tanks"));
        ASSERT_GE(bar->Value(), std::exchange(shown, bar->Value()));
        ASSERT_LT(game.Seconds(), 30);
        game.Step();
    }
    EXPECT_GT(shown, 0.2f);
    EXPECT_TRUE(game.WaitUntil([&] { return !game.Shows("Filling the tanks"); }));
}

TEST(StartUp, ServedValuesAndTextsReachTheGameAndOutliveTheServer)
{
    Restarts restarts;
    const std::filesystem::path address = restarts.Folder() / "address.txt";

    restarts.Run([&] {
        LoopbackServer server;
        server.On("/streams.json", Reply{.body = R"({"Streams": []})"});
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
    restarts.Run([&] {
        Game game(
            {.options = {.dataFolder = restarts.Folder(), .configUrl = Files::Read(address)}, .laterSeconds = 30});
        ExpectServedValues(game);
    });
}

TEST(StartUp, AServerCanSwitchOnInterstitialsAndTheBanner)
{
    LoopbackServer server;
    server.On("/balancing.json", Reply{.body = R"({"Parks": [],
        "GlobalData": [{"Key": "ADF_IAO", "Value": true}, {"Key": "ADF_BAO", "Value": true}],
        "InterstitialAdverts": {"ADF_AFS": true, "ADF_IDASS": 0}})"});
    Game game({.options = {.configUrl = server.Url()}});
    Playtest::Shortcuts::MarkLessonsDone();
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsInitialised(); }));

    GameController::TriggerInterstial(0);
    game.Wait(1);
    EXPECT_EQ(Journal::Entries("ads", "ShowInterstitial").size(), 1u);
    EXPECT_EQ(Journal::Entries("ads", "LoadBanner").size(), 1u);
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST(StartUp, AServerWithoutFilesLeavesTheBuiltInValues)
{
    LoopbackServer server;
    Game game({.options = {.configUrl = server.Url()}});
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsInitialised(); }));
    EXPECT_FALSE(server.Requests().empty());
    EXPECT_EQ(game.State()["gems"].AsDouble(), 25);
}

TEST(StartUp, AFileWithoutEndIsDroppedAtItsLimitAndTheBuiltInValuesStay)
{
    constexpr size_t Limit = BrellowEngine::RemoteConfigFacade::LARGEST_FILE_BYTES;
    LoopbackServer server;
    server.On("/balancing.json", Reply{.body = R"({"GlobalData": [{"Key": "GD_SG", "Value": 77}], )",
                                       .delivery = LoopbackServer::EDelivery::ENDLESS});
    Game game({.options = {.configUrl = server.Url()}});
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsInitialised(); }));
    EXPECT_EQ(game.State()["gems"].AsDouble(), 25);
    EXPECT_EQ(game.log.Count(fmt::format("{} passed its limit of {} bytes", server.Url("/balancing.json"), Limit)), 1);
    EXPECT_LT(server.EndlessBytesSent(), LoopbackServer::ENDLESS_BYTES);
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST(StartUp, ABuildThatIsTooOldIsAskedToUpdateAndCanOnlyQuit)
{
    LoopbackServer server;
    server.On("/balancing.json", Reply{.body = R"({"AndroidMinVersion": 2000000000})"});
    Game game({.options = {.configUrl = server.Url()}});
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Time to update"); }));
    game.Wait(10);
    EXPECT_FALSE(ParkManager::_pIsInitialised());
    EXPECT_FALSE(Application::IsQuitRequested());

    game.Tap("FORCE_UPDATE_QUIT_BTN");
    EXPECT_TRUE(game.WaitUntil(&Application::IsQuitRequested, 2));
}
