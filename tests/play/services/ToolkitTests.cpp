/*
 * Tries small interface parts inside a running game: tabs, an item indicator, the travel screen
 * and the haptic pulse of a button. Parts that a test needs on their own are written as YAML,
 * provided as a template and instantiated beside the real screens, so they react to the same park
 * and panel.
 */
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/ui/toolkit/ItemIndicator.h"
#include "game/ui/toolkit/Tabs.h"
#include "platform/content/ContentPack.h"
#include "platform/content/Resources.h"
#include "platform/device/Journal.h"
#include "platform/scene/Instantiate.h"
#include "tests/support/Game.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;

namespace {

class Toolkit : public testing::Test {
protected:
    Toolkit()
    {
        Playtest::Shortcuts::MarkLessonsDone();
        game.Wait(6);
    }

    static Handle<SceneObject> Make(std::string yaml)
    {
        // The template has to be provided before the load on the next line can find it.
        ContentPack::Provide("templates/made.yaml", std::move(yaml));
        return Instantiate(Resources::Load<SceneObject>("templates/made"));
    }

    Game game;
};

} // namespace

TEST_F(Toolkit, ATabTurnsTheAreaPanelAndDimsTheOthers)
{
    Playtest::Shortcuts::Build("ROCKPOOL");
    const Handle<SceneObject> strip = Make(R"(
name: Strip
Tabs: {_tabButtons: [Offer, Items]}
children:
  - {name: Offer, Box: , Image: , TabButton: {_bgImg: ., _tabPage: LOCKED}}
  - {name: Items, Box: , Image: , TabButton: {_bgImg: ., _tabPage: UNLOCKED}})");
    game.Run("wait 3\ntap ROCKPOOL\nwait 1");

    // Both tabs are pressed in turn, so the panel is seen without its items and then with them.
    for (const auto& [tab, showsItems] : {std::pair{"Offer", false}, {"Items", true}}) {
        strip->Find(tab)->GetComponent<TabButton>()->OnPressed();
        game.Wait(0.5);
        EXPECT_EQ(game.CanTap("AREA_ITEM_BUTTON_1"), showsItems);
        EXPECT_EQ(strip->Find("Items")->GetComponent<Image>()->Alpha() == 1, showsItems);
    }
}

TEST_F(Toolkit, AnIndicatorThatIsGoneNoLongerHearsThePanel)
{
    Playtest::Shortcuts::Build("ROCKPOOL");
    const Handle<SceneObject> marker = Make("{name: Marker, ItemIndicator: }");
    marker->GetComponent<ItemIndicator>()->Initialise(ParkManager::GetAreaItemById("ROCKPOOL_ROCK"));
    // The first tap reaches the panel while the indicator lives and the second comes after its
    // destruction, when a subscription left behind could still call it and log an error.
    game.Run("wait 3\ntap ROCKPOOL\nwait 1\ntap AREA_ITEM_BUTTON_1");
    Destroy(marker);
    game.Run("wait 0.5\ntap AREA_ITEM_BUTTON_1\nback\nwait 1");
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST_F(Toolkit, TheJourneyToAParkNamesIt)
{
    GameController::LoadPark(EPark::RAINFOREST);
    EXPECT_TRUE(game.Shows("Next stop"));
    EXPECT_TRUE(game.Shows("Rainforest"));
    game.Wait(6);
    EXPECT_FALSE(game.Shows("Next stop"));
    EXPECT_EQ(game.State()["location"].AsString(), "ScreenHud");
}

TEST_F(Toolkit, AButtonGivesAHapticPulse)
{
    // Empties the journal so that entries from the start cannot pass for the tap's.
    Journal::Clear();
    game.Tap("HUD_BOOSTERS_BTN");
    EXPECT_FALSE(Journal::Entries("java").empty());
}
