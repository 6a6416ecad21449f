/*
 * Runs the same checks on each listed park in two window sizes, with everything bought before a
 * test begins. The fixture starts the game in the wanted window, goes to the park and buys the
 * lot, so the tests find it open and complete. One test reads names, levels, research and rating.
 * The other follows the creatures through the rest of the day and then measures what is drawn from
 * a row of camera positions.
 */
#include "game/park/areas/Area.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/camera/CameraController.h"
#include "game/park/creatures/CreatureBase.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "tests/game/parks/StraightTo.h"
#include "tests/support/Parks.h"

using namespace Velmor;

namespace {

struct Window {
    int width;
    int height;
};

// The window size has to be in the setup before the game is made, which is why the fixture calls
// this in its initialiser list.
GameSetup InA(Window window)
{
    GameSetup setup;
    setup.options.width = window.width;
    setup.options.height = window.height;
    return setup;
}

// Makes the last part of the test's name, such as the park's name followed by _540x960. GoogleTest
// takes letters, digits and underscores there, and the name must be unique, so both park and
// window go in.
std::string NameOf(const std::tuple<EPark, Window>& param)
{
    const auto& [park, window] = param;
    return fmt::format("{}_{}x{}", EnumName(park), window.width, window.height);
}

/// A park with everything bought, in a phone's window or a wide one.
class FullPark : public testing::TestWithParam<std::tuple<EPark, Window>> {
protected:
    FullPark() : park(InA(std::get<Window>(GetParam())))
    {
        // Buying acts on the park that is open, so the game has to arrive there first.
        GoStraightTo(park, std::get<EPark>(GetParam()));
        Playtest::Shortcuts::BuyEverything(park);
    }

    Game park;
};

// Combine pairs every park with both windows, so a list of 3 parks would give 6 runs of each test.
INSTANTIATE_TEST_SUITE_P(Each, FullPark,
                         testing::Combine(testing::ValuesIn(Parks::All()),
                                          testing::Values(Window{540, 960}, Window{1280, 720})),
                         [](const auto& test) { return NameOf(test.param); });

TEST_P(FullPark, EveryLevelHasItsObjectAndAllOfThemMakeTheTopRating)
{
    for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
        EXPECT_EQ(area->_pNameText().empty(), area->_pId() == "EXIT") << area->_pId();
        for (const Handle<AreaItemBase>& item : area->_pAreaItems()) {
            SCOPED_TRACE(item->Owner().Path());
            EXPECT_EQ(std::ssize(item->_pUpgradeObjs()), item->_pMaxLevel());
            EXPECT_FALSE(item->_pNameText().empty());
            EXPECT_FALSE(item->_pUpgradeText().empty());
            // Items without research are passed over. For the others, buying everything must have
            // finished the research too.
            if (item->_pRuntimeData()->_pIsResearchable())
                EXPECT_TRUE(ResearchManager::_pInstance()->IsResearchComplete(item->_pRuntimeData()));
        }
    }
    EXPECT_EQ(ParkManager::_pParkRating(), ParkManager::_pParkInfo()->_maxParkRating);
    // The log covers the whole run, so an error on the way to the park or during the buying fails
    // the test as well.
    EXPECT_THAT(park.log.Errors(), testing::IsEmpty());
}

TEST_P(FullPark, KeepsItsAnimalsInAndItsViewsWithinTheBudget)
{
    park.Wait(5);

    // Looks once a second for as long as the park is open, so the views below are taken after
    // closing.
    while (ParkManager::_pState() == EParkState::OPEN) {
        park.Wait(1);
        for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
            for (const Handle<CreatureBase>& creature : area->Owner().GetComponentsInChildren<CreatureBase>()) {
                const Vec3 offset = creature->Owner().Position() - area->Owner().Find("Site")->Position();
                const float radius = area->Owner().GetComponent<BoxCollider>()->size.x / 2 - 0.8f;
                // ASSERT ends the test at the first creature out of bounds and names it by its
                // path.
                ASSERT_LT(std::hypot(offset.x, offset.z), radius) << creature->Owner().Path();
            }
        }
    }

    // At closing time the park is at its fullest, and everyone comes down its middle. A pinch goes no higher than 14.
    for (const Vec3& view :
         {Vec3(-25, 14, -45), Vec3(25, 14, -45), Vec3(0, 14, -10), Vec3(0, 14, -20), Vec3(0, 14, -30), Vec3(0, 14, -40),
          Vec3(0, 14, -45), Vec3(0, 14, -50), Vec3(0, 14, 10), Vec3(-30, 14, 10), Vec3(30, 14, 10), Vec3(0, 14, 35)}) {
        CameraController::_pInstance()->_pCameraTrackerPosition(view);
        // Gives the camera and the park 1.5 seconds after the move before the frame is drawn and
        // counted.
        park.Wait(1.5);
        Renderer::DrawOffscreen();

        EXPECT_LE(Renderer::Statistics().triangles, 60000) << view.x << ", " << view.z;
        EXPECT_LE(Renderer::Statistics().drawCalls, 150) << view.x << ", " << view.z;
    }
}

} // namespace
