#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/camera/CameraController.h"
#include "game/park/creatures/CreatureBase.h"
#include "game/park/cutscenes/CutsceneManager.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/ui/area/ScreenOverlayArea.h"
#include "game/ui/screens/NumberFormat.h"
#include "platform/base/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/game/parks/StraightTo.h"
#include "tests/support/Game.h"
#include "tests/support/Parks.h"
#include "tests/support/Restarts.h"
#include "tools/playtest/Shortcuts.h"
#include "tools/playtest/bot/Hands.h"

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

namespace {

struct ParkInWindow {
    EPark park;
    int width;
    int height;
};

void PrintTo(const ParkInWindow& shown, std::ostream* stream)
{
    *stream << EnumName(shown.park) << "_" << shown.width << "x" << shown.height;
}

class PlotPages : public testing::TestWithParam<ParkInWindow> {};

constexpr int MOST_TRIES = 3;

/// What a plot's page says the area will be once it is built.
struct Offer {
    Handle<Area> area;
    std::string rating;
    std::string buildTime;
    bool hasUpgrades = false;
    /// The creature that comes with it.
    Handle<Sprite> resident;
    Handle<ConstructionManager> sign;
    double startedAt = 0;
    std::optional<double> readyAfter;
    Subscription readiness;
};

SceneObject& Fact(std::string_view name)
{
    const Handle<SceneObject> fact =
        ScreenOverlayArea::_pInstance()->Owner().Find(fmt::format("Safe/Card/Locked/Facts/{}", name));
    if (!fact)
        throw std::runtime_error(fmt::format("the plot's page has no {}", name));
    return *fact;
}

std::string ValueOf(std::string_view fact)
{
    return Fact(fact).Find("Value")->GetComponent<Label>()->PlainText();
}

/// The page of the plot, read as the player sees it.
Offer ReadPage(const Handle<Area>& area)
{
    Offer offer{
        .area = area, .rating = ValueOf("Rating"), .buildTime = ValueOf("Time"), .sign = area->_pConstructionManager()};
    offer.hasUpgrades = Fact("Upgradable").IsActiveInHierarchy();
    if (SceneObject& creature = Fact("Creature"); creature.IsActiveInHierarchy())
        offer.resident = creature.Find("Icon")->GetComponent<Image>()->GetSprite();
    return offer;
}

bool IsPanelOpen()
{
    return ScreenHelper::IsScreenShowing(ScreenOverlayArea::_pInstance());
}

/// Whether the panel of the built area offers something to buy, item by item as the player would look.
bool OffersSomethingToBuy(Game& game)
{
    for (int row = 0; game.CanTap(fmt::format("AREA_ITEM_BUTTON_{}", row)); ++row) {
        game.Tap(fmt::format("AREA_ITEM_BUTTON_{}", row));
        game.Wait(0.3);
        if (game.CanTap("AREA_ITEM_PURCHASE_BTN") || game.CanTap("AREA_ITEM_UPGRADE_BTN"))
            return true;
    }
    return false;
}

std::vector<Offer*> ToPointers(const std::vector<std::unique_ptr<Offer>>& offers)
{
    std::vector<Offer*> pointers;
    for (const auto& offer : offers)
        pointers.push_back(offer.get());
    return pointers;
}

/// As a player brings into view what they want to tap, lest a button of the HUD lie over it.
void BringToTheMiddle(Game& game, const SceneObject& thing)
{
    const Vec2 middle = Screen::Size() / 2.f;
    game.Drag(middle, middle * 2.f - Vec2(Camera::Main()->WorldToScreen(thing.Position())), 0.5);
    // The view glides on after the finger.
    game.Wait(1.5);
}

bool LivesIn(const Area& area, const Handle<Sprite>& resident)
{
    return std::ranges::any_of(area._pAreaItems(), [&](const Handle<AreaItemBase>& item) {
        return item->_pIcon() == resident && item->_pLevel() > 0 && !item->_pUpgradeObjs().empty() &&
               item->_pUpgradeObjs().front()->IsActiveInHierarchy();
    });
}

} // namespace

