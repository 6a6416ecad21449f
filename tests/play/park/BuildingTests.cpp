#include "game/park/areas/Area.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/camera/CameraController.h"
#include "game/park/creatures/CreatureBase.h"
#include "game/park/cutscenes/CutsceneManager.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "platform/base/Files.h"
#include "platform/render/Camera.h"
#include "tests/support/Game.h"
#include "tests/support/Restarts.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;

namespace {

int RocksInView()
{
    return static_cast<int>(
        std::ranges::count_if(ParkManager::GetAreaItemById("ROCKPOOL_ROCK")->_pUpgradeObjs(),
                              [](Handle<SceneObject> rock) { return rock->IsActiveInHierarchy(); }));
}

std::string Progress()
{
    return fmt::format("money {}, rating {}, ticket {}, rocks {}", CurrencyController::GetMoney(),
                       ParkManager::_pParkRating(), ParkManager::GetTicketPrice(), RocksInView());
}

void LookAround(Game& game)
{
    const SceneObject& camera = Camera::Main()->Owner();
    const Vec3 start = camera.Position();
    game.Run("drag 200 400 320 520\nwait 1");
    EXPECT_LT(camera.Position().x, start.x - 1);
    game.Run("pinch 1.4\nwait 1");
    EXPECT_LT(camera.Position().y, start.y - 1);
}

} // namespace

TEST(Building, ByTouchAloneAPlotBecomesAnUpgradedAreaThatIsThereAfterARestart)
{
    Restarts restarts;
    const std::filesystem::path record = restarts.Folder() / "progress.txt";

    restarts.Run([&] {
        Game game({.options = {.dataFolder = restarts.Folder()}});
        Playtest::Shortcuts::MarkLessonsDone();
        game.Wait(6);
        LookAround(game);

        game.Tap("ROCKPOOL");
        game.TapWhenReady("AREA_BUILD_BTN");
        game.Wait(1);
        EXPECT_FALSE(game.CanTap("ROCK_POOL_BUILD_BTN"));
        game.TapWhenReady("ROCK_POOL_BUILD_BTN");
        game.Wait(3);
        ASSERT_TRUE(ParkManager::GetArea("ROCKPOOL")->_pIsUnlocked());

        const int rating = ParkManager::_pParkRating();
        const double ticketPrice = ParkManager::GetTicketPrice();
        EXPECT_EQ(RocksInView(), 0);
        game.Run(R"(tap ROCKPOOL
                    wait 1
                    tap AREA_ITEM_BUTTON_1
                    wait 0.5
                    tap AREA_ITEM_PURCHASE_BTN
                    wait 0.5
                    tap AREA_ITEM_UPGRADE_BTN
                    wait 0.5)");
        EXPECT_EQ(RocksInView(), 2);
        EXPECT_GT(ParkManager::_pParkRating(), rating);
        EXPECT_GT(ParkManager::GetTicketPrice(), ticketPrice);
        Files::Write(record, Progress());
    });

    restarts.Run([&] {
        Game game({.options = {.dataFolder = restarts.Folder()}, .laterSeconds = 30});
        ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsInitialised(); }));
        EXPECT_EQ(Progress(), Files::Read(record));
    });
}

TEST(Building, ClosingThePanelWhileANewAnimalDropsInGivesTheViewBack)
{
    Game game;
    Playtest::Shortcuts::MarkLessonsDone();
    game.Wait(6);
    Playtest::Shortcuts::Build("ROCKPOOL");
    game.Wait(3);
    const Handle<VirtualCamera> parkView = CameraController::_pCurrentCamera();

    game.Run("tap ROCKPOOL\nwait 2");
    ASSERT_TRUE(CutsceneManager::PlayCutscene(Cutscene::ECutscene::DROP_FISH, {},
                                              {Scenes::FindComponent<CreatureBase>(), {0, 20, -20}}));
    game.Run("wait 0.5\ntap AREA_CLOSE_BTN\nwait 8");
    EXPECT_EQ(game.State()["location"].AsString(), "ScreenHud");
    EXPECT_TRUE(CameraController::_pCurrentCamera() == parkView);
}
