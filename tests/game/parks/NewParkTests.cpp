#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/data/AreaItemData.h"
#include "game/park/hub/GameController.h"
#include "game/progression/research/ResearchManager.h"
#include "game/ui/screens/map/MapParkSlot.h"
#include "game/ui/screens/map/ScreenOverlayMap.h"
#include "platform/content/ContentPack.h"
#include "platform/ui/ScrollView.h"
#include "tests/game/parks/StraightTo.h"
#include "tests/support/Parks.h"

using namespace Velmor;

namespace {

/// A park just bought: only its gate is open, and the first lessons are behind the player.
class NewPark : public testing::TestWithParam<EPark> {
protected:
    NewPark()
    {
        GoStraightTo(park, GetParam());
        park.Wait(2);
        if (park.CanTap("DAILY_CLOSE_BTN"))
            park.TapWhenReady("DAILY_CLOSE_BTN");
    }

    Game park;
};

INSTANTIATE_TEST_SUITE_P(Each, NewPark, testing::ValuesIn(Parks::ToBuy()),
                         [](const auto& test) { return EnumName(test.param); });

// The game looks a park's scene up by its park, so a boot scene that lists the parks the other way round starts in the
// same park and leaves the same ones to buy.
TEST(TheParksToBuy, AreThoseWhereTheGameDoesNotStartWhateverTheOrderOfTheBootScene)
{
    const auto names = [](const std::vector<EPark>& parks) {
        std::vector<std::string> names;
        for (const EPark park : parks)
            names.push_back(EnumName(park));
        return names;
    };
    std::vector<std::string> scenes;
    for (const std::string& park : std::views::reverse(names(Parks::All())))
        scenes.push_back(fmt::format("[{}, {}Scene]", park, park));
    Platform::ContentPack::Provide(
        "scenes/ReversedBoot.yaml",
        fmt::format("- name: Game\n  GameController: {{_parkScenes: [{}]}}\n", fmt::join(scenes, ", ")));

    EXPECT_EQ(names(Parks::ListedIn("scenes/ReversedBoot")), names(Parks::All()));
    EXPECT_EQ(EnumName(Parks::All().front()), EnumName(GameController::FIRST_PARK));
    EXPECT_THAT(names(Parks::ToBuy()), testing::Not(testing::Contains(EnumName(GameController::FIRST_PARK))));
}

// The submarine looks only in open areas, so the gate holds something to find.
TEST_P(NewPark, OffersADiveForTheAnimalsOfItsGate)
{
    const Handle<ResearchManager> research = ResearchManager::_pInstance();
    ASSERT_TRUE(research);
    EXPECT_FALSE(research->IsAllResearchComplete());
    Handle<AreaItemData> reward;
    ASSERT_TRUE(research->TryGetReward(reward, false));
    EXPECT_TRUE(research->IsResearched(reward->ID)) << reward->ID;

    ASSERT_TRUE(park.WaitUntil([&] { return park.Shows("Dive"); }, 5));
    EXPECT_FALSE(park.Shows("All found"));
    park.TapWhenReady("HUD_RESEARCH_BTN");
    EXPECT_TRUE(park.WaitUntil([&] { return park.CanTap("RESEARCH_DIVE_FREE"); }, 5));
    EXPECT_THAT(park.log.Errors(), testing::IsEmpty());
}

/// Whether the object's middle is in the view of the list that holds it, after dragging the list towards it as a
/// player scrolls, a few times at most.
bool ScrollTo(Game& game, SceneObject& object)
{
    constexpr int MOST_DRAGS = 6;
    const Handle<ScrollView> list = object.GetComponentInParents<ScrollView>();
    for (int drags = 0; list; ++drags) {
        const Rect view = list->Viewport()->ScreenRect();
        const Vec2 middle = object.GetComponent<Box>()->ScreenRect().Center();
        if (view.Contains(middle) || drags == MOST_DRAGS)
            return view.Contains(middle);
        const Vec2 towards = view.Center() - middle;
        game.Drag(view.Center(),
                  view.Center() + glm::normalize(towards) * std::min(glm::length(towards), view.height / 3));
        game.Wait(1);
    }
    return true;
}

/// The map must not offer the park that the player stands in. It opens at its top, so the player scrolls down to a park
/// whose slot is further down.
void ExpectTheMapToSayThatThePlayerIsIn(Game& park, EPark place)
{
    const std::string name(EnumName(place));
    park.TapWhenReady("MAP_HUD_BTN");
    const Handle<ScreenOverlayMap> map = ScreenOverlayMap::_pInstance();
    ASSERT_TRUE(park.WaitUntil([&] { return map && map->_pIsShowing(); }, 5)) << "the map did not open";
    ASSERT_TRUE(Parks::HasAMapSlot(*map, place));
    const Handle<ProjectButton> visit = map->GetParkVisitBtn(place);
    SceneObject& slot = visit->GetComponentInParents<MapParkSlot>(EInactive::INCLUDE)->Owner();
    ASSERT_TRUE(ScrollTo(park, slot))
        << name
        << "'s slot on the map is out of view, and dragging the list does not bring it in: the map opens at its "
        << "top, and its list, in screens/map.yaml, must scroll down to every park";
    EXPECT_TRUE(park.WaitUntil([&] { return park.Shows("📍 You are here"); }, 5))
        << name << "'s slot on the map is in view, but does not say \"📍 You are here\", though the player stands in "
        << name << (visit->IsActiveAndEnabled() ? ", and offers a visit to it" : "")
        << ": see MapParkSlot::Configure, in game/ui/screens/map/MapParkSlot.cpp";
}

TEST_P(NewPark, IsOneThatThePlayerHasBought)
{
    EXPECT_TRUE(GameController::IsParkUnlocked(GetParam()));
    ExpectTheMapToSayThatThePlayerIsIn(park, GetParam());
}

// In a short window the last park's slot starts below the fold, as a park added after the others does.
TEST(AParkFurtherDownTheMap, IsScrolledToAndSaysThatThePlayerIsThere)
{
    GameSetup window;
    window.options.width = 1280;
    window.options.height = 720;
    Game park(window);
    GoStraightTo(park, Parks::All().back());
    park.Wait(2);
    if (park.CanTap("DAILY_CLOSE_BTN"))
        park.TapWhenReady("DAILY_CLOSE_BTN");
    ExpectTheMapToSayThatThePlayerIsIn(park, Parks::All().back());
}

} // namespace