// Each plot of the park is built as a player builds it, and its page is held to its word: the rating that the area
// brings, the time that it takes, the upgrades that its panel then offers, and the creature that lives in it.
TEST_P(PlotPages, PromiseWhatTheBuiltAreaOffers)
{
    GameSetup setup;
    setup.options.width = GetParam().width;
    setup.options.height = GetParam().height;
    // A day long enough that no report comes between the plots and the player.
    setup.options.overrides.push_back("TimeData._gameTimeHour=120");
    Game game(setup);
    GoStraightTo(game, GetParam().park);
    game.Wait(2);
    if (game.CanTap("DAILY_CLOSE_BTN"))
        game.TapWhenReady("DAILY_CLOSE_BTN");
    CurrencyController::AddMoney(1e12);
    Playtest::Hands hands(game);

    // All are built at once, each timed from the tap on its page to the moment that its sign says it is ready.
    std::vector<std::unique_ptr<Offer>> offers;
    for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
        if (area->_pIsUnlocked() || !area->_pConstructionManager())
            continue;
        SCOPED_TRACE(area->_pId());
        ASSERT_TRUE(hands.OpenPanelOf(area));
        game.Wait(0.3);
        // With VELMOR_SCREENSHOTS set to a folder, a picture of each page is left there.
        if (const char* folder = std::getenv("VELMOR_SCREENSHOTS"))
            game.Run(fmt::format("screenshot {}/{}_{}.png", folder, testing::PrintToString(GetParam()), area->_pId()));
        Offer& offer = *offers.emplace_back(std::make_unique<Offer>(ReadPage(area)));
        offer.readiness = offer.sign->_OnStateChanged.Subscribe([&offer, &game](ConstructionManager::EState state) {
            if (state == ConstructionManager::EState::READY)
                offer.readyAfter = game.Seconds() - offer.startedAt;
        });
        offer.startedAt = game.Seconds();
        game.TapWhenReady("AREA_BUILD_BTN");
        ASSERT_EQ(offer.sign->_pState(), ConstructionManager::EState::BUILDING);
    }
    ASSERT_FALSE(offers.empty());
    ASSERT_TRUE(game.WaitUntil(
        [&] { return std::ranges::all_of(offers, [](const auto& offer) { return offer->readyAfter.has_value(); }); },
        600));

    // Opened one by one. Where signs stand close together, the finger may open another than the one it aimed at.
    for (std::vector<Offer*> ready = ToPointers(offers); !ready.empty();) {
        const int rating = ParkManager::_pParkRating();
        const auto opened = [&] {
            return std::ranges::find_if(ready, [](Offer* offer) { return offer->area->_pIsUnlocked(); });
        };
        const Handle<ProjectButton> open = ready.front()->sign->_pBuildBtn();
        for (int tries = 0; tries < MOST_TRIES && opened() == ready.end(); ++tries) {
            BringToTheMiddle(game, open->Owner());
            hands.PressInPark(open);
            game.WaitUntil([&] { return opened() != ready.end(); }, 3);
        }
        ASSERT_TRUE(opened() != ready.end()) << ready.front()->area->_pId() << " would not open";
        game.Wait(1);
        const Offer& offer = **opened();
        ready.erase(opened());
        SCOPED_TRACE(offer.area->_pId());

        // The sign counts whole seconds from the second in which it began, and it is seen ready a frame late.
        EXPECT_EQ(Widgets::Duration(std::ceil(*offer.readyAfter - setup.frameSeconds)), offer.buildTime);
        EXPECT_EQ(fmt::format("+{}", ParkManager::_pParkRating() - rating), offer.rating);
        if (offer.resident)
            EXPECT_TRUE(LivesIn(*offer.area, offer.resident)) << "the creature on its page does not live there";
        const bool opens = hands.OpenPanelOf(offer.area) && IsPanelOpen();
        EXPECT_EQ(opens && OffersSomethingToBuy(game), offer.hasUpgrades)
            << (offer.hasUpgrades ? "its page promises upgrades that its panel does not offer"
                                  : "its panel offers upgrades that its page does not promise");
        if (IsPanelOpen())
            game.TapWhenReady("AREA_CLOSE_BTN");
        // The view glides back from the area.
        game.Wait(2);
    }
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Every, PlotPages, testing::ValuesIn([] {
                             std::vector<ParkInWindow> windows;
                             for (const EPark park : Parks::All())
                                 for (const auto [width, height] : {std::pair{540, 960}, {412, 915}, {1280, 720}})
                                     windows.push_back({park, width, height});
                             return windows;
                         }()),
                         testing::PrintToStringParamName());
