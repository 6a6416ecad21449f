#include "game/park/areas/Area.h"
#include "game/park/areas/data/AreaItemData.h"
#include "game/park/hub/GameController.h"
#include "game/progression/research/ResearchManager.h"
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

// The map must not offer the park that the player stands in.
TEST_P(NewPark, IsOneThatThePlayerHasBought)
{
    EXPECT_TRUE(GameController::IsParkUnlocked(GetParam()));
    park.TapWhenReady("MAP_HUD_BTN");
    EXPECT_TRUE(park.WaitUntil([&] { return park.Shows("📍 You are here"); }, 5));
}

} // namespace
